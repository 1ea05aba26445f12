import { Stack } from 'expo-router';

import { PersianOnly } from '@/components/PersianOnly';
import { screenInBoundary } from '@/components/ScreenErrorBoundary';

const PersianScreen = screenInBoundary();

export default function AuthLayout() {
  return (
    <PersianOnly>
      <Stack screenOptions={{ headerShown: false }} screenLayout={PersianScreen}>
        <Stack.Screen name="sign-in" />
        <Stack.Screen name="sign-up" />
        <Stack.Screen name="verify-otp" />
      </Stack>
    </PersianOnly>
  );
}
