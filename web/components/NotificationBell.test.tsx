import { render, screen, waitFor } from '@testing-library/react';

import { NotificationBell } from './NotificationBell';
import * as notifications from '@/services/notifications';

jest.mock('@expo/vector-icons', () => ({ Ionicons: () => null }));
jest.mock('expo-router', () => ({ useRouter: () => ({ push: jest.fn() }) }));
let mockUser: { id: number } | null = { id: 1 };
jest.mock('@/providers/AuthProvider', () => ({ useAuth: () => ({ user: mockUser }) }));
jest.mock('@/theme/ThemeProvider', () => ({
  useTheme: () => ({ colors: { surfaceSoft: '#eee', primaryDark: '#06a' } }),
}));

// One name whatever the count shown on the badge.
const bell = () => screen.queryByRole('button', { name: 'اعلانها' });

beforeEach(() => {
  mockUser = { id: 1 };
  jest.restoreAllMocks();
});

it.each([
  [100, '۹۹+'],
  [99, '۹۹'],
  [3, '۳'],
])('an unread count of %i reads %p', async (unread, badge) => {
  jest.spyOn(notifications, 'getNotifications').mockResolvedValue({ results: [], unread_count: unread });
  render(<NotificationBell />);
  await waitFor(() => expect(bell()?.textContent).toBe(badge));
});

it('shows no badge for a count of 0 or a failed load', async () => {
  const load = jest.spyOn(notifications, 'getNotifications').mockResolvedValue({ results: [], unread_count: 0 });
  const { unmount } = render(<NotificationBell />);
  await waitFor(() => expect(load).toHaveBeenCalled());
  expect(bell()?.textContent).toBe('');
  unmount();
  load.mockRejectedValue(new Error('offline'));
  render(<NotificationBell />);
  await waitFor(() => expect(load).toHaveBeenCalledTimes(2));
  expect(bell()?.textContent).toBe('');
});

it('draws nothing and asks nothing while signed out', () => {
  mockUser = null;
  const load = jest.spyOn(notifications, 'getNotifications');
  render(<NotificationBell />);
  expect(bell()).toBeNull();
  expect(load).not.toHaveBeenCalled();
});
