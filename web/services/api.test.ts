import axios, { AxiosError, type AxiosAdapter, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios';

import { api, apiError, DEFAULT_ERROR_TEXT, serializeParams, subscribeAuthInvalidated } from '@/services/api';
import { logout } from '@/services/auth';
import { env } from '@/services/env';
import { clearTokens, saveSignInTokens } from '@/services/tokenStore';

type Handler = (config: InternalAxiosRequestConfig) => { status: number; data?: unknown } | Promise<{ status: number; data?: unknown }>;

// Snapshots: a replay reuses and changes its first attempt's configuration.
const seen: InternalAxiosRequestConfig[] = [];
let handler: Handler = () => ({ status: 200, data: {} });

const adapter: AxiosAdapter = async (config) => {
  seen.push({ ...config, headers: config.headers.concat() });
  const { status, data } = await handler(config);
  const response: AxiosResponse = { status, statusText: String(status), data, headers: {}, config, request: {} };
  if (status >= 200 && status < 300) return response;
  throw new AxiosError(`Request failed with status code ${status}`, AxiosError.ERR_BAD_REQUEST, config, {}, response);
};

const originalApiAdapter = api.defaults.adapter;
const originalAxiosAdapter = axios.defaults.adapter;

beforeAll(() => {
  api.defaults.adapter = adapter;
  axios.defaults.adapter = adapter;
});

afterAll(() => {
  api.defaults.adapter = originalApiAdapter;
  axios.defaults.adapter = originalAxiosAdapter;
});

beforeEach(() => {
  seen.length = 0;
  localStorage.clear();
});

const auth = (config: InternalAxiosRequestConfig) => config.headers.get('Authorization');
const isRefresh = (config: InternalAxiosRequestConfig) => String(config.url).endsWith('/auth/token/refresh/');
const tick = () => new Promise((resolve) => setTimeout(resolve, 5));

function storeTokens(access?: string, refresh?: string) {
  if (access) localStorage.setItem('quorvane.access', access);
  if (refresh) localStorage.setItem('quorvane.refresh', refresh);
  localStorage.setItem('quorvane.user', JSON.stringify({ id: 1 }));
}

function listen() {
  const listener = jest.fn();
  const unsubscribe = subscribeAuthInvalidated(listener);
  return { listener, unsubscribe };
}

describe('request headers', () => {
  it('sends the fixed headers, a JSON type only with a body, and the bearer only to the API origin', async () => {
    storeTokens('tok', 'ref');
    await api.get('/courses/', { params: { q: 'a b:c$d,e/f', none: undefined, empty: null, flag: false } });
    await api.post('/auth/start/', { phone: '09121111111' });
    await api.post('/cart/clear/');
    await api.get('https://cdn.example.com/file.pdf');
    await api.get('//cdn.example.com/other.pdf');
    await api.get(`${env.apiUrl}/auth/profile/`);

    const [get, postWithBody, postWithout, foreign, protocolRelative, absoluteOwn] = seen;
    expect(get.headers.get('Accept')).toBe('application/json');
    expect(get.headers.get('Accept-Language')).toBe('fa');
    expect(get.timeout).toBe(15_000);
    expect(auth(get)).toBe('Bearer tok');
    expect(get.headers.get('Content-Type')).toBeFalsy();
    expect(axios.getUri(get)).toBe(`${env.apiUrl}/courses/?q=a+b:c$d,e%2Ff&empty=&flag=false`);
    expect(postWithBody.headers.get('Content-Type')).toBe('application/json');
    expect(postWithout.headers.get('Content-Type')).toBeFalsy();
    expect(auth(foreign)).toBeUndefined();
    expect(auth(protocolRelative)).toBeUndefined();
    expect(auth(absoluteOwn)).toBe('Bearer tok');
  });

  it('serializes query parameters as the backend expects', () => {
    expect(serializeParams({ a: 1, b: true, c: null, d: undefined, 'k y': 'x&y=z' })).toBe('a=1&b=true&c=&k+y=x%26y%3Dz');
  });
});

describe('token refresh', () => {
  it('runs one refresh for requests failing together and replays each once with the new token', async () => {
    storeTokens('old', 'ref-1');
    handler = async (config) => {
      if (isRefresh(config)) {
        await tick();
        // No `refresh` member in the reply: the old refresh token stays.
        return { status: 200, data: { access: 'new' } };
      }
      return auth(config) === 'Bearer new' ? { status: 200, data: { url: config.url } } : { status: 401, data: {} };
    };
    const { listener, unsubscribe } = listen();
    const replies = await Promise.all(['/a/', '/b/', '/c/'].map((path) => api.get(path)));
    unsubscribe();

    expect(replies.map((reply) => reply.data.url)).toEqual(['/a/', '/b/', '/c/']);
    const refreshes = seen.filter(isRefresh);
    expect(refreshes).toHaveLength(1);
    expect(JSON.parse(refreshes[0].data)).toEqual({ refresh: 'ref-1' });
    expect(refreshes[0].timeout).toBe(15_000);
    expect(auth(refreshes[0])).toBeUndefined();
    expect(refreshes[0].headers.get('Accept-Language')).toBeUndefined();
    const replays = seen.filter((config) => !isRefresh(config) && auth(config) === 'Bearer new');
    expect(replays.map((config) => config.url).sort()).toEqual(['/a/', '/b/', '/c/']);
    expect(localStorage.getItem('quorvane.access')).toBe('new');
    expect(localStorage.getItem('quorvane.refresh')).toBe('ref-1');
    expect(listener).not.toHaveBeenCalled();
  });

  const giveUpCases: Array<{ name: string; access: string; refresh?: string; handler: Handler; refreshes: number; status: number }> = [
    {
      name: 'a replay answered 401 again',
      access: 'old',
      refresh: 'ref',
      handler: (config) => (isRefresh(config) ? { status: 200, data: { access: 'new', refresh: 'ref-2' } } : { status: 401, data: { detail: 'replay' } }),
      refreshes: 1,
      status: 401,
    },
    {
      name: 'no refresh token stored',
      access: 'old',
      handler: () => ({ status: 401, data: {} }),
      refreshes: 0,
      status: 401,
    },
    {
      name: 'a refused refresh',
      access: 'old',
      refresh: 'ref',
      handler: async (config) => {
        if (!isRefresh(config)) return { status: 401, data: {} };
        await tick();
        return { status: 400, data: { detail: 'token_not_valid' } };
      },
      refreshes: 1,
      status: 400,
    },
  ];

  it.each(giveUpCases)('gives the session up exactly once after $name', async (testCase) => {
    storeTokens(testCase.access, testCase.refresh);
    handler = testCase.handler;
    const { listener, unsubscribe } = listen();
    const results = await Promise.allSettled([api.get('/one/'), api.get('/two/')]);
    unsubscribe();

    for (const result of results) {
      expect(result.status).toBe('rejected');
      expect(((result as PromiseRejectedResult).reason as AxiosError).response?.status).toBe(testCase.status);
    }
    expect(listener).toHaveBeenCalledTimes(1);
    expect(seen.filter(isRefresh)).toHaveLength(testCase.refreshes);
    expect(seen.filter((config) => !isRefresh(config)).length).toBeLessThanOrEqual(4);
    expect(localStorage.getItem('quorvane.access')).toBeNull();
    expect(localStorage.getItem('quorvane.refresh')).toBeNull();
    expect(localStorage.getItem('quorvane.user')).toBeNull();
  });

  it('replays a request refused after the refresh already ran with the new token, without refreshing again', async () => {
    storeTokens('old', 'ref');
    let answerLate: () => void = () => undefined;
    handler = (config) => {
      if (isRefresh(config)) return { status: 200, data: { access: 'new' } };
      if (auth(config) === 'Bearer new') return { status: 200, data: { ok: true } };
      if (String(config.url) === '/late/') {
        return new Promise((resolve) => {
          answerLate = () => resolve({ status: 401, data: {} });
        });
      }
      return { status: 401, data: {} };
    };
    const late = api.get('/late/');
    await tick();
    await expect(api.get('/early/')).resolves.toMatchObject({ data: { ok: true } });
    answerLate();
    await expect(late).resolves.toMatchObject({ data: { ok: true } });
    expect(seen.filter(isRefresh)).toHaveLength(1);
    expect(auth(seen[seen.length - 1])).toBe('Bearer new');
  });

  it('leaves a signed-out client alone on 401 and never refreshes a 403 or another host', async () => {
    handler = () => ({ status: 401, data: { detail: 'No active account found with the given credentials' } });
    const { listener, unsubscribe } = listen();
    await expect(api.post('/auth/token/', { phone: 'x', password: 'y' })).rejects.toMatchObject({ response: { status: 401 } });

    storeTokens('tok', 'ref');
    await expect(api.get('https://cdn.example.com/x')).rejects.toMatchObject({ response: { status: 401 } });
    handler = () => ({ status: 403, data: {} });
    await expect(api.get('/private/')).rejects.toMatchObject({ response: { status: 403 } });
    unsubscribe();

    expect(seen.filter(isRefresh)).toHaveLength(0);
    expect(listener).not.toHaveBeenCalled();
    expect(localStorage.getItem('quorvane.access')).toBe('tok');
  });

  it('does not write tokens back when the user signed out while the refresh ran', async () => {
    storeTokens('old', 'ref');
    let releaseRefresh: () => void = () => undefined;
    handler = (config) => {
      if (!isRefresh(config)) return { status: 401, data: {} };
      return new Promise((resolve) => {
        releaseRefresh = () => resolve({ status: 200, data: { access: 'new', refresh: 'ref-2' } });
      });
    };
    const { listener, unsubscribe } = listen();
    const pending = api.get('/slow/');
    await tick();
    await clearTokens();
    releaseRefresh();
    await expect(pending).rejects.toMatchObject({ response: { status: 401 } });
    unsubscribe();

    expect(localStorage.getItem('quorvane.access')).toBeNull();
    expect(localStorage.getItem('quorvane.refresh')).toBeNull();
    expect(listener).not.toHaveBeenCalled();
    expect(seen.filter((config) => !isRefresh(config))).toHaveLength(1);
  });
});

describe('session generations', () => {
  it('a late 401 of the previous account neither refreshes nor signs out the account signed in since', async () => {
    storeTokens('tok-a', 'ref-a');
    let answerA: () => void = () => undefined;
    handler = (config) =>
      auth(config) === 'Bearer tok-a'
        ? new Promise((resolve) => {
            answerA = () => resolve({ status: 401, data: {} });
          })
        : { status: 200, data: {} };
    const { listener, unsubscribe } = listen();
    const lateA = api.get('/auth/profile/');
    await tick();
    await clearTokens();
    await saveSignInTokens({ access: 'tok-b', refresh: 'ref-b' });
    answerA();
    await expect(lateA).rejects.toMatchObject({ response: { status: 401 } });
    unsubscribe();

    expect(seen.filter(isRefresh)).toHaveLength(0);
    expect(listener).not.toHaveBeenCalled();
    expect(localStorage.getItem('quorvane.access')).toBe('tok-b');
  });

  it('a new sign-in over a stored session also makes earlier requests moot', async () => {
    storeTokens('tok-a', 'ref-a');
    let answer: () => void = () => undefined;
    handler = () =>
      new Promise((resolve) => {
        answer = () => resolve({ status: 401, data: {} });
      });
    const pending = api.get('/courses/mine/');
    await tick();
    await saveSignInTokens({ access: 'tok-b', refresh: 'ref-b' });
    answer();
    await expect(pending).rejects.toMatchObject({ response: { status: 401 } });
    expect(seen.filter(isRefresh)).toHaveLength(0);
    expect(localStorage.getItem('quorvane.refresh')).toBe('ref-b');
  });

  it('never refreshes or replays the sign-out request, and its late 401 ends nothing', async () => {
    storeTokens('tok-a', 'ref-a');
    let answer: () => void = () => undefined;
    handler = (config) =>
      String(config.url) === '/auth/logout/'
        ? new Promise((resolve) => {
            answer = () => resolve({ status: 401, data: {} });
          })
        : { status: 401, data: {} };
    const { listener, unsubscribe } = listen();
    await logout();
    await tick();
    await saveSignInTokens({ access: 'tok-b', refresh: 'ref-b' });
    answer();
    await tick();
    unsubscribe();
    expect(seen.map((config) => String(config.url))).toEqual(['/auth/logout/']);
    expect(listener).not.toHaveBeenCalled();
    expect(localStorage.getItem('quorvane.access')).toBe('tok-b');
  });

  it.each([
    ['no access token', { detail: 'secret-refresh', refresh: 'secret-refresh' }],
    ['an empty access token', { access: '', refresh: 'secret-refresh' }],
    ['a proxy page', '<html>proxy error secret-refresh</html>'],
    ['cut JSON', '{"access":"secret-refresh","refr'],
  ])('a refresh reply with %s is a failed refresh, told without any of its body', async (_name, body) => {
    storeTokens('old', 'secret-refresh');
    handler = (config) => (isRefresh(config) ? { status: 200, data: body } : { status: 401, data: {} });
    const { listener, unsubscribe } = listen();
    const failure = await api.get('/private/').catch((error: unknown) => error);
    unsubscribe();
    expect(apiError(failure)).toBe(DEFAULT_ERROR_TEXT);
    expect(JSON.stringify(failure, Object.getOwnPropertyNames(failure))).not.toContain('secret-refresh');
    expect(localStorage.getItem('quorvane.access')).toBeNull();
    expect(localStorage.getItem('quorvane.refresh')).toBeNull();
    expect(listener).toHaveBeenCalledTimes(1);
    expect(seen.filter((config) => !isRefresh(config))).toHaveLength(1);
  });
});

describe('apiError', () => {
  const fallback = 'ذخیره پروفایل انجام نشد.';
  const withReply = (status: number, data: unknown, headers: Record<string, string> = {}) =>
    new AxiosError('failed', AxiosError.ERR_BAD_REQUEST, undefined, {}, {
      status,
      statusText: '',
      data,
      headers,
      config: {} as InternalAxiosRequestConfig,
    });

  it.each([
    ['a field array with "Already Exists"', withReply(400, { phone: ['User with this phone ALREADY EXISTS.'] }), 'این شماره موبایل قبلاً ثبت شده است. لطفاً وارد شوید.'],
    ['a detail with invalid credentials', withReply(401, { detail: 'Invalid Credentials given' }), 'شماره موبایل یا رمز عبور صحیح نیست.'],
    ['a detail with not found', withReply(404, { detail: 'User Not Found' }), 'حسابی با این شماره موبایل پیدا نشد.'],
    ['a detail with does not exist', withReply(400, { detail: 'account does not exist' }), 'حسابی با این شماره موبایل پیدا نشد.'],
    ['a Persian detail', withReply(400, { detail: 'کد وارد شده نادرست است.' }), 'کد وارد شده نادرست است.'],
    ['the first non-empty text', withReply(400, { a: '', b: ['', 'Second wins'] }), 'Second wins'],
    ['index-named members first', withReply(400, { detail: 'later', 1: 'one', 0: 'zero' }), 'zero'],
    ['a plain-text body', withReply(502, 'Bad Gateway'), 'Bad Gateway'],
    ['numbers only', withReply(400, { a: 1, b: [2, null, true] }), `${fallback} (خطای 400)`],
    ['an empty 500 body', withReply(500, ''), `${fallback} (خطای 500)`],
    ['an HTML error page', withReply(502, '<html><body><h1>502 Bad Gateway</h1></body></html>', { 'content-type': 'text/html' }), `${fallback} (خطای 502)`],
    ['an HTML page sent as plain text', withReply(500, '\n  <!DOCTYPE html><title>Error</title>'), `${fallback} (خطای 500)`],
    ['a text/html reply that does not start with markup', withReply(503, 'Service Unavailable', { 'Content-Type': 'text/html; charset=utf-8' }), `${fallback} (خطای 503)`],
    ['echoed credentials only', withReply(400, { access: 'eyJ.a.b', refresh: 'r-1', nested: [{ Refresh_Token: 't', AccessToken: 'u' }], REFRESH: 'x' }), `${fallback} (خطای 400)`],
    ['credentials before a message', withReply(401, { token: 'secret', errors: { id_token: 'secret', detail: 'نشست منقضی شد.' } }), 'نشست منقضی شد.'],
    ['a member merely near a credential name', withReply(400, { accessible: 'Shown', access: 'hidden' }), 'Shown'],
    ['a timeout', new AxiosError('timeout', 'ECONNABORTED'), 'زمان پاسخگویی سرور تمام شد.'],
    ['a network failure', new AxiosError('Network Error', AxiosError.ERR_NETWORK), 'ارتباط با سرور برقرار نشد.'],
    ['an error raised by a screen', new Error('PAYMENT_URL_MISSING'), fallback],
  ])('words %s', (_name, error, expected) => {
    expect(apiError(error, fallback)).toBe(expected);
  });

  it('defaults the fallback to the connection sentence', () => {
    expect(apiError(new Error('x'))).toBe('ارتباط با سرور برقرار نشد.');
  });
});
