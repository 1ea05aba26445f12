// Helpers for the sample backend's test-only control routes. Every spec that
// talks to the backend calls resetBackend() first.
import { request as playwrightRequest, type APIRequestContext } from '@playwright/test';

import { BACKEND_URL } from './ports';

export const BACKEND_ORIGIN = BACKEND_URL;
export const API_ROOT = `${BACKEND_ORIGIN}/api`;

export const SEEDED_USER = {
  phone: '09121111111',
  password: 'Passw0rd!',
  firstName: 'سارا',
  lastName: 'محمدی',
} as const;

export type LoggedRequest = {
  method: string;
  path: string;
  query: string;
  headers: Record<string, string | string[] | undefined>;
  body: unknown;
  status: number;
  at: string | number;
};

export type Fault = {
  method?: string;
  path: string;
  delayMs?: number;
  status?: number;
  body?: unknown;
  // The type of a text `body` (text/plain when left out), e.g. a proxy's "text/html" page.
  contentType?: string;
  drop?: boolean;
  times?: number;
  // Body faults, on the reply as the route serves it: pace it, hold it silent after so many
  // bytes, or cut it there and stay gone.
  bytesPerSecond?: number;
  stallAfterBytes?: number;
  cutAfterBytes?: number;
  // The route does its work and its reply goes without a body, with `status` when given.
  emptyBody?: boolean;
};

// What a filtering page or a captive portal answers in the server's place: a success status
// with a page that is not JSON, for the next `times` matching requests.
export const PROXY_PAGE = '<html>blocked</html>';
export function proxyPageFault(method: string, path: string, times = 1): Fault {
  return { method, path, status: 200, body: PROXY_PAGE, contentType: 'text/html', times };
}

export type BackendConfig = {
  accessTokenTtlSeconds?: number;
  appBannerCount?: number;
  // Session files go gzip-compressed, announced by their compressed length.
  compressMediaBody?: boolean;
};

let shared: APIRequestContext | null = null;

async function client(): Promise<APIRequestContext> {
  if (!shared) shared = await playwrightRequest.newContext({ baseURL: BACKEND_ORIGIN });
  return shared;
}

async function call(method: 'GET' | 'POST' | 'DELETE', path: string, data?: unknown): Promise<unknown> {
  const ctx = await client();
  const response = await ctx.fetch(`/__test__/${path}`, {
    method,
    data: data === undefined ? undefined : data,
  });
  if (!response.ok()) {
    throw new Error(`${method} /__test__/${path} answered ${response.status()}: ${await response.text()}`);
  }
  const text = await response.text();
  return text ? JSON.parse(text) : null;
}

export async function resetBackend(): Promise<void> {
  await call('POST', 'reset', {});
}

export async function getOtp(phone: string): Promise<string> {
  const reply = (await call('GET', `otp?phone=${encodeURIComponent(phone)}`)) as { code: string };
  return reply.code;
}

export async function getRequests(filter?: { method?: string; path?: string | RegExp }): Promise<LoggedRequest[]> {
  const all = (await call('GET', 'requests')) as LoggedRequest[];
  return all.filter((entry) => {
    if (filter?.method && entry.method.toUpperCase() !== filter.method.toUpperCase()) return false;
    if (filter?.path instanceof RegExp) return filter.path.test(entry.path);
    if (typeof filter?.path === 'string') return entry.path === filter.path;
    return true;
  });
}

export async function clearRequests(): Promise<void> {
  await call('DELETE', 'requests');
}

export async function addFault(fault: Fault): Promise<void> {
  await call('POST', 'faults', fault);
}

// The next matching request is answered as a filtering page or captive portal would: a 200 HTML page.
export async function proxyPageOnce(method: string, path: string): Promise<void> {
  await addFault(proxyPageFault(method, path));
}

// The server does the next matching request's work and answers it with `status` and no body.
export async function bodilessReplyOnce(method: string, path: string, status: number): Promise<void> {
  await addFault({ method, path, status, emptyBody: true, times: 1 });
}

export async function clearFaults(): Promise<void> {
  await call('DELETE', 'faults');
}

export async function setBackendConfig(config: BackendConfig): Promise<void> {
  await call('POST', 'config', config);
}

export async function expireAccessTokens(): Promise<void> {
  await call('POST', 'expire-access-tokens', {});
}

// Header lookup that ignores the letter case the log happened to keep.
export function headerOf(entry: LoggedRequest, name: string): string | undefined {
  const wanted = name.toLowerCase();
  for (const [key, value] of Object.entries(entry.headers ?? {})) {
    if (key.toLowerCase() === wanted) return Array.isArray(value) ? value.join(', ') : value;
  }
  return undefined;
}

// Sign the seeded (or any) account in through the API and return its tokens
// and user, for tests that seed the page's storage instead of using the UI.
export async function signInThroughApi(
  phone: string = SEEDED_USER.phone,
  password: string = SEEDED_USER.password,
): Promise<{ access: string; refresh: string; user: Record<string, unknown> }> {
  const ctx = await client();
  const response = await ctx.post('/api/auth/token/', { data: { phone, password } });
  if (!response.ok()) throw new Error(`sign-in answered ${response.status()}: ${await response.text()}`);
  return response.json();
}

// Odd data: every GET under /api/ answers odd shapes (variant 0 or 1) until reset or null.
export async function setOddData(variant: 0 | 1 | null): Promise<void> {
  await call('POST', 'odd-data', { variant });
}
