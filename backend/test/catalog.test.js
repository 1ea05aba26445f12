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

test('media are served with byte ranges and the types players expect', async () => {
  const response = await fetch(`${server.base}/media/videos/intro-360.mp4`, { headers: { range: 'bytes=100-199' } });
  assert.equal(response.status, 206);
  assert.match(response.headers.get('content-range'), /^bytes 100-199\/\d+$/);
  assert.equal((await response.arrayBuffer()).byteLength, 100);
  assert.equal((await fetch(`${server.base}/media/categories/missing.png`)).status, 404);

  const types = {
    '/media/videos/intro-720.mp4': /^video\/mp4/,
    '/media/videos/testimonial.webm': /^video\/webm/,
    '/media/hls/intro/index.m3u8': /^application\/vnd\.apple\.mpegurl/,
    '/media/hls/intro/segment-0.ts': /^video\/mp2t/,
    '/media/audio/lesson.mp3': /^audio\/mpeg/,
    '/media/audio/lesson.m4a': /^audio\/mp4/,
  };
  for (const [path, type] of Object.entries(types)) {
    const reply = await fetch(`${server.base}${path}`);
    assert.equal(reply.status, 200, path);
    assert.match(reply.headers.get('content-type'), type, path);
    await reply.arrayBuffer();
  }
  // The playlist names segments that exist beside it.
  const playlist = await (await fetch(`${server.base}/media/hls/intro/index.m3u8`)).text();
  const segments = playlist.split('\n').filter((line) => line.endsWith('.ts'));
  assert.ok(segments.length >= 3);
  for (const name of segments) assert.equal((await fetch(`${server.base}/media/hls/intro/${name}`)).status, 200);
});

test('media body faults pace, hold or cut a reply, and a cut server stays gone', async () => {
  const url = `${server.base}/media/videos/intro-360.mp4`;
  const whole = (await (await fetch(url)).arrayBuffer()).byteLength;
  const fault = (spec) => server.call('POST', '/__test__/faults', { body: { path: '/media/videos/intro-360.mp4', ...spec } });

  await fault({ bytesPerSecond: 20000 });
  let started = Date.now();
  const paced = await fetch(url, { headers: { range: 'bytes=0-9999' } });
  assert.equal((await paced.arrayBuffer()).byteLength, 10000);
  assert.ok(Date.now() - started >= 400, 'ten thousand bytes at twenty thousand a second take half a second');
  await server.call('DELETE', '/__test__/faults');

  await fault({ stallAfterBytes: 1000 });
  const held = await fetch(url);
  assert.equal(Number(held.headers.get('content-length')), whole);
  const reader = held.body.getReader();
  let received = 0;
  const outcome = await Promise.race([
    (async () => {
      for (;;) {
        const { done, value } = await reader.read();
        if (done) return 'ended';
        received += value.length;
      }
    })(),
    new Promise((done) => setTimeout(done, 600, 'silent')),
  ]);
  assert.deepEqual([outcome, received], ['silent', 1000]);
  reader.cancel().catch(() => {});
  await server.call('DELETE', '/__test__/faults');

  await fault({ cutAfterBytes: 2000 });
  const cut = await fetch(url);
  let got = 0;
  await assert.rejects(async () => {
    for await (const chunk of cut.body) got += chunk.length;
  });
  assert.equal(got, 2000);
  await assert.rejects(fetch(url), 'the server is gone after the cut');
  await server.call('DELETE', '/__test__/faults');
  assert.equal((await fetch(url)).status, 200);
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
