import { AxiosError, type AxiosAdapter, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios';

import { api } from '@/services/api';

// The replies a send may meet, as the wire carries them: axios parses the body itself, as for
// every real request. Some are what a filtering page, a captive portal or a broken proxy
// answers in place of the server; the others are the many ways a server says "done".
// `acknowledges`: a write whose reply is not read takes it as a success. Only a page, or a
// body sent as JSON that does not parse, is no answer at all; a status outside 2xx fails.
export const REPLY_KINDS = {
  'html 200': { status: 200, body: '<html>blocked</html>', type: 'text/html', acknowledges: false },
  'xhtml 200': { status: 200, body: '<html xmlns="http://www.w3.org/1999/xhtml"/>', type: 'application/xhtml+xml', acknowledges: false },
  'cut json 200': { status: 200, body: '{"id":7,"title":"x', type: 'application/json', acknowledges: false },
  'wrong shape 200': { status: 200, body: '[1,2]', type: 'application/json', acknowledges: true },
  'null 200': { status: 200, body: 'null', type: 'application/json', acknowledges: true },
  'true 200': { status: 200, body: 'true', type: 'application/json', acknowledges: true },
  'json text 200': { status: 200, body: '"ok"', type: 'application/json', acknowledges: true },
  'plain text 200': { status: 200, body: 'ok', type: 'text/plain', acknowledges: true },
  'empty record 200': { status: 200, body: '{}', type: 'application/json', acknowledges: true },
  'empty 200': { status: 200, body: '', type: 'application/json', acknowledges: true },
  'empty 201': { status: 201, body: '', type: '', acknowledges: true },
  'empty 204': { status: 204, body: '', type: '', acknowledges: true },
  'html 500': { status: 500, body: '<html>error</html>', type: 'text/html', acknowledges: false },
  network: { status: 0, body: '', type: '', acknowledges: false },
} as const;

export type ReplyKind = keyof typeof REPLY_KINDS;
export const REPLY_KIND_NAMES = Object.keys(REPLY_KINDS) as ReplyKind[];

export function replyKindAdapter(kind: ReplyKind, sent: string[] = []): AxiosAdapter {
  return async (config) => {
    sent.push(`${String(config.method).toUpperCase()} ${config.url}`);
    const { status, body, type } = REPLY_KINDS[kind];
    if (status === 0) throw new AxiosError('Network Error', AxiosError.ERR_NETWORK, config as InternalAxiosRequestConfig, {});
    const response: AxiosResponse = { status, statusText: '', data: body, headers: { 'content-type': type }, config, request: {} };
    if (status < 300) return response;
    throw new AxiosError('failed', AxiosError.ERR_BAD_RESPONSE, config as InternalAxiosRequestConfig, {}, response);
  };
}

type Outcome<T> = { ok: true; value: T } | { ok: false; error: unknown };

/** What `promise` came to: its value, or what it threw. */
export async function settled<T>(promise: Promise<T>): Promise<Outcome<T>> {
  try {
    return { ok: true, value: await promise };
  } catch (error) {
    return { ok: false, error };
  }
}

async function withAdapter<T>(adapter: AxiosAdapter, call: () => Promise<T>): Promise<T> {
  const saved = api.defaults.adapter;
  api.defaults.adapter = adapter;
  try {
    return await call();
  } finally {
    api.defaults.adapter = saved;
  }
}

/** Runs `call` with every request of `api` answered by `kind`; gives what it returned or threw. */
export function callWithReply<T>(kind: ReplyKind, call: () => Promise<T>): Promise<Outcome<T>> {
  return settled(withAdapter(replyKindAdapter(kind), call));
}

/** Runs `call` with every request of `api` answered `status` with `body` as JSON on the wire. */
export function withJsonReply<T>(body: unknown, call: () => Promise<T>, status = 200): Promise<T> {
  return withAdapter(
    async (config) => ({ status, statusText: '', data: JSON.stringify(body), headers: { 'content-type': 'application/json' }, config, request: {} }),
    call,
  );
}
