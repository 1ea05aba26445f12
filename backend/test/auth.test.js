import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useServer } from './helpers.js';

const server = useServer();

const codeFor = async (phone) => (await server.call('GET', `/__test__/otp?phone=${phone}`)).data.code;

test('an SMS sign-in makes a new account, and each code works once', async () => {
  const phone = '09350000000';
  const started = await server.call('POST', '/api/auth/start/', { body: { phone } });
  assert.equal(started.data.phone, phone);
  const code = await codeFor(phone);
  assert.match(code, /^\d{6}$/);

  const device = { installation_id: 'abc', client_family: 'desktop' };
  const signedIn = await server.call('POST', '/api/auth/verify/', { body: { phone, code, device } });
  assert.equal(signedIn.status, 200);
  assert.equal(signedIn.data.user.phone, phone);
  assert.equal(signedIn.data.user.has_password, false);
  assert.equal(signedIn.data.user.name, '');
  const profile = await server.call('GET', '/api/auth/profile/', { token: signedIn.data.access });
  assert.equal(profile.data.id, signedIn.data.user.id);

  const reused = await server.call('POST', '/api/auth/verify/', { body: { phone, code, device } });
  assert.equal(reused.status, 400);
  assert.ok(reused.data.detail);
});

test('five wrong guesses kill a code', async () => {
  const phone = '09121111111';
  await server.call('POST', '/api/auth/start/', { body: { phone } });
  const code = await codeFor(phone);
  const wrong = code === '000000' ? '111111' : '000000';
  for (let i = 0; i < 5; i += 1) {
    assert.equal((await server.call('POST', '/api/auth/verify/', { body: { phone, code: wrong } })).status, 400);
  }
  assert.equal((await server.call('POST', '/api/auth/verify/', { body: { phone, code } })).status, 400);
});

test('password sign-in failures carry texts the client words as its fixed sentences', async () => {
  const cases = [
    [{ phone: '09121111111', password: 'wrong' }, 401, /invalid.*credentials/i],
    [{ phone: '09122222222', password: '' }, 401, /invalid.*credentials/i], // account without a password
    [{ phone: '09129999999', password: 'Passw0rd!' }, 404, /not found/i],
    [{ phone: '9121111111', password: 'Passw0rd!' }, 400, /معتبر/],
  ];
  for (const [body, status, text] of cases) {
    const reply = await server.call('POST', '/api/auth/token/', { body });
    assert.equal(reply.status, status, JSON.stringify(body));
    assert.match(JSON.stringify(reply.data), text);
  }
});

test('registration: field errors, a known number, then code and sign-in', async () => {
  const form = { first_name: 'نیما', last_name: 'راد', national_code: '1234567890', password: '12345678', phone: '09360000000' };
  const invalid = await server.call('POST', '/api/auth/registration/start/', {
    body: { ...form, national_code: '123456789', password: 'short' },
  });
  assert.equal(invalid.status, 400);
  assert.deepEqual(Object.keys(invalid.data), ['national_code', 'password']);

  const known = await server.call('POST', '/api/auth/registration/start/', { body: { ...form, phone: '09121111111' } });
  assert.equal(known.status, 400);
  assert.match(known.data.phone[0], /already exists/);

  assert.equal((await server.call('POST', '/api/auth/registration/start/', { body: form })).status, 200);
  const code = await codeFor(form.phone);
  const done = await server.call('POST', '/api/auth/registration/verify/', { body: { phone: form.phone, code } });
  assert.equal(done.status, 200);
  assert.equal(done.data.user.name, 'نیما راد');
  assert.equal(done.data.user.has_password, true);
  assert.equal((await server.signIn(form.phone, form.password)).user.id, done.data.user.id);
});

test('refresh rotation follows the config, and logout retires the refresh token', async () => {
  const plain = await server.signIn();
  await server.call('POST', '/__test__/config', { body: { rotateRefreshTokens: true } });
  const rotated = await server.call('POST', '/api/auth/token/refresh/', { body: { refresh: plain.refresh } });
  assert.ok(rotated.data.access && rotated.data.refresh);
  assert.notEqual(rotated.data.refresh, plain.refresh);
  assert.equal((await server.call('POST', '/api/auth/token/refresh/', { body: { refresh: plain.refresh } })).status, 401);

  await server.call('POST', '/api/auth/logout/', { token: rotated.data.access, body: { refresh: rotated.data.refresh } });
  assert.equal((await server.call('POST', '/api/auth/token/refresh/', { body: { refresh: rotated.data.refresh } })).status, 401);
  assert.equal((await server.call('GET', '/api/auth/profile/', { token: rotated.data.access })).status, 401);
});

