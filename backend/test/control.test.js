import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useServer } from './helpers.js';

const server = useServer();

test('the request log keeps method, path, raw query, headers, body and status', async () => {
  await server.call('GET', '/api/catalog-courses/?filter_option=7&filter_option=3&page=2&_=1');
  await server.call('POST', '/api/auth/start/', { body: { phone: '09121111111' }, headers: { 'accept-language': 'fa' } });
  await server.call('OPTIONS', '/api/auth/start/', {
    headers: { origin: 'http://app.localhost', 'access-control-request-method': 'POST' },
  });
  await server.call('GET', '/media/covers/cover-1.png');
  const { data: log } = await server.call('GET', '/__test__/requests');
  assert.deepEqual(
    log.map((e) => [e.method, e.path, e.query, e.status]),
    [
      ['GET', '/api/catalog-courses/', 'filter_option=7&filter_option=3&page=2&_=1', 404],
      ['POST', '/api/auth/start/', '', 200],
    ],
  );
  assert.deepEqual(log[1].body, { phone: '09121111111' });
  assert.equal(log[1].headers['accept-language'], 'fa');
  assert.equal(log[1].headers['content-type'], 'application/json');
  assert.equal(log[0].body, null);

  await server.call('DELETE', '/__test__/requests');
  assert.deepEqual((await server.call('GET', '/__test__/requests')).data, []);
});

test('reset brings back the seed and forgets codes, tokens and faults', async () => {
  const { access } = await server.signIn();
  await server.call('POST', '/api/auth/start/', { body: { phone: '09350000000' } });
  await server.call('POST', '/__test__/faults', { body: { path: '/categories/', status: 500 } });
  await server.call('POST', '/__test__/config', { body: { catalogPageSize: 5 } });
  await server.call('POST', '/__test__/reset');

  assert.equal((await server.call('GET', '/__test__/otp?phone=09350000000')).status, 404);
  assert.equal((await server.call('GET', '/api/auth/profile/', { token: access })).status, 401);
  assert.equal((await server.call('GET', '/api/categories/')).status, 200);
  assert.equal((await server.call('GET', '/api/catalog-courses/')).data.page_size, 12);
  const { data: log } = await server.call('GET', '/__test__/requests');
  assert.deepEqual(
    log.map((e) => e.path),
    ['/api/auth/profile/', '/api/categories/', '/api/catalog-courses/'],
  );
});

test('faults answer with a status and body, count down, match wildcards and leave others alone', async () => {
  await server.call('POST', '/__test__/faults', {
    body: [
      { method: 'GET', path: '/courses/*/', status: 503, body: { detail: 'نگهداری' }, times: 2 },
      { path: '/api/categories/', status: 500 },
      { method: 'POST', path: '/courses/3/enroll/', status: 200, body: '<html>blocked</html>', contentType: 'text/html' },
    ],
  });
  const page = await server.call('POST', '/api/courses/3/enroll/');
  assert.deepEqual([page.status, page.headers.get('content-type'), page.data], [200, 'text/html', '<html>blocked</html>']);
  const first = await server.call('GET', '/api/courses/1/');
  const second = await server.call('GET', '/api/courses/2/');
  const third = await server.call('GET', '/api/courses/1/');
  assert.deepEqual([first.status, first.data], [503, { detail: 'نگهداری' }]);
  assert.equal(second.status, 503);
  assert.equal(third.status, 200);
  const empty = await server.call('GET', '/api/categories/');
  assert.deepEqual([empty.status, empty.data], [500, '']);
  assert.equal((await server.call('GET', '/api/courses/mine/')).status, 401, 'one segment only');

  await server.call('DELETE', '/__test__/faults');
  assert.equal((await server.call('GET', '/api/categories/')).status, 200);
});

test('a dropped connection fails the request and is logged without a status', async () => {
  await server.call('POST', '/__test__/faults', { body: { path: '/catalog-filters/', drop: true, times: 1 } });
  await assert.rejects(fetch(`${server.base}/api/catalog-filters/`));
  assert.equal((await server.call('GET', '/api/catalog-filters/')).status, 200);
  const { data: log } = await server.call('GET', '/__test__/requests');
  assert.deepEqual(
    log.map((e) => [e.status, e.dropped ?? false]),
    [
      [null, true],
      [200, false],
    ],
  );
});

test('a delay holds the reply back and then runs the route', async () => {
  await server.call('POST', '/__test__/faults', { body: { path: '/categories/', delayMs: 200 } });
  const started = Date.now();
  const { status } = await server.call('GET', '/api/categories/');
  assert.equal(status, 200);
  assert.ok(Date.now() - started >= 190);
});

test('a slow body holds back only the next request: paced to its end, or silent after its first bytes', async () => {
  await server.call('POST', '/__test__/faults', {
    body: [
      { path: '/media/files/handout.pdf', bytesPerSecond: 1_000, times: 1 },
      { path: '/media/files/wiring.zip', stallAfterBytes: 20, times: 1 },
    ],
  });
  const started = Date.now();
  const steady = await fetch(`${server.base}/media/files/handout.pdf`);
  assert.equal(steady.status, 200);
  const paced = (await steady.arrayBuffer()).byteLength;
  assert.ok(paced > 500 && Date.now() - started >= 400, 'the handout (about 600 bytes) at a thousand bytes a second takes half a second');
  assert.equal((await (await fetch(`${server.base}/media/files/handout.pdf`)).arrayBuffer()).byteLength, paced);

  const controller = new AbortController();
  const stalled = await fetch(`${server.base}/media/files/wiring.zip`, { signal: controller.signal });
  const reader = stalled.body.getReader();
  let received = 0;
  const silence = setTimeout(() => controller.abort(), 600);
  await assert.rejects(async () => {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      received += value.byteLength;
    }
  });
  clearTimeout(silence);
  assert.equal(received, 20);
  // Only the next request of each was slowed.
  assert.equal((await fetch(`${server.base}/media/files/wiring.zip`)).status, 200);
});

