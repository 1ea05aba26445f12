export const PAYMENT_RESULT_URL = 'quorvane://payment-result';

export type PaymentReturnRoute =
  | { pathname: '/checkout'; params: { draft_id: string; payment_status: string } }
  | { pathname: '/course/[id]'; params: { id: string; payment_status?: string } };

export type PaymentReturn = {
  kind: 'host' | 'scheme';
  route: PaymentReturnRoute | null;
};

// The value after `key` where it stands right after "?" or "&", up to the next
// "&"; left percent-encoded, as it came.
function readValue(address: string, key: string): string | null {
  let best = -1;
  for (const separator of ['?', '&']) {
    const at = address.indexOf(separator + key);
    if (at >= 0 && (best < 0 || at < best)) best = at;
  }
  if (best < 0) return null;
  const start = best + 1 + key.length;
  const end = address.indexOf('&', start);
  return address.slice(start, end < 0 ? undefined : end);
}

function readFirst(address: string, keys: string[]): string | null {
  for (const key of keys) {
    const value = readValue(address, key);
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

  const draft = readFirst(address, ['qv_shop_draft_id=', 'shop_draft_id=']);
  const status = readValue(address, 'status=');
  const paymentStatus = readValue(address, 'payment_status=');
  if (draft) {
    return {
      kind,
      route: { pathname: '/checkout', params: { draft_id: draft, payment_status: paymentStatus || status || '' } },
    };
  }
  const course = readFirst(address, ['qv_course_id=', 'course_id=']);
  if (!course) return { kind, route: null };
  if (kind === 'host') {
    return { kind, route: { pathname: '/course/[id]', params: { id: course, payment_status: paymentStatus || '' } } };
  }
  return { kind, route: { pathname: '/course/[id]', params: { id: course } } };
}
