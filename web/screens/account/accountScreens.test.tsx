import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { SafeAreaProvider } from 'react-native-safe-area-context';

import * as auth from '@/services/auth';
import * as profile from '@/services/profile';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { ChangePasswordScreen } from './ChangePasswordScreen';
import { EditProfileScreen } from './EditProfileScreen';

jest.mock('@expo/vector-icons', () => ({ Ionicons: () => null }));
jest.mock('expo-router', () => ({
  useRouter: () => ({ back: jest.fn(), canGoBack: () => true, replace: jest.fn() }),
  useFocusEffect: (effect: () => void | (() => void)) => jest.requireActual('react').useEffect(effect, [effect]),
}));
const mockAuth: { user: Record<string, unknown> | null; refresh: jest.Mock } = { user: null, refresh: jest.fn() };
jest.mock('@/providers/AuthProvider', () => ({ useAuth: () => mockAuth }));

const METRICS = { frame: { x: 0, y: 0, width: 800, height: 600 }, insets: { top: 0, left: 0, right: 0, bottom: 0 } };
const Providers = ({ children }: { children: ReactNode }) => (
  <SafeAreaProvider initialMetrics={METRICS}>
    <ThemeProvider>{children}</ThemeProvider>
  </SafeAreaProvider>
);

// Password fields have no textbox role: they are found by their label.
const field = (name: string) => screen.queryByLabelText(name, { selector: 'input' }) as HTMLInputElement | null;

beforeEach(() => {
  jest.restoreAllMocks();
  mockAuth.refresh = jest.fn(async () => undefined);
});

describe('change password', () => {
  it.each([
    [{ has_password: true }, 'تغییر رمز عبور', 'برای تغییر رمز، رمز فعلی و رمز جدید را وارد کنید.', true, 'تغییر رمز'],
    [
      { has_password: true, password_change_requires_old_password: false },
      'تغییر رمز عبور',
      'چون با کد پیامکی وارد شدهاید، میتوانید بدون دانستن رمز قبلی یک رمز جدید تعیین کنید.',
      false,
      'تغییر رمز',
    ],
    [{ has_password: false }, 'تنظیم رمز عبور', 'با تعیین رمز عبور، بعداً میتوانید بدون کد پیامکی هم وارد شوید.', false, 'تنظیم رمز عبور'],
  ])('%j', (facts, title, subtitle, asksCurrent, button) => {
    mockAuth.user = { id: 1, ...facts };
    render(<ChangePasswordScreen />, { wrapper: Providers });
    expect(screen.getAllByText(title).length).toBeGreaterThan(0);
    expect(screen.getByText(subtitle)).toBeTruthy();
    expect(field('رمز فعلی') !== null).toBe(asksCurrent);
    expect(screen.getByRole('button', { name: button })).toBeTruthy();
  });

  it('refuses a repetition that differs, then sends the empty text as the old password', async () => {
    mockAuth.user = { id: 2, has_password: false };
    const change = jest.spyOn(auth, 'changePassword').mockResolvedValue(mockAuth.user as auth.User);
    render(<ChangePasswordScreen />, { wrapper: Providers });
    fireEvent.change(field('رمز جدید')!, { target: { value: 'abc' } });
    fireEvent.change(field('تکرار رمز جدید')!, { target: { value: 'abd' } });
    fireEvent.click(screen.getByRole('button', { name: 'تنظیم رمز عبور' }));
    const refusal = await screen.findByText('تکرار رمز عبور با رمز جدید یکسان نیست.');
    // The tokens' fixed danger colour, also in the dark theme the provider starts with, on the
    // line that holds the message's own span.
    expect(getComputedStyle(refusal.closest('div')!).color).toBe('rgb(198, 63, 69)');
    expect(change).not.toHaveBeenCalled();

    fireEvent.change(field('تکرار رمز جدید')!, { target: { value: 'abc' } });
    fireEvent.click(screen.getByRole('button', { name: 'تنظیم رمز عبور' }));
    expect(await screen.findByText('رمز عبور با موفقیت برای حساب شما تنظیم شد.')).toBeTruthy();
    expect(change).toHaveBeenCalledWith('', 'abc');
    expect(mockAuth.refresh).toHaveBeenCalled();
    expect(field('رمز جدید')!.value).toBe('');
  });
});

describe('edit profile', () => {
  it('follows the signed-in name until the user types, and sends a trimmed name as JSON', async () => {
    mockAuth.user = { id: 1, name: 'سارا' };
    const update = jest.spyOn(profile, 'updateProfile').mockResolvedValue();
    const view = render(<EditProfileScreen />, { wrapper: Providers });
    expect(field('نام')!.value).toBe('سارا');

    mockAuth.user = { id: 1, name: 'سارا محمدی' };
    view.rerender(<EditProfileScreen />);
    expect(field('نام')!.value).toBe('سارا محمدی');

    fireEvent.change(field('نام')!, { target: { value: '  مریم ' } });
    mockAuth.user = { id: 1, name: 'دیگری' };
    view.rerender(<EditProfileScreen />);
    expect(field('نام')!.value).toBe('  مریم ');

    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'ذخیره' }));
    });
    await waitFor(() => expect(update).toHaveBeenCalledWith({ name: 'مریم' }));
    expect(mockAuth.refresh).toHaveBeenCalled();
  });

  it('sends nothing for a name of blanks', () => {
    mockAuth.user = { id: 1, name: '' };
    const update = jest.spyOn(profile, 'updateProfile');
    render(<EditProfileScreen />, { wrapper: Providers });
    fireEvent.change(field('نام')!, { target: { value: '   ' } });
    fireEvent.click(screen.getByRole('button', { name: 'ذخیره' }));
    expect(screen.getByText('نام نمیتواند خالی باشد.')).toBeTruthy();
    expect(screen.getByText('؟')).toBeTruthy();
    expect(update).not.toHaveBeenCalled();
  });
});
