export const PAYMENT_RESULT_URL = 'quorvane://payment-result';

export type PaymentReturnRoute =
  | { pathname: '/checkout'; params: { draft_id: string; payment_status: string } }
  | { pathname: '/course/[id]'; params: { id: string; payment_status?: string } };

export type PaymentReturn = {
  kind: 'host' | 'scheme';
  route: PaymentReturnRoute | null;
};

// The value of `key` from the first place where it stands right after "?" or "&": the
// characters up to the next "&" or the end of the address (a fragment stays part of it),
// left percent-encoded as they came. That first place decides even when its value is
// empty, so a repeat of the key further on never counts. Null when the key stands nowhere.
function readReturnValue(address: string, key: string): string | null {
  const member = `${key}=`;
  for (let at = address.indexOf(member); at >= 0; at = address.indexOf(member, at + 1)) {
    const before = address[at - 1];
    if (before !== '?' && before !== '&') continue;
    const start = at + member.length;
    const end = address.indexOf('&', start);
    return address.slice(start, end < 0 ? undefined : end);
  }
  return null;
}

// The first of `keys` that gives a non-empty value.
function readFirst(address: string, keys: string[]): string | null {
  for (const key of keys) {
    const value = readReturnValue(address, key);
    if (value) return value;
  }
  return null;
}

const HOST_RETURN = /[?&](qv_course_id|qv_shop_draft_id)=/;

export function parsePaymentReturn(address: string | null | undefined, insideShell: boolean): PaymentReturn | null {
  if (!address) return null;
  let kind: PaymentReturn['kind'];
  if (address.startsWith(PAYMENT_RESULT_URL)) kind = 'scheme';
  else if (insideShell && HOST_RETURN.test(address)) kind = 'host';
  else return null;

  const draft = readFirst(address, ['qv_shop_draft_id', 'shop_draft_id']);
  const status = readReturnValue(address, 'status');
  const paymentStatus = readReturnValue(address, 'payment_status');
  if (draft) {
    return {
      kind,
      route: { pathname: '/checkout', params: { draft_id: draft, payment_status: paymentStatus || status || '' } },
    };
  }
  const course = readFirst(address, ['qv_course_id', 'course_id']);
  if (!course) return { kind, route: null };
  if (kind === 'host') {
    return { kind, route: { pathname: '/course/[id]', params: { id: course, payment_status: paymentStatus || '' } } };
  }
  return { kind, route: { pathname: '/course/[id]', params: { id: course } } };
}
