import { useLocalSearchParams } from 'expo-router';

import { VerifyOtpScreen } from '@/screens/auth/VerifyOtpScreen';

export default function VerifyOtpRoute() {
  const { phone, method } = useLocalSearchParams<{ phone?: string; method?: string }>();
  return (
    <VerifyOtpScreen
      phone={typeof phone === 'string' ? phone : ''}
      method={method === 'registration' ? 'registration' : 'phone'}
    />
  );
}
