import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useServer } from './helpers.js';

const server = useServer();

const catalog = async (query) => (await server.call('GET', `/api/catalog-courses/?${query}`)).data;

test('catalogue filters narrow the pages as the tab asks', async () => {
  const cases = [
    ['page=1', 28],
    ['type=in_person&page=1', 6],
    ['type=package&page=1', 4],
    ['price=free&page=1', 5],
    ['price=paid&level=advanced&page=1', 9],
    ['category=3&page=1', 3],
    ['q=+ecu+&page=1', 7],
    ['q=%D9%83%D8%A7%D8%B1%DA%AF%D8%A7%D9%87&page=1', 4], // Arabic kaf still finds the Persian keheh
    ['q=daniel+brooks&page=1', 6],
    ['filter_option=3&page=1', 11],
    ['filter_option=3&filter_option=7&page=1', 9], // one option of each group: both must hold
    ['filter_option=1&filter_option=3&page=1', 23], // two options of one group: either
    ['page=1&_=1700000000000', 28],
  ];
  for (const [query, count] of cases) {
    const page = await catalog(query);
    assert.equal(page.count, count, query);
    assert.equal(page.total_pages, Math.ceil(count / 12), query);
  }
});

test('catalogue pages: size, links, the last page and beyond', async () => {
  await server.call('POST', '/__test__/config', { body: { catalogPageSize: 3 } });
  const first = await catalog('type=online&page=1');
  assert.deepEqual([first.count, first.total_pages, first.results.length, first.previous], [18, 6, 3, null]);
  assert.match(first.next, /type=online&page=2$/);
  const last = await catalog('type=online&page=6');
  assert.equal(last.next, null);
  assert.ok(last.previous);
  const ids = new Set();
  for (let page = 1; page <= 6; page += 1) for (const c of (await catalog(`type=online&page=${page}`)).results) ids.add(c.id);
  assert.equal(ids.size, 18, 'pages neither repeat nor skip courses');
  assert.equal((await server.call('GET', '/api/catalog-courses/?type=online&page=7')).status, 404);
  const none = await catalog('q=zzzz&page=1');
  assert.deepEqual([none.count, none.total_pages, none.results], [0, 0, []]);
});

test('course records: complete, bare and in-person', async () => {
  const full = (await server.call('GET', '/api/courses/1/')).data;
  assert.ok(full.description.replace(/<[^>]+>/g, '').length > 244);
  assert.deepEqual(full.intro_video_sources.map((s) => s.label), ['360p', '720p']);
  assert.deepEqual(full.prerequisite_courses.map((c) => c.id), [3, 5]);
  assert.equal(full.progress, null);
  assert.deepEqual(
    full.sections[1].items.map((i) => i.id),
    [106, 105, 107],
  );
  assert.equal(full.sections[0].children[0].sessions[0].accessible, true, 'free preview');
  assert.equal(full.sections[0].children[0].sessions[1].accessible, false);

  const bare = (await server.call('GET', '/api/courses/2/')).data;
  for (const absent of ['category', 'teacher', 'intro_video', 'attachments', 'sections', 'prerequisite_courses']) {
    assert.equal(bare[absent], undefined, absent);
  }

  const { access } = await server.signIn();
  const enrolled = (await server.call('GET', '/api/courses/6/', { token: access })).data;
  assert.deepEqual(enrolled.progress, { percentage: 37.5, completed_sessions: 3, total_sessions: 8 });

  const inPerson = (await server.call('GET', '/api/in-person-courses/201/')).data;
  assert.equal(inPerson.course_type, 'in_person');
  assert.deepEqual(inPerson.linked_courses.map((c) => c.id), [1, 6]);
  assert.equal((await server.call('GET', '/api/courses/201/')).status, 404);
  assert.equal((await server.call('GET', '/api/in-person-courses/1/')).status, 404);
});

test('media are served with byte ranges', async () => {
  const response = await fetch(`${server.base}/media/videos/intro-360.webm`, { headers: { range: 'bytes=100-199' } });
  assert.equal(response.status, 206);
  assert.match(response.headers.get('content-range'), /^bytes 100-199\/\d+$/);
  assert.equal((await response.arrayBuffer()).byteLength, 100);
  assert.equal((await fetch(`${server.base}/media/categories/missing.png`)).status, 404);
});

test('reviews: multipart form in, wrapped and bare lists out', async () => {
  const { access } = await server.signIn();
  const form = new FormData();
  form.append('rating', '4');
  form.append('comment', ' عالی ');
  const posted = await fetch(`${server.base}/api/in-person-courses/201/reviews/`, {
    method: 'POST',
    headers: { authorization: `Bearer ${access}` },
    body: form,
  });
  assert.equal(posted.status, 201);
  const list = (await server.call('GET', '/api/in-person-courses/201/reviews/')).data;
  assert.ok(Array.isArray(list));
  assert.deepEqual(list.at(-1).comment, 'عالی');
  assert.equal((await server.call('GET', '/api/courses/1/reviews/')).data.results.length, 2);

  const registration = { contact_name: 'سارا', contact_phone: '09121111111', note: '' };
  const first = await server.call('POST', '/api/in-person-courses/201/registration-request/', { token: access, body: registration });
  const second = await server.call('POST', '/api/in-person-courses/201/registration-request/', { token: access, body: registration });
  assert.deepEqual([first.status, first.data.created, second.data.created], [201, true, false]);
});

test('sessions: locked ones hide their files; viewing every resource completes one', async () => {
  const { access } = await server.signIn();
  const locked = (await server.call('GET', '/api/sessions/102/?course_id=1&_=1', { token: access })).data;
  assert.equal(locked.accessible, false);
  assert.ok(locked.resources.every((r) => r.file_url === null && r.download_url === null));
  assert.equal((await server.call('GET', '/api/sessions/102/?course_id=6', { token: access })).status, 404);

  const view = (sessionId, resourceId) =>
    server.call('POST', `/api/courses/6/sessions/${sessionId}/resources/${resourceId}/view/`, { token: access, body: {} });
  const session = (await server.call('GET', '/api/sessions/604/?course_id=6', { token: access })).data;
  assert.equal(session.is_completed, false);
  assert.deepEqual((await view(604, session.resources[0].id)).data, { is_completed: true });
  const progress = (await server.call('GET', '/api/courses/6/', { token: access })).data.progress;
  assert.deepEqual(progress, { percentage: 50, completed_sessions: 4, total_sessions: 8 });
});
