import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';

import { AuthProvider } from '@/providers/AuthProvider';
import { SignInScreen } from '@/screens/auth/SignInScreen';
import { SMS_UNAVAILABLE_MESSAGE } from '@/screens/auth/countries';
import * as authService from '@/services/auth';
import { ThemeProvider } from '@/theme/ThemeProvider';

// Icon fonts are assets the test environment does not load.
jest.mock('@expo/vector-icons', () => ({ Ionicons: () => null }));

const mockPush = jest.fn();
jest.mock('expo-router', () => ({
  router: { replace: jest.fn() },
  // The screen stands alone here, so it counts as focused from its mount.
  useFocusEffect: (effect: () => void) => require('react').useEffect(effect, [effect]),
  useNavigationContainerRef: () => ({ getRootState: () => undefined }),
  useRouter: () => ({ push: mockPush, replace: jest.fn() }),
}));

function Providers({ children }: { children: ReactNode }) {
  return (
    <ThemeProvider>
      <AuthProvider>{children}</AuthProvider>
    </ThemeProvider>
  );
}

const mobileField = () => screen.getByRole('textbox', { name: 'شماره موبایل' }) as HTMLInputElement;
const press = (name: string) => fireEvent.click(screen.getByRole('button', { name }));

beforeEach(() => {
  localStorage.clear();
  mockPush.mockClear();
});

it('opens in password mode from the route and keeps the number when switching', async () => {
  render(<SignInScreen initialMode="password" />, { wrapper: Providers });
  // Browsers offer a saved password only for their own token.
  expect(screen.getByPlaceholderText('رمز عبور').getAttribute('autocomplete')).toBe('current-password');
  fireEvent.change(mobileField(), { target: { value: '09121111111' } });
  fireEvent.click(screen.getByRole('tab', { name: 'کد پیامکی' }));
  expect(screen.queryByPlaceholderText('رمز عبور')).toBeNull();
  expect(mobileField().value).toBe('09121111111');
});

it('refuses another country and a bad number without asking the backend', async () => {
  const request = jest.spyOn(authService, 'requestAuthenticationCode');
  render(<SignInScreen />, { wrapper: Providers });

  fireEvent.change(mobileField(), { target: { value: '0912' } });
  press('دریافت کد ورود');
  expect(await screen.findByText('شماره موبایل معتبر نیست. شماره را با صفر یا بدون صفر وارد کنید.')).toBeTruthy();

  fireEvent.click(screen.getByRole('button', { name: 'انتخاب کد کشور، ایران +98' }));
  fireEvent.change(await screen.findByRole('textbox', { name: 'جستجوی کشور' }), { target: { value: 'کانادا' } });
  fireEvent.click(await screen.findByRole('button', { name: 'کانادا، +1' }));
  expect(await screen.findByText(SMS_UNAVAILABLE_MESSAGE)).toBeTruthy();
  fireEvent.change(mobileField(), { target: { value: '09121111111' } });
  press('دریافت کد ورود');
  expect(screen.getByText(SMS_UNAVAILABLE_MESSAGE)).toBeTruthy();

  fireEvent.click(screen.getByRole('button', { name: 'انتخاب کد کشور، کانادا +1' }));
  fireEvent.click(await screen.findByRole('button', { name: 'ایران، +98' }));
  await waitFor(() => expect(screen.queryByText(SMS_UNAVAILABLE_MESSAGE)).toBeNull());
  expect(request).not.toHaveBeenCalled();
  // Role queries over the whole country list are slow in jsdom, more so on a busy machine.
}, 20_000);

it('asks for a code with the normalised number and opens the code screen', async () => {
  jest.spyOn(authService, 'requestAuthenticationCode').mockResolvedValue({ phone: '09121111111' });
  render(<SignInScreen />, { wrapper: Providers });
  fireEvent.change(mobileField(), { target: { value: '+98 912 111 1111' } });
  press('دریافت کد ورود');
  await waitFor(() =>
    expect(mockPush).toHaveBeenCalledWith({ pathname: '/auth/verify-otp', params: { phone: '09121111111' } }),
  );
  expect(authService.requestAuthenticationCode).toHaveBeenCalledWith({ phone: '09121111111' });
});
