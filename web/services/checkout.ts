import { api } from '@/services/api';
import type { CheckoutDraft, CheckoutForm, CheckoutInfo, CheckoutPaymentStart } from '@/services/shopRecords';
import { readCheckoutInfo, readDraft, text } from '@/services/shopReaders';

export type * from '@/services/shopRecords';

function asDraft(data: unknown): CheckoutDraft {
  const draft = readDraft(data);
  if (!draft) throw new Error('DRAFT_REPLY_INVALID');
  return draft;
}

const draftPath = (id: number) => `/checkout/${encodeURIComponent(String(id))}/`;

export async function getCheckout(): Promise<CheckoutInfo> {
  const { data } = await api.get('/checkout/');
  return readCheckoutInfo(data);
}

export async function submitCheckout(form: CheckoutForm): Promise<CheckoutDraft> {
  const { data } = await api.post('/checkout/', form);
  return asDraft(data);
}

export async function getCheckoutDraft(id: number): Promise<CheckoutDraft> {
  const { data } = await api.get(draftPath(id));
  return asDraft(data);
}

export async function startCheckoutPayment(id: number, returnUrl: string): Promise<CheckoutPaymentStart> {
  const { data } = await api.post(`${draftPath(id)}payment/start/`, { return_url: returnUrl });
  return { checkout_url: text(data, 'checkout_url') };
}