test('an empty-body fault lets the route do its work and answers without a body', async () => {
  const { access } = await server.signIn();
  await server.call('POST', '/__test__/faults', { body: { method: 'POST', path: '/courses/3/enroll/', status: 201, emptyBody: true, times: 1 } });
  const bare = await server.call('POST', '/api/courses/3/enroll/', { token: access });
  assert.deepEqual([bare.status, bare.headers.get('content-type'), bare.data], [201, null, '']);
  // The enrolment was kept: the next press finds it.
  const again = await server.call('POST', '/api/courses/3/enroll/', { token: access });
  assert.deepEqual([again.status, again.data.enrolled], [200, true]);
});

test('a fault with a field it does not know is refused, not left to do nothing', async () => {
  const refused = await server.call('POST', '/__test__/faults', {
    body: { path: '/media/files/handout.pdf', trickle: { bytes: 10, everyMs: 100, count: 3 } },
  });
  assert.deepEqual([refused.status, refused.data.detail], [400, 'unknown fault field "trickle"']);
  assert.deepEqual((await server.call('GET', '/__test__/faults')).data, []);
});

test('expired access tokens are refused until the refresh token buys a new one', async () => {
  const { access, refresh } = await server.signIn();
  await server.call('POST', '/__test__/expire-access-tokens');
  const refused = await server.call('GET', '/api/auth/profile/', { token: access });
  assert.deepEqual([refused.status, refused.data.code], [401, 'token_not_valid']);
  // Public endpoints refuse a stale token too, so the client refreshes before reading them.
  assert.equal((await server.call('GET', '/api/courses/1/', { token: access })).status, 401);

  const renewed = await server.call('POST', '/api/auth/token/refresh/', { body: { refresh } });
  assert.equal(renewed.status, 200);
  assert.deepEqual(Object.keys(renewed.data), ['access']);
  assert.equal((await server.call('GET', '/api/auth/profile/', { token: renewed.data.access })).data.phone, '09121111111');
});

test('the access-token lifetime follows the config', async () => {
  const set = await server.call('POST', '/__test__/config', { body: { accessTokenTtlSeconds: 1 } });
  assert.equal(set.data.accessTokenTtlSeconds, 1);
  const { access } = await server.signIn();
  assert.equal((await server.call('GET', '/api/auth/profile/', { token: access })).status, 200);
  await new Promise((resolve) => setTimeout(resolve, 1100));
  assert.equal((await server.call('GET', '/api/auth/profile/', { token: access })).status, 401);
  assert.equal((await server.call('POST', '/__test__/config', { body: { nope: 1 } })).status, 400);
});

test('CORS answers app origins, preflight included, and ignores others', async () => {
  for (const origin of ['app://localhost', 'http://app.localhost', 'http://127.0.0.1:8081', 'http://localhost:19006']) {
    const { status, headers } = await server.call('OPTIONS', '/api/auth/profile/', {
      headers: { origin, 'access-control-request-method': 'GET', 'access-control-request-headers': 'authorization' },
    });
    assert.equal(status, 204, origin);
    assert.equal(headers.get('access-control-allow-origin'), origin);
    assert.match(headers.get('access-control-allow-headers'), /Authorization/);
  }
  const foreign = await server.call('GET', '/api/categories/', { headers: { origin: 'https://evil.example' } });
  assert.equal(foreign.headers.get('access-control-allow-origin'), null);
});

test('the odd-data switch makes every API reply odd until reset', async () => {
  await server.call('POST', '/__test__/odd-data', { body: { variant: 0 } });
  const { data: page } = await server.call('GET', '/api/catalog-courses/?page=1');
  assert.equal(page.results[0], null);
  assert.ok(page.results.some((item) => item && typeof item === 'object' && Object.keys(item).length === 0));
  assert.ok(Object.hasOwn(page, '__proto__'));
  assert.equal(page.constructor, 'odd');
  const course = page.results.find((item) => item && item.id !== undefined);
  assert.equal(typeof course.image === 'object' || typeof course.cover === 'object' || typeof course.thumbnail === 'object', true);

  await server.call('POST', '/__test__/odd-data', { body: { variant: 1 } });
  assert.equal(Object.hasOwn((await server.call('GET', '/api/catalog-courses/?page=1')).data, 'results'), false);
  assert.equal((await server.call('POST', '/__test__/odd-data', { body: { variant: 2 } })).status, 400);

  await server.call('POST', '/__test__/reset');
  const { data: plain } = await server.call('GET', '/api/catalog-courses/?page=1');
  assert.equal(Object.hasOwn(plain, '__proto__'), false);
  assert.ok(plain.results.every((item) => item && typeof item === 'object'));
});
