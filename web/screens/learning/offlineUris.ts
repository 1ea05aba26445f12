// Object addresses made from stored copies, with the file key they show. Kept for the
// page's life so that any screen can tell which stored file an address plays.
const keysByUri = new Map<string, string>();

export function rememberOfflineUri(uri: string, fileKey: string): void {
  keysByUri.set(uri, fileKey);
}

export function offlineKeyOfUri(uri: string | null | undefined): string | null {
  return uri ? (keysByUri.get(uri) ?? null) : null;
}

export function releaseOfflineUri(uri: string): void {
  keysByUri.delete(uri);
  if (uri.startsWith('blob:')) URL.revokeObjectURL(uri);
}
