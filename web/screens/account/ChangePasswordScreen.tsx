import { useState } from 'react';
import { KeyboardAvoidingView, StyleSheet, Text } from 'react-native';

import { OwnDirection } from '@/components/OwnDirection';
import { AppButton } from '@/components/AppButton';
import { AppInput } from '@/components/AppInput';
import { Screen } from '@/components/Screen';
import { useAuth } from '@/providers/AuthProvider';
import { apiError } from '@/services/api';
import { changePassword } from '@/services/auth';
import { colors as tokens, fonts, useTheme } from '@/theme';
import { accountHasPassword, requiresOldPassword } from './profileMenu';

const SAVE_FAILED_TEXT = 'ذخیره رمز عبور انجام نشد.';

function subtitleFor(hasPassword: boolean, needsOld: boolean): string {
  if (needsOld) return 'برای تغییر رمز، رمز فعلی و رمز جدید را وارد کنید.';
  if (hasPassword) return 'چون با کد پیامکی وارد شدهاید، میتوانید بدون دانستن رمز قبلی یک رمز جدید تعیین کنید.';
  return 'با تعیین رمز عبور، بعداً میتوانید بدون کد پیامکی هم وارد شوید.';
}

export function ChangePasswordScreen() {
  const { user, refresh } = useAuth();
  const { colors } = useTheme();
  const hasPassword = accountHasPassword(user);
  const needsOld = requiresOldPassword(user);
  const [oldPassword, setOldPassword] = useState('');
  const [newPassword, setNewPassword] = useState('');
  const [repeat, setRepeat] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState('');
  const [success, setSuccess] = useState('');

  const save = async () => {
    if (busy) return;
    setError('');
    setSuccess('');
    if (newPassword !== repeat) {
      setError('تکرار رمز عبور با رمز جدید یکسان نیست.');
      return;
    }
    const hadPassword = hasPassword;
    setBusy(true);
    try {
      await changePassword(needsOld ? oldPassword : '', newPassword);
      await refresh();
      setOldPassword('');
      setNewPassword('');
      setRepeat('');
      setSuccess(hadPassword ? 'رمز عبور با موفقیت تغییر کرد.' : 'رمز عبور با موفقیت برای حساب شما تنظیم شد.');
    } catch (failure) {
      setError(apiError(failure, SAVE_FAILED_TEXT));
    } finally {
      setBusy(false);
    }
  };

  return (
    <KeyboardAvoidingView style={styles.fill} behavior="padding">
      <Screen keepFocusedInputVisible>
        <Text style={[styles.title, { color: colors.text }]}>{hasPassword ? 'تغییر رمز عبور' : 'تنظیم رمز عبور'}</Text>
        <Text style={[styles.subtitle, { color: colors.muted }]}>{subtitleFor(hasPassword, needsOld)}</Text>
        {needsOld ? (
          <AppInput
            label="رمز فعلی"
            accessibilityLabel="رمز فعلی"
            secureTextEntry
            autoComplete="current-password"
            value={oldPassword}
            onChangeText={setOldPassword}
          />
        ) : null}
        <AppInput
          label="رمز جدید"
          accessibilityLabel="رمز جدید"
          secureTextEntry
          autoComplete="new-password"
          value={newPassword}
          onChangeText={setNewPassword}
        />
        <AppInput
          label="تکرار رمز جدید"
          accessibilityLabel="تکرار رمز جدید"
          secureTextEntry
          autoComplete="new-password"
          value={repeat}
          onChangeText={setRepeat}
          onSubmit={() => void save()}
        />
        {/* The design tokens' fixed danger colour, the same in both themes. */}
        {error ? (
          <Text style={[styles.message, { color: tokens.danger }]}>
            <OwnDirection>{error}</OwnDirection>
          </Text>
        ) : null}
        {success ? <Text style={[styles.message, { color: colors.text }]}>{success}</Text> : null}
        <AppButton title={hasPassword ? 'تغییر رمز' : 'تنظیم رمز عبور'} loading={busy} onPress={() => void save()} />
      </Screen>
    </KeyboardAvoidingView>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  title: { fontFamily: fonts.bold, fontSize: 23, textAlign: 'right', writingDirection: 'rtl' },
  subtitle: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl', lineHeight: 22 },
  message: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
});
