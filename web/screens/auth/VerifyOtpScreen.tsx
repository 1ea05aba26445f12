import { useState } from 'react';
import { Pressable, StyleSheet, Text } from 'react-native';

import { AppButton } from '@/components/AppButton';
import { AppInput } from '@/components/AppInput';
import { useAuth } from '@/providers/AuthProvider';
import { useLeaveAuthAfterSignIn } from '@/screens/auth/afterSignIn';
import { AuthScreen } from '@/screens/auth/AuthScreen';
import { FormMessage } from '@/screens/auth/FormMessage';
import { apiError } from '@/services/api';
import { requestAuthenticationCode } from '@/services/auth';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

export type VerifyMethod = 'phone' | 'registration';

type Props = { phone: string; method: VerifyMethod };

export function VerifyOtpScreen({ phone, method }: Props) {
  const { completeOtpSignIn, completeRegistrationSignIn } = useAuth();
  const { colors } = useTheme();
  const [code, setCode] = useState('');
  const [error, setError] = useState('');
  const [info, setInfo] = useState('');
  const [busy, setBusy] = useState(false);
  const [resending, setResending] = useState(false);
  const leaveAuth = useLeaveAuthAfterSignIn();

  const confirm = async () => {
    if (busy) return;
    setBusy(true);
    setError('');
    setInfo('');
    try {
      if (method === 'registration') await completeRegistrationSignIn(phone, code);
      else await completeOtpSignIn(phone, code);
      leaveAuth();
    } catch (failure) {
      setError(apiError(failure, 'کد ورود صحیح نیست یا منقضی شده است.'));
    } finally {
      setBusy(false);
    }
  };

  const resend = async () => {
    if (resending) return;
    setResending(true);
    setError('');
    setInfo('');
    try {
      await requestAuthenticationCode({ phone });
      setInfo('کد ورود دوباره ارسال شد.');
    } catch (failure) {
      setError(apiError(failure, 'ارسال دوباره کد انجام نشد.'));
    } finally {
      setResending(false);
    }
  };

  return (
    <AuthScreen title="تأیید کد ورود" subtitle="کد پیامکشده را وارد کنید تا وارد حساب شوید.">
      <Text style={[styles.sentTo, { backgroundColor: colors.surfaceSoft, color: colors.text }]}>
        کد ورود به <Text style={styles.phone}>{phone}</Text> ارسال شده است.
      </Text>
      <AppInput
        label="کد ورود"
        accessibilityLabel="کد ورود"
        value={code}
        onChangeText={setCode}
        keyboardType="number-pad"
        autoComplete="one-time-code"
        textContentType="oneTimeCode"
        maxLength={6}
        placeholder="کد ۶ رقمی"
        onSubmit={confirm}
      />
      <FormMessage text={error} />
      <FormMessage text={info} tone="info" />
      <AppButton title="تأیید و ورود" loading={busy} onPress={confirm} />
      {method !== 'registration' ? (
        <Pressable accessibilityRole="button" disabled={resending} onPress={resend}>
          <Text style={[styles.link, { color: colors.primaryDark }]}>{resending ? 'در حال ارسال...' : 'ارسال دوباره کد'}</Text>
        </Pressable>
      ) : null}
    </AuthScreen>
  );
}

const styles = StyleSheet.create({
  sentTo: {
    fontFamily: fonts.regular,
    fontSize: 13,
    lineHeight: 22,
    textAlign: 'center',
    writingDirection: 'rtl',
    borderRadius: 10,
    paddingHorizontal: 12,
    paddingVertical: 10,
  },
  phone: { fontFamily: fonts.bold },
  link: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'center', writingDirection: 'rtl' },
});
