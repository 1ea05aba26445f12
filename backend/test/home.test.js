import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useServer } from './helpers.js';

const server = useServer();

test('app banners follow the banner count switch; site banners never mix in', async () => {
  for (const [count, ids] of [[3, [1, 2, 4]], [1, [1]], [0, []]]) {
    await server.call('POST', '/__test__/config', { body: { appBannerCount: count } });
    const { data } = await server.call('GET', '/api/banners/?placement=app');
    assert.deepEqual(data.results.map((b) => b.id), ids, `count ${count}`);
  }
});

test('the full library holds three online courses and two packages with raw progress values', async () => {
  const { access } = await server.signIn('09125550110');
  const { data } = await server.call('GET', '/api/courses/mine/', { token: access });
  assert.equal(data.results.length, 5);
  assert.equal(data.results.filter((c) => c.course_type === 'package').length, 2);
  assert.equal(data.results.find((c) => c.id === 1).progress.percentage, 140);
  assert.equal('progress' in data.results.find((c) => c.id === 5), false);
});

test('teachers: a featured teacher, category chips, and profiles with experience 15, 12, absent and 0', async () => {
  const { data: list } = await server.call('GET', '/api/teachers/');
  assert.ok(list.featured_teacher);
  assert.ok(list.categories.length > 0);
  const experience = [];
  for (const id of [1, 2, 3, 4]) {
    const { data } = await server.call('GET', `/api/teachers/${id}/`);
    experience.push('experience_years' in data ? data.experience_years : 'absent');
  }
  assert.deepEqual(experience, [15, 12, 'absent', 0]);
  assert.equal((await server.call('GET', '/api/teachers/99/')).status, 404);
});
