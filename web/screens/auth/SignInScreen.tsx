import { useRouter } from 'expo-router';
import { useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { AppButton } from '@/components/AppButton';
import { AppInput } from '@/components/AppInput';
import { useChoiceGroup } from '@/components/a11y/useChoiceGroup';
import { PressableLink } from '@/components/PressableLink';
import { useScreenFocused } from '@/hooks/useScreenFocused';
import { useAuth } from '@/providers/AuthProvider';
import { useLeaveAuthAfterSignIn } from '@/screens/auth/afterSignIn';
import { AuthScreen } from '@/screens/auth/AuthScreen';
import { CountryCodePicker } from '@/screens/auth/CountryCodePicker';
import { IRAN_CALLING_CODE, SMS_UNAVAILABLE_MESSAGE, type CountryCallingCode } from '@/screens/auth/countries';
import { FormMessage } from '@/screens/auth/FormMessage';
import { MobileInput } from '@/screens/auth/MobileInput';
import { normalizeIranMobile } from '@/screens/auth/phone';
import { apiError } from '@/services/api';
import { requestAuthenticationCode } from '@/services/auth';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

export type SignInMode = 'otp' | 'password';

// In reading order: the SMS segment is the right one.
const SIGN_IN_MODES: readonly SignInMode[] = ['otp', 'password'];

const INVALID_MOBILE = 'شماره موبایل معتبر نیست. شماره را با صفر یا بدون صفر وارد کنید.';

type Props = { initialMode?: SignInMode };

export function SignInScreen({ initialMode = 'otp' }: Props) {
  const router = useRouter();
  const { signInWithPassword } = useAuth();
  const { colors } = useTheme();
  const [mode, setMode] = useState<SignInMode>(initialMode);
  const [country, setCountry] = useState<CountryCallingCode>(IRAN_CALLING_CODE);
  const [mobile, setMobile] = useState('');
  const [password, setPassword] = useState('');
  const [message, setMessage] = useState('');
  const [busy, setBusy] = useState(false);
  // A code request answered after the user left this screen opens no code screen.
  const focused = useScreenFocused();
  const leaveAuth = useLeaveAuthAfterSignIn();

  const messageFor = (chosen: CountryCallingCode) => (chosen.iso === 'IR' ? '' : SMS_UNAVAILABLE_MESSAGE);

  const chooseMode = (next: SignInMode) => {
    setMode(next);
    setMessage(messageFor(country));
  };

  const chooseCountry = (next: CountryCallingCode) => {
    setCountry(next);
    setMessage(messageFor(next));
  };

  const submit = async () => {
    if (busy) return;
    if (country.iso !== 'IR') {
      setMessage(SMS_UNAVAILABLE_MESSAGE);
      return;
    }
    const phone = normalizeIranMobile(mobile);
    if (!phone) {
      setMessage(INVALID_MOBILE);
      return;
    }
    setBusy(true);
    setMessage('');
    try {
      if (mode === 'otp') {
        const reply = await requestAuthenticationCode({ phone });
        if (!focused.current) return;
        router.push({ pathname: '/auth/verify-otp', params: { phone: reply.phone } });
      } else {
        await signInWithPassword({ phone, password });
        leaveAuth();
      }
    } catch (error) {
      setMessage(
        mode === 'otp'
          ? apiError(error, 'ارسال کد ورود انجام نشد. اطلاعات واردشده را بررسی کنید.')
          : apiError(error, 'شماره موبایل یا رمز عبور صحیح نیست.'),
      );
    } finally {
      setBusy(false);
    }
  };

  const modes = useChoiceGroup({ kind: 'tab', keys: SIGN_IN_MODES, selected: mode, onChoose: chooseMode });
  const segment = (value: SignInMode, label: string) => {
    const active = mode === value;
    return (
      <Pressable
        {...modes.itemProps(value)}
        style={[styles.segment, active && { backgroundColor: colors.primary }]}
      >
        <Text style={[styles.segmentText, { color: active ? '#031820' : colors.muted }]}>{label}</Text>
      </Pressable>
    );
  };

  return (
    <AuthScreen
      title="ورود یا ثبتنام"
      subtitle={
        mode === 'otp'
          ? 'با شماره موبایل وارد شوید؛ اگر حسابی نداشته باشید، همانجا ساخته میشود.'
          : 'اگر قبلاً در پروفایل رمز تعیین کردهاید، با رمز عبور وارد شوید.'
      }
    >
      <View {...modes.groupProps} style={[styles.switch, { backgroundColor: colors.surfaceSoft }]}>
        {segment('otp', ' کد پیامکی ')}
        {segment('password', ' رمز عبور ')}
      </View>
      <PressableLink onPress={() => router.push('/auth/sign-up')}>
        <Text style={[styles.link, { color: colors.primaryDark }]}>ثبتنام با اطلاعات کامل</Text>
      </PressableLink>
      <CountryCodePicker value={country} onChange={chooseCountry} />
      <MobileInput
        value={mobile}
        onChangeText={setMobile}
        placeholder="۰۹۱۲۱۲۳۴۵۶۷ یا ۹۱۲۱۲۳۴۵۶۷"
        // In code mode the phone is the form's last field.
        onSubmit={mode === 'otp' ? submit : undefined}
      />
      {mode === 'password' ? (
        <AppInput
          label="رمز عبور"
          accessibilityLabel="رمز عبور"
          value={password}
          onChangeText={setPassword}
          secureTextEntry
          // The page's own token for a saved password ("password" is not one).
          autoComplete="current-password"
          textContentType="password"
          placeholder="رمز عبور"
          onSubmit={submit}
        />
      ) : null}
      <FormMessage text={message} />
      <AppButton title={mode === 'otp' ? 'دریافت کد ورود' : 'ورود با رمز عبور'} loading={busy} onPress={submit} />
    </AuthScreen>
  );
}

const styles = StyleSheet.create({
  switch: { flexDirection: 'row-reverse', borderRadius: 14, padding: 4, gap: 4 },
  segment: { flex: 1, minHeight: 42, borderRadius: 11, alignItems: 'center', justifyContent: 'center' },
  segmentText: { fontFamily: fonts.bold, fontSize: 14, writingDirection: 'rtl' },
  link: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'center', writingDirection: 'rtl' },
});