test('password change: the old password where the account asks for it, none for a first one', async () => {
  const sara = await server.signIn();
  const wrongOld = await server.call('POST', '/api/auth/change-password/', {
    token: sara.access,
    body: { old_password: 'nope', new_password: 'NewPassw0rd' },
  });
  assert.equal(wrongOld.status, 400);
  assert.ok(wrongOld.data.old_password);
  const changed = await server.call('POST', '/api/auth/change-password/', {
    token: sara.access,
    body: { old_password: 'Passw0rd!', new_password: 'NewPassw0rd' },
  });
  assert.equal(changed.status, 200);
  assert.ok(changed.data.access && changed.data.refresh && changed.data.user);
  await server.signIn('09121111111', 'NewPassw0rd');

  await server.call('POST', '/api/auth/start/', { body: { phone: '09122222222' } });
  const reza = await server.call('POST', '/api/auth/verify/', {
    body: { phone: '09122222222', code: await codeFor('09122222222') },
  });
  const first = await server.call('POST', '/api/auth/change-password/', {
    token: reza.data.access,
    body: { old_password: '', new_password: 'FirstPass1' },
  });
  assert.equal(first.status, 200);
  assert.equal(first.data.user.has_password, true);
});

test('a profile change with an avatar stores the picture and serves it', async () => {
  const { access } = await server.signIn();
  const form = new FormData();
  form.append('name', '  سارا م  ');
  form.append('avatar', new Blob([Buffer.from('89504e470d0a1a0a', 'hex')], { type: 'image/png' }), 'avatar-1.png');
  const response = await fetch(`${server.base}/api/auth/profile/`, {
    method: 'PATCH',
    headers: { authorization: `Bearer ${access}` },
    body: form,
  });
  const user = await response.json();
  assert.equal(user.name, 'سارا م');
  const picture = await fetch(`${server.base}${user.avatar}`);
  assert.equal(picture.headers.get('content-type'), 'image/png');

  const { data: log } = await server.call('GET', '/__test__/requests');
  assert.deepEqual(log.at(-1).body, {
    name: '  سارا م  ',
    avatar: { filename: 'avatar-1.png', mimetype: 'image/png', size: 8 },
  });
});

test('an avatar may be any picture but an SVG, and never another file', async () => {
  const { access } = await server.signIn();
  const cases = [
    ['image/png', 'a.png', 200],
    ['image/jpeg', 'a.jpg', 200],
    ['image/webp', 'a.webp', 200],
    ['image/gif', 'a.gif', 200],
    ['image/avif', 'a.avif', 200],
    ['image/heic', 'a.heic', 200],
    ['image/tiff', 'a.tiff', 200],
    ['image/x-icon', 'a.ico', 200],
    ['image/bmp', 'a.bmp', 200],
    ['image/svg+xml', 'a.svg', 400],
    ['image/svg+xml', 'a.png', 400],
    ['IMAGE/SVG+XML; charset=utf-8', 'a.png', 400],
    ['text/html', 'a.gif', 400],
  ];
  for (const [type, filename, status] of cases) {
    const form = new FormData();
    form.append('name', `کاربر ${filename}`);
    form.append('avatar', new Blob([Buffer.from('picture')], { type }), filename);
    const response = await fetch(`${server.base}/api/auth/profile/`, {
      method: 'PATCH',
      headers: { authorization: `Bearer ${access}` },
      body: form,
    });
    assert.equal(response.status, status, `${type} as ${filename}`);
    const reply = await response.json();
    if (status !== 200) {
      assert.ok(Array.isArray(reply.avatar), `${type} is refused with a field message`);
      continue;
    }
    const picture = await fetch(`${server.base}${reply.avatar}`);
    assert.equal(picture.headers.get('content-type'), type);
  }
  // A refused picture changed nothing: the name is still the last accepted one's.
  const profile = await server.call('GET', '/api/auth/profile/', { token: access });
  assert.equal(profile.data.name, 'کاربر a.bmp');
});
