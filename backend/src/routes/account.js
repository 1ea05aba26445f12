import { requireUser } from '../lib/auth.js';

// Minimal stand-ins for the account areas the app's frame loads on every screen (the
// cart badge and the notification bell), so those requests do not fail.
const EMPTY_CART = {
  count: 0,
  items: [],
  original_total_toman: 0,
  discount_total_toman: 0,
  items_total_toman: 0,
  packing_total_toman: 0,
  payable_total_toman: 0,
};

// Each sign-in that describes its device leaves a notification for the account.
export function notifySignIn(state, user, device) {
  const name = typeof device?.device_name === 'string' && device.device_name ? device.device_name : 'دستگاه ناشناس';
  state.notifications.push({
    id: state.notifications.reduce((max, n) => Math.max(max, n.id), 0) + 1,
    userId: user.id,
    title: 'ورود جدید به حساب',
    description: `ورود از ${name}`,
    created_at: new Date().toISOString(),
    is_read: false,
  });
}

export default async function accountRoutes(app) {
  const { state } = app;

  app.get('/cart/', async (request) => {
    requireUser(request, state);
    return EMPTY_CART;
  });

  app.get('/notifications/', async (request) => {
    const user = requireUser(request, state);
    const mine = state.notifications.filter((n) => n.userId === user.id).reverse();
    return {
      results: mine.map(({ userId, ...n }) => n),
      unread_count: mine.filter((n) => !n.is_read).length,
    };
  });

  app.post('/notifications/', async (request) => {
    const user = requireUser(request, state);
    for (const n of state.notifications) if (n.userId === user.id) n.is_read = true;
    return { detail: 'همه اعلان‌ها خوانده شد.' };
  });
}
