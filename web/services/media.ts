import { env } from '@/services/env';

const PASS_THROUGH = /^(https?:|data:|blob:|file:|content:)/i;

export function apiOrigin(apiUrl: string = env.apiUrl): string | null {
  const match = /^(https?:\/\/[^/]+)/i.exec(apiUrl);
  return match ? match[1] : null;
}

// Media paths in replies are either absolute already or relative to the API host.
export function resolveMediaUrl(path: string | null | undefined, apiUrl: string = env.apiUrl): string | undefined {
  if (!path) return undefined;
  if (PASS_THROUGH.test(path)) return path;
  const origin = apiOrigin(apiUrl);
  if (!origin) return path;
  return path.startsWith('/') ? `${origin}${path}` : `${origin}/${path}`;
}
