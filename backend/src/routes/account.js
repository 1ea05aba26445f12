import { requireUser } from '../lib/auth.js';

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
