import { api } from '@/services/api';

export type ProfileUpdate = { name: string } | FormData;

// The reply is not read: the caller refreshes the signed-in user afterwards.
export async function updateProfile(body: ProfileUpdate): Promise<void> {
  await api.patch('/auth/profile/', body);
}
