import { api } from '@/services/api';

/**
 * A session file through the API client (the token reaches only the API origin),
 * without its time limit: archives may be large.
 */
export async function fetchSessionFile(address: string): Promise<Blob> {
  const { data } = await api.get<Blob>(address, { responseType: 'blob', timeout: 0 });
  return data;
}
