import { AxiosError, type AxiosAdapter, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios';

import { api } from '@/services/api';

// What a filtering page, a captive portal or a broken proxy answers in place of the server,
// as the wire carries it: axios parses the body itself, as for every real request.
export const REPLY_KINDS = {
  'html 200': { status: 200, body: '<html>blocked</html>', type: 'text/html' },
  'cut json 200': { status: 200, body: '{"id":7,"title":"x', type: 'application/json' },
  'wrong shape 200': { status: 200, body: '[1,2]', type: 'application/json' },
  'null 200': { status: 200, body: 'null', type: 'application/json' },
  'empty 200': { status: 200, body: '', type: 'application/json' },
  'empty 204': { status: 204, body: '', type: '' },
  'html 500': { status: 500, body: '<html>error</html>', type: 'text/html' },
  network: { status: 0, body: '', type: '' },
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

/** Runs `call` with every request of `api` answered by `kind`; gives what it returned or threw. */
export async function callWithReply<T>(kind: ReplyKind, call: () => Promise<T>): Promise<{ ok: true; value: T } | { ok: false; error: unknown }> {
  const saved = api.defaults.adapter;
  api.defaults.adapter = replyKindAdapter(kind);
  try {
    return { ok: true, value: await call() };
  } catch (error) {
    return { ok: false, error };
  } finally {
    api.defaults.adapter = saved;
  }
}
