import { useRouter } from 'expo-router';
import { useState } from 'react';

import { AppButton } from '@/components/AppButton';
import { AppInput } from '@/components/AppInput';
import { useScreenFocused } from '@/hooks/useScreenFocused';
import { AuthScreen } from '@/screens/auth/AuthScreen';
import { FormMessage } from '@/screens/auth/FormMessage';
import { MobileInput } from '@/screens/auth/MobileInput';
import { validSignUpPhone } from '@/screens/auth/phone';
import { apiError } from '@/services/api';
import { requestRegistrationCode } from '@/services/auth';

const FILL_IN_MESSAGE = 'همه اطلاعات را درست وارد کنید؛ رمز عبور حداقل ۸ کاراکتر باشد.';

export function SignUpScreen() {
  const router = useRouter();
  const [firstName, setFirstName] = useState('');
  const [lastName, setLastName] = useState('');
  const [nationalCode, setNationalCode] = useState('');
  const [password, setPassword] = useState('');
  const [mobile, setMobile] = useState('');
  const [message, setMessage] = useState('');
  const [busy, setBusy] = useState(false);
  // A reply that ends after the user left this screen moves them nowhere.
  const focused = useScreenFocused();

  const submit = async () => {
    if (busy) return;
    const phone = validSignUpPhone({ firstName, lastName, nationalCode, password, mobile });
    if (!phone) {
      setMessage(FILL_IN_MESSAGE);
      return;
    }
    setBusy(true);
    setMessage('');
    try {
      await requestRegistrationCode({
        first_name: firstName,
        last_name: lastName,
        national_code: nationalCode,
        password,
        phone,
      });
      if (!focused.current) return;
      router.push({ pathname: '/auth/verify-otp', params: { phone, method: 'registration' } });
    } catch (error) {
      setMessage(apiError(error, 'ارسال کد ثبتنام انجام نشد.'));
    } finally {
      setBusy(false);
    }
  };

  return (
    <AuthScreen title="ثبتنام" subtitle="اطلاعات خود را وارد کنید؛ سپس شماره موبایل را با کد پیامکی تأیید کنید.">
      <AppInput label="نام" accessibilityLabel="نام" value={firstName} onChangeText={setFirstName} autoComplete="given-name" />
      <AppInput label="نام خانوادگی" accessibilityLabel="نام خانوادگی" value={lastName} onChangeText={setLastName} autoComplete="family-name" />
      <AppInput label="کد ملی" accessibilityLabel="کد ملی" value={nationalCode} onChangeText={setNationalCode} keyboardType="number-pad" maxLength={10} />
      <AppInput
        label="رمز عبور"
        accessibilityLabel="رمز عبور"
        value={password}
        onChangeText={setPassword}
        secureTextEntry
        autoComplete="new-password"
        textContentType="newPassword"
      />
      <MobileInput value={mobile} onChangeText={setMobile} onSubmit={submit} />
      <FormMessage text={message} />
      <AppButton title="دریافت کد تأیید" loading={busy} onPress={submit} />
    </AuthScreen>
  );
}
