import { apiError, serverErrorText } from '@/services/api';

// `apiError` for screens that have nothing to do with accounts: a server text that
// `apiError` would turn into a sign-in sentence (a 404 "Not found." becoming "no
// account with this number") gives the screen's own fallback instead.
export function plainApiError(error: unknown, fallback: string): string {
  const text = apiError(error, fallback);
  const raw = serverErrorText(error);
  return raw !== null && text !== raw ? fallback : text;
}
