import { api } from '@/services/api';

export const SAVE_URL_LIFETIME_MS = 1000;

/** Hands bytes to the browser (or the desktop host) as a download under `name`. */
export function saveBlobAs(blob: Blob, name: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), SAVE_URL_LIFETIME_MS);
}

/**
 * A session file through the API client (the token reaches only the API origin),
 * without its time limit: archives may be large.
 */
export async function fetchSessionFile(address: string): Promise<Blob> {
  const { data } = await api.get<Blob>(address, { responseType: 'blob', timeout: 0 });
  return data;
}
