import { AxiosError, type AxiosAdapter, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios';

import { api } from '@/services/api';
import { getArticle, getArticles } from '@/services/articles';
import { logout } from '@/services/auth';
import { getNotifications } from '@/services/notifications';
import { plainApiError } from '@/services/plainApiError';
import { getTicket } from '@/services/tickets';
import { loadAndMarkRead } from '@/screens/notifications/NotificationsScreen';

type Route = { status: number; data: unknown };
const routes = new Map<string, Route>();
const sent: Array<{ method: string; url: string }> = [];

const adapter: AxiosAdapter = async (config) => {
  const key = `${config.method?.toUpperCase()} ${config.url}`;
  sent.push({ method: String(config.method).toUpperCase(), url: String(config.url) });
  const route = routes.get(key) ?? { status: 404, data: { detail: 'Not found.' } };
  const response: AxiosResponse = { status: route.status, statusText: '', data: route.data, headers: {}, config, request: {} };
  if (route.status < 300) return response;
  throw new AxiosError('failed', AxiosError.ERR_BAD_REQUEST, config as InternalAxiosRequestConfig, {}, response);
};

const saved = api.defaults.adapter;
beforeAll(() => {
  api.defaults.adapter = adapter;
});
afterAll(() => {
  api.defaults.adapter = saved;
});
beforeEach(() => {
  routes.clear();
  sent.length = 0;
  localStorage.clear();
});

const failure = (status: number, data: unknown) => {
  routes.set('GET /x/', { status, data });
  return api.get('/x/').catch((error: unknown) => error);
};

describe('errors on screens that are not about accounts', () => {
  it.each([
    [404, { detail: 'Not found.' }, 'دریافت مقاله انجام نشد.'],
    [400, { detail: 'User does not exist' }, 'دریافت مقاله انجام نشد.'],
    [400, { email: ['Duplicate entry'] }, 'دریافت مقاله انجام نشد.'],
    [404, { detail: 'مقاله پیدا نشد.' }, 'مقاله پیدا نشد.'],
    [500, '', 'دریافت مقاله انجام نشد. (خطای 500)'],
    [502, '<html><body>Bad Gateway</body></html>', 'دریافت مقاله انجام نشد. (خطای 502)'],
  ])('%i %j reads %p', async (status, body, text) => {
    expect(plainApiError(await failure(status, body), 'دریافت مقاله انجام نشد.')).toBe(text);
  });
});

describe('reading replies defensively', () => {
  it('takes the article list bare or wrapped, skipping what is not a record', async () => {
    routes.set('GET /articles/', { status: 200, data: [{ id: 1, title: 'a' }, null, 'x', { id: 2 }] });
    expect((await getArticles()).map((a) => a.id)).toEqual(['1', '2']);
    routes.set('GET /articles/', { status: 200, data: { results: [{ id: 'k', category: 5, image: null }] } });
    expect(await getArticles()).toEqual([
      expect.objectContaining({ id: 'k', category: '5', image: '', reading_time_minutes: undefined, view_count: undefined }),
    ]);
    routes.set('GET /articles/', { status: 200, data: { results: { __proto__: [] } } });
    expect(await getArticles()).toEqual([]);
  });

  it('puts an article id into the path as one segment', async () => {
    await getArticle('../auth/profile?x=1').catch(() => undefined);
    expect(sent.at(-1)!.url).toBe('/articles/..%2Fauth%2Fprofile%3Fx%3D1/');
  });

  it('reads a ticket whose messages are missing and a page without a count', async () => {
    routes.set('GET /tickets/0/', { status: 200, data: { id: 0, subject: 's', messages: null } });
    expect(await getTicket(0)).toMatchObject({ id: 0, messages: [] });
    routes.set('GET /notifications/', { status: 200, data: { results: [{ id: 1, title: 't', is_read: 'yes' }] } });
    expect(await getNotifications()).toEqual({
      results: [expect.objectContaining({ title: 't', is_read: false })],
      unread_count: 0,
    });
  });
});

describe('notifications page load', () => {
  it.each([
    [3, 200, ['GET /notifications/', 'POST /notifications/'], true],
    [0, 200, ['GET /notifications/'], true],
    [2, 500, ['GET /notifications/', 'POST /notifications/'], false],
  ])('%i unread, mark answered %i', async (unread, markStatus, requests, shows) => {
    routes.set('GET /notifications/', { status: 200, data: { results: [{ id: 1, is_read: false }], unread_count: unread } });
    routes.set('POST /notifications/', { status: markStatus, data: {} });
    const outcome = await loadAndMarkRead().then(
      (list) => list.length,
      () => 'failed',
    );
    expect(sent.map((r) => `${r.method} ${r.url}`)).toEqual(requests);
    expect(outcome).toBe(shows ? 1 : 'failed');
  });
});

describe('sign-out with a failing storage', () => {
  it('removes what it can, still ends the session on the server, and reports the failure', async () => {
    localStorage.setItem('quorvane.access', 'acc');
    localStorage.setItem('quorvane.refresh', 'ref');
    localStorage.setItem('quorvane.user', '{}');
    localStorage.setItem('theme-mode', 'light');
    routes.set('POST /auth/logout/', { status: 200, data: {} });
    const removeItem = Storage.prototype.removeItem;
    const spy = jest.spyOn(Storage.prototype, 'removeItem').mockImplementation(function (this: Storage, key: string) {
      if (key === 'quorvane.access') throw new Error('quota');
      removeItem.call(this, key);
    });
    try {
      await expect(logout()).rejects.toThrow('quota');
    } finally {
      spy.mockRestore();
    }
    expect(localStorage.getItem('quorvane.refresh')).toBeNull();
    expect(localStorage.getItem('quorvane.user')).toBeNull();
    expect(localStorage.getItem('theme-mode')).toBe('light');
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(sent).toEqual([{ method: 'POST', url: '/auth/logout/' }]);
  });
});
