import axios, { AxiosError, type AxiosInstance, type InternalAxiosRequestConfig } from 'axios';

import { env } from '@/services/env';
import { contentTypeOf } from '@/services/mediaTypes';
import { encodeQueryPart } from '@/services/queryString';
import { isUnexpectedReply, readReplyBody } from '@/services/replyShapes';
import {
  clearTokens,
  getAccessToken,
  getRefreshToken,
  getSessionGeneration,
  saveTokens,
} from '@/services/tokenStore';

export const REQUEST_TIMEOUT_MS = 15_000;

export const DEFAULT_ERROR_TEXT = 'ارتباط با سرور برقرار نشد.';
const DUPLICATE_TEXT = 'این شماره موبایل قبلاً ثبت شده است. لطفاً وارد شوید.';
const BAD_CREDENTIALS_TEXT = 'شماره موبایل یا رمز عبور صحیح نیست.';
const NO_ACCOUNT_TEXT = 'حسابی با این شماره موبایل پیدا نشد.';
const TIMEOUT_TEXT = 'زمان پاسخگویی سرور تمام شد.';
const REFRESH_FAILED = 'TOKEN_REFRESH_FAILED';

declare module 'axios' {
  interface AxiosRequestConfig {
    // A 401 to this request ends nothing and is not refreshed (the sign-out request).
    skipSessionRecovery?: boolean;
  }
}

type RetriableConfig = InternalAxiosRequestConfig & { _retry?: boolean; _generation?: number; _sentToken?: string | null };

// ---- query parameters -------------------------------------------------------

// Undefined members are left out, null goes as an empty value, flags as text.
export function serializeParams(params: Record<string, unknown> | undefined | null): string {
  if (!params) return '';
  const parts: string[] = [];
  for (const [key, value] of Object.entries(params)) {
    if (value === undefined) continue;
    const text = value === null ? '' : String(value);
    parts.push(`${encodeQueryPart(key)}=${encodeQueryPart(text)}`);
  }
  return parts.join('&');
}

// ---- origin check -------------------------------------------------------------

const ABSOLUTE_URL = /^([a-z][a-z\d+\-.]*:)?\/\//i;

function originOf(url: string, base?: string): string | null {
  try {
    return new URL(url, base).origin;
  } catch {
    return null;
  }
}

// The bearer token is only ever sent to the API's own origin; an absolute
// address on another host (a CDN, a gateway) gets no credentials.
export function targetsApiOrigin(url: string | undefined, apiUrl: string = env.apiUrl): boolean {
  if (!url || !ABSOLUTE_URL.test(url)) return true;
  const apiOrigin = originOf(apiUrl);
  return apiOrigin !== null && originOf(url, apiUrl) === apiOrigin;
}

// ---- auth-invalidated listeners ----------------------------------------------

const authInvalidatedListeners = new Set<() => void>();

export function subscribeAuthInvalidated(listener: () => void): () => void {
  authInvalidatedListeners.add(listener);
  return () => {
    authInvalidatedListeners.delete(listener);
  };
}

function notifyAuthInvalidated(): void {
  for (const listener of [...authInvalidatedListeners]) {
    try {
      listener();
    } catch {
      // One failing listener must not keep the others from hearing about it.
    }
  }
}

async function giveUpSession(): Promise<void> {
  await clearTokens();
  notifyAuthInvalidated();
}

// Requests failing together must end one session once: whoever finds the
// session still current (nothing cleared since `generation`) gives it up.
async function giveUpSessionOnce(generation: number): Promise<void> {
  if (!(await getAccessToken())) return;
  if (generation !== getSessionGeneration()) return;
  await giveUpSession();
}

// ---- client -------------------------------------------------------------------

export const api: AxiosInstance = axios.create({
  baseURL: env.apiUrl,
  timeout: REQUEST_TIMEOUT_MS,
  headers: { Accept: 'application/json', 'Accept-Language': 'fa' },
  paramsSerializer: { serialize: (params) => serializeParams(params as Record<string, unknown>) },
  transformResponse: [readReplyBody],
});

api.interceptors.request.use(async (config) => {
  // The session this request belongs to; its outcome counts only while it lasts.
  const retriable = config as RetriableConfig;
  if (retriable._generation === undefined) retriable._generation = getSessionGeneration();
  const token = await getAccessToken();
  retriable._sentToken = token;
  if (token && targetsApiOrigin(config.url)) {
    config.headers.set('Authorization', `Bearer ${token}`);
  }
  if (config.data === undefined || config.data === null) {
    // `false` keeps axios from adding its form type to a body-less post.
    config.headers.set('Content-Type', false);
  } else if (typeof FormData !== 'undefined' && config.data instanceof FormData) {
    // Let the page write the multipart type with its boundary.
    config.headers.delete('Content-Type');
  }
  return config;
});

let pendingRefresh: Promise<string> | null = null;

