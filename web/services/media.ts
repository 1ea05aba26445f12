import { env } from '@/services/env';

const PASS_THROUGH = /^(https?:|data:|blob:|file:|content:)/i;

export function apiOrigin(apiUrl: string = env.apiUrl): string | null {
  const match = /^(https?:\/\/[^/]+)/i.exec(apiUrl);
  return match ? match[1] : null;
}

// Media paths in replies are either absolute already or relative to the API host.
// Anything that is not a non-empty text (an object or a number from an odd reply) is no address.
export function resolveMediaUrl(path: unknown, apiUrl: string = env.apiUrl): string | undefined {
  if (typeof path !== 'string' || !path) return undefined;
  if (PASS_THROUGH.test(path)) return path;
  const origin = apiOrigin(apiUrl);
  if (!origin) return path;
  return path.startsWith('/') ? `${origin}${path}` : `${origin}/${path}`;
}
