import { getFile } from '@/services/fileTransfer';

/**
 * A session file through the API client (the token reaches only the API origin).
 * Archives may be large: it fails when the transfer falls silent, not on its total time.
 */
export function fetchSessionFile(address: string): Promise<Blob> {
  return getFile(address, 'blob');
}
