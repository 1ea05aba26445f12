import { useLocalSearchParams } from 'expo-router';

import { SignInScreen } from '@/screens/auth/SignInScreen';

export default function SignInRoute() {
  const { mode } = useLocalSearchParams<{ mode?: string }>();
  return <SignInScreen initialMode={mode === 'password' ? 'password' : 'otp'} />;
}
