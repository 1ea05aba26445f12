import axios, { AxiosError, type AxiosAdapter, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios';

import { api, apiError } from '@/services/api';
import {
  changePassword,
  loginWithPassword,
  logout,
  verifyAuthenticationCode,
  verifyRegistrationCode,
} from '@/services/auth';
import { getDeviceMetadata, makeInstallationId } from '@/services/device';
import { getCachedUser } from '@/services/tokenStore';

const sent: Array<{ url: string; body: Record<string, unknown> | null; authorization?: string }> = [];
let replyStatus = 200;

const user = { id: 3, name: 'x', phone: '09121111111', has_password: true };

// A body as the wire carries it, in place of the usual token reply.
let replyBody: string | null = null;

const adapter: AxiosAdapter = async (config) => {
  sent.push({
    url: String(config.url),
    body: config.data ? JSON.parse(config.data) : null,
    authorization: config.headers.get('Authorization') as string | undefined,
  });
  const data = replyBody ?? { access: `acc-${sent.length}`, refresh: `ref-${sent.length}`, user: { ...user, name: `n${sent.length}` } };
  const response: AxiosResponse = { status: replyStatus, statusText: '', data, headers: {}, config, request: {} };
  if (replyStatus < 300) return response;
  throw new AxiosError('failed', AxiosError.ERR_BAD_REQUEST, config as InternalAxiosRequestConfig, {}, response);
};

const saved = { api: api.defaults.adapter, axios: axios.defaults.adapter };
beforeAll(() => {
  api.defaults.adapter = adapter;
  axios.defaults.adapter = adapter;
});
afterAll(() => {
  api.defaults.adapter = saved.api;
  axios.defaults.adapter = saved.axios;
});
beforeEach(() => {
  sent.length = 0;
  replyStatus = 200;
  replyBody = null;
  localStorage.clear();
  delete (window as { __SHELL_INTERNALS__?: unknown }).__SHELL_INTERNALS__;
});

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('installation identifier and device record', () => {
  it('shapes every identifier as a version-4 UUID', () => {
    const draws = [() => 0, () => 0.999999, Math.random];
    for (const random of draws) {
      expect(makeInstallationId(random)).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    }
  });

  it('makes the identifier once and describes the browser or the host', async () => {
    const first = await getDeviceMetadata();
    expect(localStorage.getItem('quorvane.installation-id')).toBe(first.installation_id);
    expect(first).toMatchObject({ client_family: 'mobile', form_factor: 'unknown', device_name: 'Web App', os_name: 'Web', os_version: '', manufacturer: '' });

    (window as { __SHELL_INTERNALS__?: unknown }).__SHELL_INTERNALS__ = { invoke: async () => null };
    const inside = await getDeviceMetadata();
    expect(inside.installation_id).toBe(first.installation_id);
    expect(inside).toMatchObject({ client_family: 'desktop', form_factor: 'desktop', device_name: 'Windows Desktop', os_name: 'Windows', manufacturer: '' });
    expect(inside.os_version).toBe(first.model_name);
  });
});

describe('auth service', () => {
  it('sends the device record with a password or code sign-in only', async () => {
    await loginWithPassword({ phone: '09121111111', password: 'p' });
    await verifyAuthenticationCode('09121111111', '123456');
    await verifyRegistrationCode('09121111111', '123456');
    expect(sent.map((entry) => [entry.url, Boolean(entry.body?.device)])).toEqual([
      ['/auth/token/', true],
      ['/auth/verify/', true],
      ['/auth/registration/verify/', false],
    ]);
  });

  it('stores the reply of a token operation and replaces it on a password change', async () => {
    await loginWithPassword({ phone: '09121111111', password: 'p' });
    expect(localStorage.getItem('quorvane.access')).toBe('acc-1');
    const changed = await changePassword('', 'new-password');
    expect(sent[1]).toMatchObject({ url: '/auth/change-password/', body: { old_password: '', new_password: 'new-password' } });
    expect(changed.name).toBe('n2');
    expect(localStorage.getItem('quorvane.access')).toBe('acc-2');
    expect(localStorage.getItem('quorvane.refresh')).toBe('ref-2');
    expect((await getCachedUser())?.name).toBe('n2');
  });

  it('stores nothing when the operation fails', async () => {
    replyStatus = 400;
    await expect(loginWithPassword({ phone: '09121111111', password: 'p' })).rejects.toBeInstanceOf(AxiosError);
    expect(localStorage.length).toBe(1); // the installation identifier alone
  });

  const signIns: Array<[string, () => Promise<unknown>]> = [
    ['a password sign-in', () => loginWithPassword({ phone: '09121111111', password: 'p' })],
    ['a code confirmation', () => verifyAuthenticationCode('09121111111', '123456')],
    ['a registration', () => verifyRegistrationCode('09121111111', '123456')],
    ['a password change', () => changePassword('old', 'new-password')],
  ];
  const unusable: Array<[string, string]> = [
    ['a proxy page', '<html>proxy error</html>'],
    ['cut JSON', '{"access":"secret-a","refresh":"secret-r","user":{"id":3,'],
    ['no refresh token', '{"access":"secret-a","user":{"id":3}}'],
    ['an empty access token', '{"access":"","refresh":"secret-r","user":{"id":3}}'],
    ['no user', '{"access":"secret-a","refresh":"secret-r"}'],
    ['a user without an id', '{"access":"secret-a","refresh":"secret-r","user":{"name":"x"}}'],
    ['a list', '[{"access":"secret-a","refresh":"secret-r","user":{"id":3}}]'],
  ];
  it.each(signIns.flatMap(([operation, run]) => unusable.map(([reply, body]) => [operation, reply, run, body] as const)))(
    '%s answered 200 with %s fails and stores nothing',
    async (_operation, _reply, run, body) => {
      localStorage.setItem('quorvane.access', 'kept-access');
      localStorage.setItem('quorvane.refresh', 'kept-refresh');
      localStorage.setItem('quorvane.user', '{"id":1}');
      replyBody = body;
      const failure = await run().catch((error: unknown) => error);
      expect(axios.isAxiosError(failure)).toBe(true);
      // Failed like a request: the screen words it, and no token of the body travels with it.
      expect(apiError(failure, 'failed')).toBe('failed');
      expect(JSON.stringify((failure as AxiosError).response?.data ?? null)).not.toContain('secret');
      expect(localStorage.getItem('quorvane.access')).toBe('kept-access');
      expect(localStorage.getItem('quorvane.refresh')).toBe('kept-refresh');
      expect(localStorage.getItem('quorvane.user')).toBe('{"id":1}');
    },
  );

  it('signs out locally first and tells the backend with the old tokens', async () => {
    localStorage.setItem('quorvane.access', 'acc');
    localStorage.setItem('quorvane.refresh', 'ref');
    localStorage.setItem('quorvane.user', '{}');
    localStorage.setItem('quorvane.installation-id', 'keep');
    replyStatus = 500;
    await logout();
    expect(localStorage.getItem('quorvane.access')).toBeNull();
    expect(localStorage.getItem('quorvane.user')).toBeNull();
    expect(localStorage.getItem('quorvane.installation-id')).toBe('keep');
    await flush();
    expect(sent).toEqual([{ url: '/auth/logout/', body: { refresh: 'ref' }, authorization: 'Bearer acc' }]);
  });

  it('posts nothing on sign-out with only an access token', async () => {
    localStorage.setItem('quorvane.access', 'acc');
    localStorage.setItem('quorvane.user', '{}');
    await logout();
    await flush();
    expect(sent).toEqual([]);
    expect(localStorage.length).toBe(0);
  });

  it('drops a cached user that is not valid JSON', async () => {
    localStorage.setItem('quorvane.user', '{broken');
    expect(await getCachedUser()).toBeNull();
    expect(localStorage.getItem('quorvane.user')).toBeNull();
  });
});
