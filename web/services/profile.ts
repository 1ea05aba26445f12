import { api } from '@/services/api';
import { acknowledgedReply } from '@/services/replyShapes';

export type ProfileUpdate = { name: string } | FormData;

// The reply is not read (the caller refreshes the signed-in user afterwards), only its
// success counts.
export async function updateProfile(body: ProfileUpdate): Promise<void> {
  acknowledgedReply(await api.patch('/auth/profile/', body));
}
