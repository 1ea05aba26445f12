export const PAYMENT_RESULT_URL = 'quorvane://payment-result';

export type PaymentReturnRoute =
  | { pathname: '/checkout'; params: { draft_id: string; payment_status: string } }
  | { pathname: '/course/[id]'; params: { id: string; payment_status?: string } };

export type PaymentReturn = {
  kind: 'host' | 'scheme';
  route: PaymentReturnRoute | null;
};

// Every member of the address's query, read in one pass: a key starts right
// after "?" or "&" and its value runs to the next "&" or the end of the address
// (a fragment stays part of it), left percent-encoded as it came. Only the first
// non-empty value of a key counts; an empty value is as good as none.
export function readReturnQuery(address: string): Map<string, string> {
  const values = new Map<string, string>();
  const members = address.split(/[?&]/);
  // The text before the first separator is the path, never a member.
  for (const member of members.slice(1)) {
    const equals = member.indexOf('=');
    if (equals <= 0) continue;
    const key = member.slice(0, equals);
    const value = member.slice(equals + 1);
    if (value && !values.has(key)) values.set(key, value);
  }
  return values;
}

function readFirst(query: Map<string, string>, keys: string[]): string | null {
  for (const key of keys) {
    const value = query.get(key);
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

  const query = readReturnQuery(address);
  const draft = readFirst(query, ['qv_shop_draft_id', 'shop_draft_id']);
  const status = query.get('status');
  const paymentStatus = query.get('payment_status');
  if (draft) {
    return {
      kind,
      route: { pathname: '/checkout', params: { draft_id: draft, payment_status: paymentStatus || status || '' } },
    };
  }
  const course = readFirst(query, ['qv_course_id', 'course_id']);
  if (!course) return { kind, route: null };
  if (kind === 'host') {
    return { kind, route: { pathname: '/course/[id]', params: { id: course, payment_status: paymentStatus || '' } } };
  }
  return { kind, route: { pathname: '/course/[id]', params: { id: course } } };
}
