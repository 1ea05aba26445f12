import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useServer } from './helpers.js';

const server = useServer();

test('tickets: create, reply, a staff answer that notifies, and the owner-only view', async () => {
  const { access } = await server.signIn();
  const invalid = await server.call('POST', '/api/tickets/', {
    token: access,
    body: { subject: '  ', message: 'x', category: 'constructor', priority: 'normal' },
  });
  assert.equal(invalid.status, 400);
  assert.ok(invalid.data.subject && invalid.data.category);

  const created = await server.call('POST', '/api/tickets/', {
    token: access,
    body: { subject: ' کد خطا ', message: ' P0300 ', category: 'technical', priority: 'high' },
  });
  assert.equal(created.status, 201);
  assert.equal(created.data.subject, 'کد خطا');
  assert.equal(created.data.status, 'open');
  const id = created.data.id;

  const reply = await server.call('POST', `/api/tickets/${id}/`, { token: access, body: { message: 'هنوز هست' } });
  assert.equal(reply.status, 201);
  assert.equal(reply.data.is_staff_reply, false);

  const before = await server.call('GET', '/api/notifications/', { token: access });
  await server.call('POST', `/__test__/tickets/${id}/staff-reply`, { body: { message: 'بررسی شد' } });
  const ticket = await server.call('GET', `/api/tickets/${id}/`, { token: access });
  assert.equal(ticket.data.status, 'answered');
  assert.deepEqual(
    ticket.data.messages.map((m) => [m.message, m.is_staff_reply]),
    [['P0300', false], ['هنوز هست', false], ['بررسی شد', true]],
  );
  const after = await server.call('GET', '/api/notifications/', { token: access });
  assert.equal(after.data.unread_count, before.data.unread_count + 1);
  assert.equal(after.data.results[0].title, 'پاسخ به تیکت شما');

  const list = await server.call('GET', '/api/tickets/', { token: access });
  assert.equal(list.data.results[0].id, id);
  assert.equal(list.data.results[0].message_count, 3);

  const closed = await server.call('POST', '/api/tickets/2/', { token: access, body: { message: 'سلام' } });
  assert.equal(closed.status, 400);
  const stranger = await server.signIn('09123333333');
  assert.equal((await server.call('GET', `/api/tickets/${id}/`, { token: stranger.access })).status, 404);
});

test('articles: list and search, a missing view count, a 404 and an empty 500', async () => {
  const all = await server.call('GET', '/api/articles/');
  assert.ok(all.data.results.length >= 5);
  assert.ok(all.data.results.some((a) => a.reading_time_minutes === 0));
  assert.ok(all.data.results.some((a) => !('view_count' in a)));
  const found = await server.call('GET', '/api/articles/?q=ecu');
  assert.equal(found.data.results.length, 5);

  assert.equal((await server.call('GET', '/api/articles/ecu-basics/')).data.category, 'ECU');
  const missing = await server.call('GET', '/api/articles/nope/');
  assert.equal(missing.status, 404);
  const broken = await server.call('GET', '/api/articles/broken/');
  assert.equal(broken.status, 500);
  assert.equal(broken.data, '');
});

test('contact: channels and a message that must not be empty', async () => {
  const channels = await server.call('GET', '/api/contact/');
  assert.ok(channels.data.results.length > 0);
  const empty = await server.call('POST', '/api/contact/', {
    body: { name: '', phone: '', email: '', subject: '', message: '' },
  });
  assert.equal(empty.status, 400);
  const sent = await server.call('POST', '/api/contact/', {
    body: { name: 'علی', phone: '', email: '', subject: 'سلام', message: 'متن' },
  });
  assert.equal(sent.status, 201);
});

test('an SVG avatar is refused', async () => {
  const { access } = await server.signIn();
  const form = new FormData();
  form.append('name', 'نام دیگر');
  form.append('avatar', new Blob(['<svg xmlns="http://www.w3.org/2000/svg"/>'], { type: 'image/svg+xml' }), 'a.svg');
  const response = await fetch(`${server.base}/api/auth/profile/`, {
    method: 'PATCH',
    headers: { authorization: `Bearer ${access}` },
    body: form,
  });
  assert.equal(response.status, 400);
  const profile = await server.call('GET', '/api/auth/profile/', { token: access });
  assert.equal(profile.data.avatar, null);
  assert.equal(profile.data.name, 'سارا محمدی');
});
