import axios, { AxiosError, type AxiosResponse } from 'axios';

import { api, REQUEST_TIMEOUT_MS } from '@/services/api';

// A file may take as long as it needs while it keeps arriving; it fails with the
// client's timeout (its "ECONNABORTED" error) once no byte has come for this long,
// before the reply's headers or between two chunks of its body.
export const SILENCE_LIMIT_MS = REQUEST_TIMEOUT_MS;

type FileBody = { blob: Blob; arraybuffer: ArrayBuffer };

/** A timer that goes off once `limitMs` pass without a `touch`. */
export function watchSilence(limitMs: number, onSilence: () => void) {
  let timer: ReturnType<typeof setTimeout> | null = setTimeout(onSilence, limitMs);
  return {
    touch() {
      if (timer === null) return;
      clearTimeout(timer);
      timer = setTimeout(onSilence, limitMs);
    },
    stop() {
      if (timer !== null) clearTimeout(timer);
      timer = null;
    },
  };
}

/**
 * GET of a file through the API client (bearer token, refresh), with no limit on
 * the whole transfer but the silence limit above. A caller's `signal` cancels it.
 */
export async function getFile<K extends keyof FileBody>(
  address: string,
  responseType: K,
  signal?: AbortSignal,
): Promise<FileBody[K]> {
  const stop = new AbortController();
  let silent = false;
  const watch = watchSilence(SILENCE_LIMIT_MS, () => {
    silent = true;
    stop.abort();
  });
  const cancel = () => stop.abort();
  if (signal?.aborted) cancel();
  signal?.addEventListener('abort', cancel);
  try {
    const reply: AxiosResponse<FileBody[K]> = await api.get(address, {
      responseType,
      signal: stop.signal,
      timeout: 0,
      onDownloadProgress: () => watch.touch(),
    });
    return reply.data;
  } catch (error) {
    if (!silent || signal?.aborted) throw error;
    const config = axios.isAxiosError(error) ? error.config : undefined;
    throw new AxiosError(`no data for ${SILENCE_LIMIT_MS} ms`, AxiosError.ECONNABORTED, config);
  } finally {
    watch.stop();
    signal?.removeEventListener('abort', cancel);
  }
}
