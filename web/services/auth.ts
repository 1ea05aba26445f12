import { api } from '@/services/api';
import type { AuthTokens, PasswordCredentials, RegistrationForm, User } from '@/services/authRecords';
import { getDeviceMetadata } from '@/services/device';
import { acknowledgedReply, isRecord, recordReply, unexpectedReply, type Reply } from '@/services/replyShapes';
import { clearTokens, getAccessToken, getRefreshToken, saveCachedUser, saveSignInTokens } from '@/services/tokenStore';

// The records live in a module of their own that imports nothing, so the token store and
// the device record can use them without importing this service.
export type {
  AuthTokens,
  DeviceMetadata,
  PasswordCredentials,
  RegistrationForm,
  TokenPair,
  User,
} from '@/services/authRecords';

const usableText = (value: unknown): value is string => typeof value === 'string' && value.length > 0;

// A user record is known by its numeric id: the session checks, the cart and the badge
// start again when it changes, so a record without one must never become the user.
function isUserRecord(value: unknown): value is User {
  return isRecord(value) && typeof value.id === 'number' && Number.isFinite(value.id);
}

/**
 * The credentials of a reply that signs a user in. Without an access token, a refresh token
 * and a user record with its id (a proxy's page, a cut body, a missing member) the sign-in
 * failed, like a failed request: nothing may be stored from it.
 */
export function readTokenReply(reply: Reply): AuthTokens {
  const body = recordReply(reply);
  const { access, refresh, user } = body;
  if (!usableText(access) || !usableText(refresh) || !isUserRecord(user)) throw unexpectedReply(reply);
  return { access, refresh, user };
}

// A reply that signs a user in: keep the pair first, then the user record.
async function storeTokenReply(reply: Reply): Promise<User> {
  const tokens = readTokenReply(reply);
  await saveSignInTokens({ access: tokens.access, refresh: tokens.refresh });
  await saveCachedUser(tokens.user);
  return tokens.user;
}

export async function loginWithPassword(credentials: PasswordCredentials): Promise<User> {
  const device = await getDeviceMetadata();
  return storeTokenReply(await api.post('/auth/token/', { ...credentials, device }));
}

// A code request's reply names where the code went; the code screen is opened for that
// address, so a reply without it sent no code that the user could type.
function readCodeReply<K extends string>(reply: Reply, key: K): Record<K, string> & { [field: string]: unknown } {
  const body = recordReply(reply);
  if (!usableText(body[key])) throw unexpectedReply(reply);
  return body as Record<K, string>;
}

export async function requestAuthenticationCode<T extends { phone: string }>(
  payload: T,
): Promise<{ phone: string; [field: string]: unknown }> {
  return readCodeReply(await api.post('/auth/start/', payload), 'phone');
}

export async function verifyAuthenticationCode(phone: string, code: string): Promise<User> {
  const device = await getDeviceMetadata();
  return storeTokenReply(await api.post('/auth/verify/', { phone, code, device }));
}

// Only the success counts: the code screen is opened for the number the form holds.
export async function requestRegistrationCode(form: RegistrationForm): Promise<void> {
  acknowledgedReply(await api.post('/auth/registration/start/', form));
}

export async function verifyRegistrationCode(phone: string, code: string): Promise<User> {
  return storeTokenReply(await api.post('/auth/registration/verify/', { phone, code }));
}

export async function requestEmailAuthenticationCode(
  email: string,
): Promise<{ email: string; [field: string]: unknown }> {
  return readCodeReply(await api.post('/auth/email/start/', { email }), 'email');
}

export async function verifyEmailAuthenticationCode(email: string, code: string): Promise<User> {
  return storeTokenReply(await api.post('/auth/email/verify/', { email, code }));
}

export async function changePassword(oldPassword: string, newPassword: string): Promise<User> {
  const reply = await api.post('/auth/change-password/', {
    old_password: oldPassword,
    new_password: newPassword,
  });
  return storeTokenReply(reply);
}

export async function getProfile(): Promise<User> {
  const reply = await api.get('/auth/profile/');
  const profile = recordReply(reply);
  if (!isUserRecord(profile)) throw unexpectedReply(reply);
  return profile;
}

// Local sign-out comes first; telling the backend is a courtesy whose outcome
// nobody waits for, and a 401 to it is never refreshed or replayed (the session
// it names is over already). It is sent even when clearing the storage failed,
// so that a token left behind is already dead on the server.
export async function logout(): Promise<void> {
  const [access, refresh] = await Promise.all([getAccessToken(), getRefreshToken()]);
  let clearFailure: unknown = null;
  try {
    await clearTokens();
  } catch (error) {
    clearFailure = error ?? new Error('clearTokens failed');
  }
  if (access && refresh) {
    api
      .post('/auth/logout/', { refresh }, { headers: { Authorization: `Bearer ${access}` }, skipSessionRecovery: true })
      .catch(() => undefined);
  }
  if (clearFailure) throw clearFailure;
}
