import axios, { AxiosError, CanceledError, type AxiosAdapter, type InternalAxiosRequestConfig } from 'axios';

import { api, apiError } from '@/services/api';
import { getFile, SILENCE_LIMIT_MS } from '@/services/fileTransfer';

// A fake server stream: chunks arrive at the given times (ms after the request), and
// the reply ends at `endAt`, or never when it is null (a stalled transfer).
type Stream = { chunksAt: number[]; endAt: number | null };
let stream: Stream;

const adapter: AxiosAdapter = (config: InternalAxiosRequestConfig) =>
  new Promise((resolve, reject) => {
    const timers = stream.chunksAt.map((at, index) =>
      setTimeout(() => config.onDownloadProgress?.({ loaded: index + 1, bytes: 1, lengthComputable: false }), at),
    );
    if (stream.endAt !== null) {
      timers.push(
        setTimeout(() => resolve({ status: 200, statusText: 'OK', data: 'file', headers: {}, config, request: {} }), stream.endAt),
      );
    }
    config.signal?.addEventListener?.('abort', () => {
      timers.forEach(clearTimeout);
      reject(new CanceledError(undefined, undefined, config));
    });
  });

const originalAdapter = api.defaults.adapter;
beforeAll(() => {
  api.defaults.adapter = adapter;
});
afterAll(() => {
  api.defaults.adapter = originalAdapter;
});
beforeEach(() => jest.useFakeTimers());
afterEach(() => jest.useRealTimers());

const every = (stepMs: number, untilMs: number) => Array.from({ length: Math.floor(untilMs / stepMs) }, (_, i) => (i + 1) * stepMs);

// Where the transfer stands after `ms`: still running, done, or failed with a text.
async function runFor(ms: number, signal?: AbortSignal) {
  let outcome = 'running';
  getFile('/media/files/big.zip', 'blob', signal).then(
    () => (outcome = 'done'),
    (error: unknown) => (outcome = `${axios.isAxiosError(error) ? error.code : 'other'}: ${apiError(error, 'fallback')}`),
  );
  await jest.advanceTimersByTimeAsync(ms);
  return outcome;
}

const TIMED_OUT = 'ECONNABORTED: زمان پاسخگویی سرور تمام شد.';

describe('getFile', () => {
  it.each<[string, Stream, number, string]>([
    ['a slow steady 20-second transfer succeeds', { chunksAt: every(1_000, 20_000), endAt: 20_000 }, 20_000, 'done'],
    ['chunks 14.9 s apart keep it alive', { chunksAt: [14_900, 29_800], endAt: 44_700 }, 44_700, 'done'],
    ['no byte at all: still waiting just before the limit', { chunksAt: [], endAt: null }, SILENCE_LIMIT_MS - 1, 'running'],
    ['no byte at all fails at the limit', { chunksAt: [], endAt: null }, SILENCE_LIMIT_MS, TIMED_OUT],
    ['silence after 5 s of data: still waiting at 19.9 s', { chunksAt: every(500, 5_000), endAt: null }, 19_999, 'running'],
    ['silence after 5 s of data fails 15 s after the last chunk', { chunksAt: every(500, 5_000), endAt: null }, 20_000, TIMED_OUT],
  ])('%s', async (_name, given, ms, expected) => {
    stream = given;
    expect(await runFor(ms)).toBe(expected);
  });

  it("a caller's cancellation stays a cancellation", async () => {
    stream = { chunksAt: [], endAt: null };
    const controller = new AbortController();
    setTimeout(() => controller.abort(), 1_000);
    expect(await runFor(SILENCE_LIMIT_MS + 1, controller.signal)).toBe('ERR_CANCELED: ارتباط با سرور برقرار نشد.');
  });

  it('keeps no timer once the transfer is over', async () => {
    stream = { chunksAt: [100], endAt: 200 };
    expect(await runFor(200)).toBe('done');
    expect(jest.getTimerCount()).toBe(0);
  });
});

