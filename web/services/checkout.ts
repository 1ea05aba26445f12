import { api } from '@/services/api';
import type { CheckoutDraft, CheckoutForm, CheckoutInfo, CheckoutPaymentStart } from '@/services/shopRecords';

export type * from '@/services/shopRecords';

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

function asDraft(data: unknown): CheckoutDraft {
  if (!isRecord(data) || !Number.isInteger(data.id)) throw new Error('DRAFT_REPLY_INVALID');
  return data as unknown as CheckoutDraft;
}

const draftPath = (id: number) => `/checkout/${encodeURIComponent(String(id))}/`;

export async function getCheckout(): Promise<CheckoutInfo> {
  const { data } = await api.get('/checkout/');
  return isRecord(data) ? (data as CheckoutInfo) : {};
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
  return isRecord(data) ? (data as CheckoutPaymentStart) : {};
}
