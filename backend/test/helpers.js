import { after, before, beforeEach } from 'node:test';
import { buildApp } from '../src/app.js';

// Starts one server on a free loopback port for the calling test file and resets its
// state before every test.
export function useServer() {
  const server = { base: '', app: null };
  before(async () => {
    server.app = await buildApp();
    await server.app.listen({ port: 0, host: '127.0.0.1' });
    server.base = `http://127.0.0.1:${server.app.server.address().port}`;
  });
  after(() => server.app.close());
  beforeEach(() => fetch(`${server.base}/__test__/reset`, { method: 'POST' }));

  server.call = async (method, path, { body, token, headers = {}, redirect } = {}) => {
    const init = { method, headers: { ...headers }, redirect };
    if (body !== undefined) {
      init.headers['content-type'] = 'application/json';
      init.body = JSON.stringify(body);
    }
    if (token) init.headers.authorization = `Bearer ${token}`;
    const response = await fetch(path.startsWith('http') ? path : `${server.base}${path}`, init);
    const text = await response.text();
    let data = text;
    try {
      data = JSON.parse(text);
    } catch {}
    return { status: response.status, data, headers: response.headers };
  };

  server.signIn = async (phone = '09121111111', password = 'Passw0rd!') => {
    const { status, data } = await server.call('POST', '/api/auth/token/', { body: { phone, password } });
    if (status !== 200) throw new Error(`sign-in failed: ${status}`);
    return data;
  };
  return server;
}
