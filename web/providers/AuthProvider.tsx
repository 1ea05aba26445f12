import axios from 'axios';
import { router } from 'expo-router';
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { AppState } from 'react-native';

import { subscribeAuthInvalidated } from '@/services/api';
import {
  getProfile,
  loginWithPassword,
  logout,
  verifyAuthenticationCode,
  verifyRegistrationCode,
  type PasswordCredentials,
  type User,
} from '@/services/auth';
import { configurePushNotifications, registerPushToken } from '@/services/notifications';
import {
  clearCachedUser,
  clearTokens,
  getAccessToken,
  getCachedUser,
  getSessionGeneration,
  saveCachedUser,
} from '@/services/tokenStore';

export type { PasswordCredentials, User };

export const SESSION_CHECK_INTERVAL_MS = 60_000;
export const SIGN_IN_ROUTE = '/auth/sign-in';

export type AuthContextValue = {
  user: User | null;
  loading: boolean;
  refresh: () => Promise<void>;
  validateSession: () => Promise<boolean>;
  signInWithPassword: (credentials: PasswordCredentials) => Promise<void>;
  completeOtpSignIn: (phone: string, code: string) => Promise<void>;
  completeRegistrationSignIn: (phone: string, code: string) => Promise<void>;
  signOut: () => Promise<void>;
};

const AuthContext = createContext<AuthContextValue | null>(null);

// The push operations must never disturb the signed-in state: whatever they do
// or throw is ignored.
function ignoreOutcome(operation: () => Promise<unknown>): void {
  try {
    operation().catch(() => undefined);
  } catch {
    // A synchronous throw is ignored like a rejection.
  }
}

function openSignIn(): void {
  try {
    router.replace(SIGN_IN_ROUTE);
  } catch {
    // No navigator mounted yet (a start-up failure); the guard of the screen
    // that mounts next sends the user to sign-in.
  }
}

export function AuthProvider({ children }: { children: ReactNode }) {
  const [user, setUser] = useState<User | null>(null);
  const [loading, setLoading] = useState(true);
  const mounted = useRef(true);

  const invalidateSession = useCallback(async () => {
    await clearTokens();
    if (mounted.current) setUser(null);
    openSignIn();
  }, []);

  const load = useCallback(async () => {
    // Everything below belongs to the session current now; a sign-in or
    // sign-out meanwhile makes its outcome moot.
    const generation = getSessionGeneration();
    const current = () => generation === getSessionGeneration() && mounted.current;
    setLoading(true);
    try {
      if (!(await getAccessToken())) {
        if (!current()) return;
        await clearCachedUser();
        setUser(null);
        return;
      }
      const cached = await getCachedUser();
      if (!current()) return;
      if (cached) setUser(cached);
      try {
        const profile = await getProfile();
        if (!current()) return;
        setUser(profile);
        await saveCachedUser(profile);
      } catch {
        if (!current()) return;
        // Unreachable backend: a stored session keeps its cached record. No
        // token left means the session was given up meanwhile.
        if (await getAccessToken()) {
          if (!cached) setUser(null);
        } else {
          await clearCachedUser();
          setUser(null);
        }
      }
    } finally {
      if (mounted.current) setLoading(false);
    }
  }, []);

  const validateSession = useCallback(async (): Promise<boolean> => {
    const generation = getSessionGeneration();
    if (!(await getAccessToken())) {
      if (generation !== getSessionGeneration()) return false;
      await invalidateSession();
      return false;
    }
    try {
      const profile = await getProfile();
      // A sign-in or sign-out that happened meanwhile must not be undone by this reply.
      if (generation !== getSessionGeneration()) return false;
      setUser({ ...profile });
      await saveCachedUser(profile);
      return true;
    } catch (error) {
      // The outcome of an earlier session's check never ends the current one,
      // even though a token exists again by now.
      if (generation !== getSessionGeneration()) return false;
      const status = axios.isAxiosError(error) ? error.response?.status : undefined;
      if ((await getAccessToken()) && status !== 401 && status !== 403) return true;
      if (generation !== getSessionGeneration()) return false;
      await invalidateSession();
      return false;
    }
  }, [invalidateSession]);

  const validateRef = useRef(validateSession);
  validateRef.current = validateSession;

  useEffect(() => {
    mounted.current = true;
    ignoreOutcome(configurePushNotifications);
    const unsubscribe = subscribeAuthInvalidated(() => {
      void invalidateSession();
    });
    void load();
    return () => {
      mounted.current = false;
      unsubscribe();
    };
  }, [load, invalidateSession]);

  // Keyed on the id alone: every check stores a fresh record, which must not
  // restart the timer.
  const userId = user?.id;
  useEffect(() => {
    if (userId === undefined || userId === null) return;
    ignoreOutcome(registerPushToken);
    const timer = setInterval(() => {
      void validateRef.current();
    }, SESSION_CHECK_INTERVAL_MS);
    let lastState = AppState.currentState;
    const subscription = AppState.addEventListener('change', (state) => {
      if (state === 'active' && lastState !== 'active') void validateRef.current();
      lastState = state;
    });
    return () => {
      clearInterval(timer);
      subscription.remove();
    };
  }, [userId]);

  const signInWithPassword = useCallback(async (credentials: PasswordCredentials) => {
    setUser(await loginWithPassword(credentials));
  }, []);

  const completeOtpSignIn = useCallback(async (phone: string, code: string) => {
    setUser(await verifyAuthenticationCode(phone, code));
  }, []);

  const completeRegistrationSignIn = useCallback(async (phone: string, code: string) => {
    setUser(await verifyRegistrationCode(phone, code));
  }, []);

  // The user leaves memory even when the storage step fails; the failure still
  // reaches the caller.
  const signOut = useCallback(async () => {
    try {
      await logout();
    } finally {
      setUser(null);
    }
  }, []);

  const value = useMemo<AuthContextValue>(
    () => ({
      user,
      loading,
      refresh: load,
      validateSession,
      signInWithPassword,
      completeOtpSignIn,
      completeRegistrationSignIn,
      signOut,
    }),
    [user, loading, load, validateSession, signInWithPassword, completeOtpSignIn, completeRegistrationSignIn, signOut],
  );

  return <AuthContext.Provider value={value}>{children}</AuthContext.Provider>;
}

export function useAuth(): AuthContextValue {
  const value = useContext(AuthContext);
  if (!value) throw new Error('useAuth must be used inside AuthProvider');
  return value;
}
