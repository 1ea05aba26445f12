import AsyncStorage from '@react-native-async-storage/async-storage';

import type { TokenPair, User } from '@/services/authRecords';

export const ACCESS_KEY = 'quorvane.access';
export const REFRESH_KEY = 'quorvane.refresh';
export const USER_KEY = 'quorvane.user';
export const INSTALLATION_ID_KEY = 'quorvane.installation-id';

type KeyValueStore = {
  get(key: string): Promise<string | null>;
  set(key: string, value: string): Promise<void>;
  remove(keys: string[]): Promise<void>;
};

function pageStorage(): Storage | null {
  try {
    if (typeof window === 'undefined') return null;
    const storage = window.localStorage;
    return storage ?? null;
  } catch {
    return null;
  }
}

const asyncStore: KeyValueStore = {
  get: (key) => AsyncStorage.getItem(key),
  set: (key, value) => AsyncStorage.setItem(key, value),
  remove: (keys) => AsyncStorage.multiRemove(keys),
};

// Chosen per operation: the page's local storage when it can be read, the
// platform store otherwise (pre-rendering, storage switched off).
function store(): KeyValueStore {
  const local = pageStorage();
  if (!local) return asyncStore;
  return {
    get: async (key) => local.getItem(key),
    set: async (key, value) => local.setItem(key, value),
    // Every key is tried, so one that cannot be removed does not keep the others.
    remove: async (keys) => {
      let failure: unknown = null;
      for (const key of keys) {
        try {
          local.removeItem(key);
        } catch (error) {
          failure ??= error;
        }
      }
      if (failure) throw failure;
    },
  };
}

// Bumped whenever the credentials are cleared or a sign-in stores new ones. Work
// that started before (a request, a token refresh, a session check) compares it
// before acting on its outcome, so a late reply of an earlier session never
// signs out or replaces the current one.
let sessionGeneration = 0;

export function getSessionGeneration(): number {
  return sessionGeneration;
}

export async function readItem(key: string): Promise<string | null> {
  return store().get(key);
}

export async function writeItem(key: string, value: string): Promise<void> {
  return store().set(key, value);
}

export async function saveTokens(pair: { access: string; refresh: string }): Promise<void> {
  const target = store();
  await Promise.all([target.set(ACCESS_KEY, pair.access), target.set(REFRESH_KEY, pair.refresh)]);
}

// Credentials of a new sign-in (or a password change) start a session of their own.
export async function saveSignInTokens(pair: { access: string; refresh: string }): Promise<void> {
  sessionGeneration += 1;
  await saveTokens(pair);
}

export async function getAccessToken(): Promise<string | null> {
  return (await store().get(ACCESS_KEY)) || null;
}

export async function getRefreshToken(): Promise<string | null> {
  return (await store().get(REFRESH_KEY)) || null;
}

export async function saveCachedUser(user: User): Promise<void> {
  await store().set(USER_KEY, JSON.stringify(user));
}

export async function getCachedUser(): Promise<User | null> {
  const target = store();
  const raw = await target.get(USER_KEY);
  if (raw == null) return null;
  try {
    return JSON.parse(raw) as User;
  } catch {
    await target.remove([USER_KEY]);
    return null;
  }
}

export async function clearCachedUser(): Promise<void> {
  await store().remove([USER_KEY]);
}

export async function clearTokens(): Promise<void> {
  sessionGeneration += 1;
  await store().remove([ACCESS_KEY, REFRESH_KEY, USER_KEY]);
}

export type { TokenPair };
