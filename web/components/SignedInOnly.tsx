import { Redirect } from 'expo-router';
import type { ReactNode } from 'react';

import { LoadingView } from '@/components/LoadingView';
import { useAuth } from '@/providers/AuthProvider';

// Account screens: a signed-out user goes to sign-in once the stored session is known.
export function SignedInOnly({ children }: { children: ReactNode }) {
  const { user, loading } = useAuth();
  if (loading) return <LoadingView />;
  if (!user) return <Redirect href="/auth/sign-in" />;
  return <>{children}</>;
}
