import { REPLY_KIND_NAMES, REPLY_KINDS, callWithReply, settled, withJsonReply } from '@/services/__testing__/replyKinds';
import {
  changePassword,
  getProfile,
  loginWithPassword,
  requestAuthenticationCode,
  requestEmailAuthenticationCode,
  requestRegistrationCode,
  verifyAuthenticationCode,
  verifyEmailAuthenticationCode,
  verifyRegistrationCode,
} from '@/services/auth';
import { addCartItem, removeCartItem, updateCartItem } from '@/services/cart';
import { startCheckoutPayment, submitCheckout } from '@/services/checkout';
import { sendContactMessage } from '@/services/contact';
import { markNotificationsRead } from '@/services/notifications';
import { updateProfile } from '@/services/profile';
import { isUnexpectedReply } from '@/services/replyShapes';
import { createTicket, replyToTicket } from '@/services/tickets';

// Every write of the account, sign-in, support, contact, cart and checkout areas, with a reply
// the server would give and one that is a JSON record but lacks what the caller reads.
type Write = {
  name: string;
  call: () => Promise<unknown>;
  good: unknown;
  // The reply is not read: only success counts, so any reply that is not a page or broken
  // JSON is a success (an empty 200 or 201, `null`, `true`, `[]`, "ok", a record).
  readsNothing?: boolean;
};

const USER = { id: 4, name: 'سارا', phone: '09121111111', has_password: true };
const TOKENS = { access: 'acc', refresh: 'ref', user: USER };
const CART = { count: 1, items: [], payable_total_toman: 0 };
const ADDRESS = { fname: 'a', lname: 'b', phone: '0912', country: 'ایران', province: 'p', city: 'c', address: 'x', postal_code: '1234567890', send_id: null, description: '' };

const WRITES: Write[] = [
  { name: 'contact send', call: () => sendContactMessage({ name: '', phone: '', email: '', subject: 's', message: 'm' }), good: { detail: 'ok' }, readsNothing: true },
  { name: 'new ticket', call: () => createTicket({ subject: 's', message: 'm', category: 'general', priority: 'normal' }), good: { id: 3 } },
  { name: 'ticket reply', call: () => replyToTicket(3, 'm'), good: { id: 9, message: 'm', is_staff_reply: false } },
  { name: 'profile edit', call: () => updateProfile({ name: 'n' }), good: USER, readsNothing: true },
  { name: 'sign-in code start', call: () => requestAuthenticationCode({ phone: '09121111111' }), good: { phone: '09121111111' } },
  { name: 'sign-up start', call: () => requestRegistrationCode({ first_name: 'a', last_name: 'b', national_code: '0012345678', password: 'Secret123', phone: '09123334444' }), good: { phone: '09123334444' }, readsNothing: true },
  { name: 'e-mail sign-in start', call: () => requestEmailAuthenticationCode('a@b.test'), good: { email: 'a@b.test' } },
  { name: 'password sign-in', call: () => loginWithPassword({ phone: '09121111111', password: 'p' }), good: TOKENS },
  { name: 'sign-in code verify', call: () => verifyAuthenticationCode('09121111111', '123456'), good: TOKENS },
  { name: 'sign-up code verify', call: () => verifyRegistrationCode('09121111111', '123456'), good: TOKENS },
  { name: 'e-mail code verify', call: () => verifyEmailAuthenticationCode('a@b.test', '123456'), good: TOKENS },
  { name: 'change password', call: () => changePassword('old', 'new'), good: TOKENS },
  { name: 'notifications mark read', call: () => markNotificationsRead(), good: { detail: 'ok' }, readsNothing: true },
  { name: 'cart add', call: () => addCartItem({ product_id: 1, detail_ids: [], quantity: 1 }), good: CART },
  { name: 'cart quantity', call: () => updateCartItem(1, 2), good: CART },
  { name: 'cart remove', call: () => removeCartItem(1), good: CART },
  { name: 'checkout submit', call: () => submitCheckout(ADDRESS), good: { id: 5, is_ordered: false } },
  { name: 'checkout payment start', call: () => startCheckoutPayment(5, 'quorvane://payment-result'), good: { checkout_url: 'https://gateway.test/pay/5' } },
];

beforeEach(() => localStorage.clear());

describe.each(WRITES)('$name', ({ call, good, readsNothing }) => {
  it.each(REPLY_KIND_NAMES)('answered with %s', async (kind) => {
    const outcome = await callWithReply(kind, call);
    expect(outcome.ok).toBe(REPLY_KINDS[kind].acknowledges && readsNothing === true);
    // A success status with a body that is not the answer fails as the loaders' replies do.
    const { status } = REPLY_KINDS[kind];
    if (!outcome.ok && status >= 200 && status < 300) expect(isUnexpectedReply(outcome.error)).toBe(true);
    // Nothing of a failed sign-in is kept.
    if (!outcome.ok) expect(localStorage.getItem('quorvane.access')).toBeNull();
  });

  it('takes the server’s own reply, and one without what it reads only when it reads nothing', async () => {
    expect((await settled(withJsonReply(good, call))).ok).toBe(true);
    expect((await settled(withJsonReply({ detail: 'ثبت شد.' }, call, 201))).ok).toBe(readsNothing === true);
  });
});

describe('the profile of a session check', () => {
  it.each([
    [{}, false],
    [{ id: '4', name: 'سارا' }, false],
    [{ id: null }, false],
    [USER, true],
  ])('%j is a user: %p', async (body, isUser) => {
    const outcome = await settled(withJsonReply(body, getProfile));
    expect(outcome.ok).toBe(isUser);
    if (!outcome.ok) expect(isUnexpectedReply(outcome.error)).toBe(true);
  });
});
