import { Redirect } from 'expo-router';

// There is no reset flow: the route only leads back to sign-in.
export default function ForgotPasswordScreen() {
  return <Redirect href="/auth/sign-in" />;
}
