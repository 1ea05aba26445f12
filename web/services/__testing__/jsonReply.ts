import { api } from '@/services/api';

/** Runs `call` with every request of `api` answered 200 with `body`, as if parsed from JSON. */
export async function withJsonReply<T>(body: unknown, call: () => Promise<T>): Promise<T> {
  const saved = api.defaults.adapter;
  api.defaults.adapter = async (config) => ({ status: 200, statusText: '', data: body, headers: {}, config, request: {} });
  try {
    return await call();
  } finally {
    api.defaults.adapter = saved;
  }
}
