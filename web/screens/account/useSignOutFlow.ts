import { useRouter } from 'expo-router';
import { useCallback, useRef } from 'react';

import { useAuth } from '@/providers/AuthProvider';
import { SIGN_OUT_QUESTION } from './profileMenu';

export const SIGN_OUT_FAILED_TEXT = 'خروج از حساب روی این دستگاه کامل نشد. برای اطمینان دوباره وارد شوید و خارج شوید.';

function confirmSignOut(): boolean {
  // Without a page window there is nobody to ask.
  if (typeof window === 'undefined' || typeof window.confirm !== 'function') return true;
  return window.confirm(SIGN_OUT_QUESTION);
}

function reportFailure(): void {
  if (typeof window !== 'undefined' && typeof window.alert === 'function') window.alert(SIGN_OUT_FAILED_TEXT);
}

/** Asks, then signs out once however often it is pressed, and always ends on the sign-in screen. */
export function useSignOutFlow(): () => Promise<void> {
  const { signOut } = useAuth();
  const router = useRouter();
  const running = useRef(false);

  return useCallback(async () => {
    if (running.current) return;
    if (!confirmSignOut()) return;
    // Checked again: a second press may have been confirmed while this one asked.
    if (running.current) return;
    running.current = true;
    let failed = false;
    try {
      await signOut();
    } catch {
      failed = true;
    } finally {
      router.replace('/auth/sign-in');
      running.current = false;
    }
    if (failed) reportFailure();
  }, [signOut, router]);
}
