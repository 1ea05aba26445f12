import { api } from '@/services/api';
import type { AuthTokens, PasswordCredentials, RegistrationForm, User } from '@/services/authRecords';
import { getDeviceMetadata } from '@/services/device';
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

// A reply that signs a user in: keep the pair first, then the user record.
async function storeTokenReply(reply: AuthTokens): Promise<User> {
  await saveSignInTokens({ access: reply.access, refresh: reply.refresh });
  await saveCachedUser(reply.user);
  return reply.user;
}

export async function loginWithPassword(credentials: PasswordCredentials): Promise<User> {
  const device = await getDeviceMetadata();
  const { data } = await api.post<AuthTokens>('/auth/token/', { ...credentials, device });
  return storeTokenReply(data);
}

export async function requestAuthenticationCode<T extends { phone: string }>(
  payload: T,
): Promise<{ phone: string; [field: string]: unknown }> {
  const { data } = await api.post('/auth/start/', payload);
  return data;
}

export async function verifyAuthenticationCode(phone: string, code: string): Promise<User> {
  const device = await getDeviceMetadata();
  const { data } = await api.post<AuthTokens>('/auth/verify/', { phone, code, device });
  return storeTokenReply(data);
}

export async function requestRegistrationCode(form: RegistrationForm): Promise<unknown> {
  const { data } = await api.post('/auth/registration/start/', form);
  return data;
}

export async function verifyRegistrationCode(phone: string, code: string): Promise<User> {
  const { data } = await api.post<AuthTokens>('/auth/registration/verify/', { phone, code });
  return storeTokenReply(data);
}

export async function requestEmailAuthenticationCode(
  email: string,
): Promise<{ email: string; [field: string]: unknown }> {
  const { data } = await api.post('/auth/email/start/', { email });
  return data;
}

export async function verifyEmailAuthenticationCode(email: string, code: string): Promise<User> {
  const { data } = await api.post<AuthTokens>('/auth/email/verify/', { email, code });
  return storeTokenReply(data);
}

export async function changePassword(oldPassword: string, newPassword: string): Promise<User> {
  const { data } = await api.post<AuthTokens>('/auth/change-password/', {
    old_password: oldPassword,
    new_password: newPassword,
  });
  return storeTokenReply(data);
}

export async function getProfile(): Promise<User> {
  const { data } = await api.get<User>('/auth/profile/');
  return data;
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
