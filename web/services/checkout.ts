import { api } from '@/services/api';
import type { CheckoutDraft, CheckoutForm, CheckoutInfo, CheckoutPaymentStart } from '@/services/shopRecords';
import { recordReply, unexpectedReply, type Reply } from '@/services/replyShapes';
import { readCheckoutInfo, readDraft, text } from '@/services/shopReaders';

export type * from '@/services/shopRecords';

function asDraft(reply: Reply): CheckoutDraft {
  const draft = readDraft(recordReply(reply));
  if (!draft) throw unexpectedReply(reply);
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
  const reply = await api.post(`${draftPath(id)}payment/start/`, { return_url: returnUrl });
  const checkoutUrl = text(recordReply(reply), 'checkout_url');
  // Without the gateway's address the payment did not start.
  if (!checkoutUrl) throw unexpectedReply(reply);
  return { checkout_url: checkoutUrl };
}
