import { Stack } from 'expo-router';

import { PersianOnly } from '@/components/PersianOnly';

export default function AuthLayout() {
  return (
    <PersianOnly>
      <Stack screenOptions={{ headerShown: false }}>
        <Stack.Screen name="sign-in" />
        <Stack.Screen name="sign-up" />
        <Stack.Screen name="verify-otp" />
      </Stack>
    </PersianOnly>
  );
}
