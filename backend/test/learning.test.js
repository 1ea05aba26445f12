import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useServer } from './helpers.js';

const server = useServer();
const LEARNER = '09124444444';

test('exams: a running attempt reveals no correctness; submit grades once; time runs out on the server', async () => {
  const { access } = await server.signIn(LEARNER);
  const summary = (await server.call('GET', '/api/courses/4/exam/', { token: access })).data;
  assert.equal(summary.exam.active_attempt_id, null);
  assert.deepEqual(summary.history.map((h) => [h.attempt_number, h.status]), [[2, 'expired'], [1, 'submitted']]);

  const started = await server.call('POST', '/api/courses/4/exam/start/', { token: access, body: {} });
  assert.equal(started.status, 201);
  for (const q of started.data.questions) {
    assert.deepEqual(Object.keys(q).sort(), ['id', 'options', 'text', 'type']);
  }
  const again = await server.call('POST', '/api/courses/4/exam/start/', { token: access, body: {} });
  assert.equal(again.data.id, started.data.id, 'a running attempt is resumed');

  const answers = [
    { question_id: 1, selected_option_ids: [11, 13, 999] },
    { question_id: 2, selected_option_ids: [21] },
    { question_id: 3, selected_option_ids: [] },
  ];
  const submitted = await server.call('POST', `/api/exam-attempts/${started.data.id}/submit/`, { token: access, body: { answers } });
  assert.equal(submitted.data.status, 'submitted');
  assert.equal(submitted.data.score_percent, 66.7);
  assert.deepEqual(submitted.data.questions.map((q) => q.is_correct), [true, true, false]);
  assert.deepEqual(submitted.data.questions[0].selected_option_ids, [11, 13]);
  const twice = await server.call('POST', `/api/exam-attempts/${started.data.id}/submit/`, { token: access, body: { answers } });
  assert.equal(twice.status, 400);
  assert.equal(typeof twice.data.detail, 'string');

  // Course 1 holds an attempt in progress with a stored answer; past its time it expires.
  const running = (await server.call('GET', '/api/exam-attempts/3/', { token: access })).data;
  assert.deepEqual([running.status, running.questions[0].selected_option_ids], ['in_progress', [1011]]);
  server.app.state.examAttempts.get(3).expires_at = new Date(Date.now() - 60_000).toISOString();
  const expired = (await server.call('GET', '/api/exam-attempts/3/', { token: access })).data;
  assert.equal(expired.status, 'expired');
  assert.equal(expired.score_percent, 50);

  const other = await server.signIn();
  assert.equal((await server.call('GET', '/api/exam-attempts/3/', { token: other.access })).status, 404);
});

test('course 4: files keep an absent `accessible`; the learner sees the exam and certificate', async () => {
  const anonymous = (await server.call('GET', '/api/courses/4/')).data;
  const byId = Object.fromEntries(anonymous.attachments.map((a) => [a.id, a]));
  assert.equal('accessible' in byId[41], false);
  assert.equal(byId[45].accessible, false);
  assert.equal((await server.call('GET', '/api/attachments/41/')).status, 200);
  assert.equal((await server.call('GET', '/api/attachments/45/')).status, 403);

  const { access } = await server.signIn(LEARNER);
  const course = (await server.call('GET', '/api/courses/4/', { token: access })).data;
  assert.equal(course.exam.can_start, true);
  assert.equal(course.certificate.certificate_number, 'QV-2025-000123');
  assert.equal(course.attachments.find((a) => a.id === 47).accessible, false, 'stays locked');
  const certificates = (await server.call('GET', '/api/certificates/mine/', { token: access })).data;
  assert.deepEqual(certificates.map((c) => c.is_valid), [true, false]);
  const mine = (await server.call('GET', '/api/courses/mine/', { token: access })).data.results;
  assert.equal(mine.find((c) => c.id === 6).progress.percentage, 140);
});

test('registration replies: created absent on 203, a 400 with detail on 205; review parts are logged in order', async () => {
  const { access } = await server.signIn(LEARNER);
  const body = { contact_name: 'نیما', contact_phone: '09124444444', note: '' };
  const bare = await server.call('POST', '/api/in-person-courses/203/registration-request/', { token: access, body });
  assert.equal('created' in bare.data, false);
  const full = await server.call('POST', '/api/in-person-courses/205/registration-request/', { token: access, body });
  assert.deepEqual([full.status, typeof full.data.detail], [400, 'string']);

  const form = new FormData();
  form.append('rating', '3');
  form.append('comment', 'خوب');
  form.append('attachment', new Blob(['x'], { type: 'text/plain' }), 'a.txt');
  await fetch(`${server.base}/api/courses/4/reviews/`, { method: 'POST', headers: { authorization: `Bearer ${access}` }, body: form });
  const log = (await server.call('GET', '/__test__/requests')).data;
  assert.deepEqual(log.find((e) => e.method === 'POST' && e.path === '/api/courses/4/reviews/').parts, ['rating', 'comment', 'attachment']);
});