async function runRefresh(trigger: AxiosError, generation: number): Promise<string> {
  const refresh = await getRefreshToken();
  if (!refresh) {
    await giveUpSessionOnce(generation);
    throw trigger;
  }
  let reply;
  try {
    // Sent outside `api` so that it is never itself refreshed or replayed.
    reply = await axios.post<{ access: string; refresh?: string }>(
      `${env.apiUrl}/auth/token/refresh/`,
      { refresh },
      { timeout: REQUEST_TIMEOUT_MS },
    );
  } catch (error) {
    // A sign-out that happened meanwhile already ended the session.
    if (generation === getSessionGeneration()) await giveUpSession();
    throw error;
  }
  // Signing out wins over a refresh that was still in flight.
  if (generation !== getSessionGeneration()) throw trigger;
  const data: unknown = reply.data;
  const access = data && typeof data === 'object' ? (data as { access?: unknown }).access : undefined;
  const rotated = data && typeof data === 'object' ? (data as { refresh?: unknown }).refresh : undefined;
  try {
    // A reply without an access token is a failed refresh; its body (which may
    // hold the refresh token) must never reach an error text.
    if (typeof access !== 'string' || !access) throw new Error(REFRESH_FAILED);
    await saveTokens({ access, refresh: typeof rotated === 'string' && rotated ? rotated : refresh });
  } catch (error) {
    if (generation === getSessionGeneration()) await giveUpSession();
    throw error;
  }
  return access;
}

function refreshAccessToken(trigger: AxiosError, generation: number): Promise<string> {
  if (!pendingRefresh) {
    // Chained so that waiters resume only after the slot is empty again.
    pendingRefresh = runRefresh(trigger, generation).finally(() => {
      pendingRefresh = null;
    });
  }
  return pendingRefresh;
}

api.interceptors.response.use(undefined, async (error: unknown) => {
  if (!axios.isAxiosError(error)) throw error;
  const config = error.config as RetriableConfig | undefined;
  if (!config || error.response?.status !== 401) throw error;
  // Another host's 401 says nothing about our session: no token went there.
  if (!targetsApiOrigin(config.url)) throw error;
  if (config.skipSessionRecovery) throw error;
  // A late 401 of an earlier session (signed out, or another user signed in
  // since) says nothing about the current one.
  const generation = config._generation ?? getSessionGeneration();
  if (generation !== getSessionGeneration()) throw error;
  // Refused for a token that a refresh has replaced meanwhile: replay with the
  // new one instead of refreshing again.
  if (!config._retry && config._sentToken) {
    const current = await getAccessToken();
    if (current && current !== config._sentToken && generation === getSessionGeneration()) {
      config._retry = true;
      return api.request(config);
    }
  }
  if (config._retry) {
    await giveUpSessionOnce(generation);
    throw error;
  }
  config._retry = true;
  const token = await refreshAccessToken(error, generation);
  config.headers.set('Authorization', `Bearer ${token}`);
  return api.request(config);
});

// ---- error texts ----------------------------------------------------------------

// Members that may echo credentials back; their texts are never shown.
function isCredentialMember(name: string): boolean {
  const lower = name.toLowerCase();
  return lower === 'access' || lower === 'refresh' || lower.includes('token');
}

export function firstErrorText(body: unknown): string | null {
  if (typeof body === 'string') return body.length > 0 ? body : null;
  if (Array.isArray(body)) {
    for (const item of body) {
      const text = firstErrorText(item);
      if (text) return text;
    }
    return null;
  }
  if (body && typeof body === 'object') {
    // Object key order already puts array-index names first, ascending.
    for (const key of Object.keys(body)) {
      if (isCredentialMember(key)) continue;
      const text = firstErrorText((body as Record<string, unknown>)[key]);
      if (text) return text;
    }
  }
  return null;
}

// A proxy's or server's error page is markup, not a message: it has no text to show.
function isMarkupReply(contentType: unknown, body: unknown): boolean {
  if (typeof contentType === 'string' && contentType.toLowerCase().includes('text/html')) return true;
  return typeof body === 'string' && body.trimStart().startsWith('<');
}

function replyErrorText(response: { data: unknown; headers?: unknown }): string | null {
  if (isMarkupReply(contentTypeOf(response.headers), response.data)) return null;
  return firstErrorText(response.data);
}

// The server's own text in a failed reply, as `apiError` finds it: none for markup.
export function serverErrorText(error: unknown): string | null {
  if (!axios.isAxiosError(error) || !error.response || isUnexpectedReply(error)) return null;
  return replyErrorText(error.response);
}

export function apiError(error: unknown, fallback: string = DEFAULT_ERROR_TEXT): string {
  if (!axios.isAxiosError(error)) return fallback;
  // A reply that is not the JSON asked for holds no message; its success status says nothing.
  if (isUnexpectedReply(error)) return fallback;
  const response = error.response;
  const text = response ? replyErrorText(response) : null;
  if (text) {
    const lower = text.toLowerCase();
    if (['already exists', 'unique', 'already registered', 'duplicate'].some((word) => lower.includes(word))) {
      return DUPLICATE_TEXT;
    }
    if (lower.includes('invalid') && lower.includes('credentials')) return BAD_CREDENTIALS_TEXT;
    if (lower.includes('not found') || lower.includes('does not exist')) return NO_ACCOUNT_TEXT;
    return text;
  }
  if (error.code === 'ECONNABORTED') return TIMEOUT_TEXT;
  if (response) return `${fallback} (خطای ${response.status})`;
  return DEFAULT_ERROR_TEXT;
}
