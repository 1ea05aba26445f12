import assert from 'node:assert/strict';
import { test } from 'node:test';
import { buildSamplePdf } from '../src/lib/samplePdf.js';
import { mirrorPort } from '../src/lib/mirror.js';
import { buildMirror } from '../src/mirror.js';
import { useServer } from './helpers.js';

const server = useServer();

test('the media kit session lists every resource kind for an enrolled user', async () => {
  const { access } = await server.signIn();
  const { status, data } = await server.call('GET', '/api/sessions/605/?course_id=6', { token: access });
  assert.equal(status, 200);
  assert.deepEqual(
    data.resources.map((r) => r.resource_type),
    ['video', 'pdf', 'audio', 'image', 'archive', 'hls', 'hls', 'pdf', 'audio'],
  );
  assert.ok(data.resources.every((r) => r.accessible && r.is_available));
  assert.equal(data.resources[0].video_sources.length, 2);
  const hls = data.resources.filter((r) => r.resource_type === 'hls');
  assert.match(hls[0].offline_download_url, /^http:\/\/127\.0\.0\.1:\d+\/media\/session-files\//);
  assert.equal(hls[1].offline_download_url, null);
  // Streams are HLS playlists; their offline copies and the lessons are MP4, the sound MP3 and M4A.
  assert.ok(hls.every((r) => r.file_url.endsWith('.m3u8')));
  assert.match(hls[0].offline_download_url, /\.mp4$/);
  assert.match(data.resources[0].file_url, /\.mp4$/);
  assert.deepEqual(data.resources.filter((r) => r.resource_type === 'audio').map((r) => r.extension), ['mp3', 'm4a']);
});

test('a user who is not enrolled sees the same session locked', async () => {
  const { access } = await server.signIn('09123333333');
  const { data } = await server.call('GET', '/api/sessions/605/?course_id=6', { token: access });
  assert.ok(data.resources.every((r) => !r.accessible && r.file_url === null && r.offline_download_url === null));
});

test('session files come whole with their length, and slowly when asked', async () => {
  const pdf = await fetch(`${server.base}/media/session-files/manual-300.pdf`);
  const bytes = Buffer.from(await pdf.arrayBuffer());
  assert.equal(pdf.headers.get('content-type'), 'application/pdf');
  assert.equal(Number(pdf.headers.get('content-length')), bytes.length);
  assert.equal(bytes.subarray(0, 5).toString(), '%PDF-');
  assert.match(bytes.toString('latin1'), /\/Count 300 /);

  await server.call('POST', '/__test__/config', { body: { slowMediaBodyMs: 40 } });
  const started = Date.now();
  const slow = await fetch(`${server.base}/media/session-files/lesson.mp3`);
  assert.equal((await slow.arrayBuffer()).byteLength, Number(slow.headers.get('content-length')));
  assert.ok(Date.now() - started >= 7 * 40 - 10);
  assert.equal((await fetch(`${server.base}/media/session-files/__proto__`)).status, 404);
});

test('session files go gzip-compressed under their compressed length when asked', async () => {
  const plain = Buffer.from(await (await fetch(`${server.base}/media/session-files/notes.pdf`)).arrayBuffer());
  await server.call('POST', '/__test__/config', { body: { compressMediaBody: true } });
  const reply = await fetch(`${server.base}/media/session-files/notes.pdf`);
  assert.equal(reply.headers.get('content-encoding'), 'gzip');
  const decoded = Buffer.from(await reply.arrayBuffer());
  assert.ok(Number(reply.headers.get('content-length')) < decoded.length, 'the announced length is the compressed one');
  assert.ok(decoded.equals(plain));
});

test('the second origin serves session files to the app and keeps what it received', async (t) => {
  const mirror = await buildMirror(server.app.state);
  t.after(() => mirror.close());
  await mirror.listen({ port: 0, host: '127.0.0.1' });
  const mirrorBase = `http://127.0.0.1:${mirror.server.address().port}`;
  const reply = await fetch(`${mirrorBase}/media/session-files/intro-720.mp4`, {
    headers: { origin: 'http://127.0.0.1:8081' },
  });
  assert.equal(reply.status, 200);
  assert.equal(reply.headers.get('access-control-allow-origin'), 'http://127.0.0.1:8081');
  const { data: log } = await server.call('GET', '/__test__/mirror-requests');
  assert.deepEqual(log.map((e) => [e.method, e.path]), [['GET', '/media/session-files/intro-720.mp4']]);
  assert.equal(log[0].headers.authorization, undefined);
});

test('the mirror port follows the environment', () => {
  assert.equal(mirrorPort({ MEDIA_MIRROR_PORT: '9100' }), 9100);
  assert.equal(mirrorPort({ PORT: '8887' }), 8897);
  assert.equal(mirrorPort({}), 8797);
});

test('sample documents have a valid cross-reference table', () => {
  const text = buildSamplePdf(3).toString('latin1');
  const start = Number(/startxref\n(\d+)/.exec(text)[1]);
  assert.equal(text.slice(start, start + 4), 'xref');
  const offsets = [...text.matchAll(/(\d{10}) 00000 n /g)].map((m) => Number(m[1]));
  assert.ok(offsets.length > 3);
  offsets.forEach((offset, index) => assert.ok(text.startsWith(`${index + 1} 0 obj`, offset)));
});

// ./run.sh points the English lessons here: the platform's media host is out of reach.
test('the stand-ins of the English media host are served to the app with byte ranges', async () => {
  const origin = 'app://localhost';
  for (const [file, type] of [
    ['car/electrical-foundations/step-001-video-lesson.mp4', 'video/mp4'],
    ['car/electrical-foundations/Basics%20of%20Automotive%20Electrical%20Circuits.pdf', 'application/pdf'],
    ['car/ecu-diagnostics/Capture.JPG', 'image/jpeg'],
    ['car/multiplex-networks/multiplex-systems-explained-audio.mp3', 'audio/mpeg'],
  ]) {
    const reply = await fetch(`${server.base}/media/foreign/${file}`, { headers: { origin, range: 'bytes=0-99' } });
    assert.equal(reply.status, 206, file);
    assert.equal((await reply.arrayBuffer()).byteLength, 100, file);
    assert.match(reply.headers.get('content-type'), new RegExp(`^${type}`), file);
    assert.equal(reply.headers.get('access-control-allow-origin'), origin, file);
  }
});
