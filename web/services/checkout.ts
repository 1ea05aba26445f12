import { api } from '@/services/api';
import type { CheckoutDraft, CheckoutForm, CheckoutInfo, CheckoutPaymentStart } from '@/services/shopRecords';
import { recordReply, type Reply } from '@/services/replyShapes';
import { readCheckoutInfo, readDraft, text } from '@/services/shopReaders';

export type * from '@/services/shopRecords';

function asDraft(reply: Reply): CheckoutDraft {
  const draft = readDraft(recordReply(reply));
  if (!draft) throw new Error('DRAFT_REPLY_INVALID');
  return draft;
}

const draftPath = (id: number) => `/checkout/${encodeURIComponent(String(id))}/`;

export async function getCheckout(): Promise<CheckoutInfo> {
  return readCheckoutInfo(recordReply(await api.get('/checkout/')));
}

export async function submitCheckout(form: CheckoutForm): Promise<CheckoutDraft> {
  return asDraft(await api.post('/checkout/', form));
}

export async function getCheckoutDraft(id: number): Promise<CheckoutDraft> {
  return asDraft(await api.get(draftPath(id)));
}

export async function startCheckoutPayment(id: number, returnUrl: string): Promise<CheckoutPaymentStart> {
  const { data } = await api.post(`${draftPath(id)}payment/start/`, { return_url: returnUrl });
  return { checkout_url: text(data, 'checkout_url') };
}
