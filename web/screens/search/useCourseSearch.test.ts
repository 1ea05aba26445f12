import { act, renderHook } from '@testing-library/react';

import { searchCourses } from '@/services/courses';
import { searchView, useCourseSearch } from './useCourseSearch';

jest.mock('@/services/courses', () => ({ searchCourses: jest.fn() }));

const search = searchCourses as jest.Mock;
type Pending = { query: string; resolve: (value: unknown) => void; reject: (error: Error) => void };
let pending: Pending[];

beforeEach(() => {
  jest.useFakeTimers();
  pending = [];
  search.mockReset();
  search.mockImplementation((query: string) => new Promise((resolve, reject) => pending.push({ query, resolve, reject })));
});

afterEach(() => jest.useRealTimers());

function setup() {
  const hook = renderHook(() => useCourseSearch());
  const type = (text: string) => act(() => hook.result.current.setQuery(text));
  const wait = (ms: number) => act(() => jest.advanceTimersByTime(ms));
  const settle = (index: number, outcome: unknown) =>
    act(async () => (outcome instanceof Error ? pending[index].reject(outcome) : pending[index].resolve(outcome)));
  return { hook, type, wait, settle };
}

const course = (id: number) => ({ id, title: `c${id}` });

describe('useCourseSearch', () => {
  it('asks nothing below two characters, and once 350 ms after the last change, trimmed', () => {
    const { hook, type, wait } = setup();
    type('a');
    wait(1000);
    expect(search).not.toHaveBeenCalled();
    expect(hook.result.current.view).toBe('prompt');

    type('  ab');
    expect(hook.result.current.view).toBe('searching');
    wait(200);
    type('  ab  ');
    wait(349);
    expect(search).not.toHaveBeenCalled();
    wait(1);
    expect(search.mock.calls).toEqual([['ab']]);
  });

  it('drops a reply for an older query, whether it comes before or after the newer one', async () => {
    const { hook, type, wait, settle } = setup();
    type('ab');
    wait(350);
    type('abc');
    wait(350);
    expect(pending.map((p) => p.query)).toEqual(['ab', 'abc']);

    await settle(1, [course(3)]);
    await settle(0, [course(1), course(2)]);
    expect(hook.result.current.results.map((c) => c.id)).toEqual([3]);
    expect(hook.result.current.view).toBe('results');
  });

  it('deleting to one character while a search runs shows the prompt and drops the late reply', async () => {
    const { hook, type, wait, settle } = setup();
    type('ab');
    wait(350);
    type('a');
    expect(hook.result.current.view).toBe('prompt');
    await settle(0, [course(1)]);
    expect(hook.result.current.view).toBe('prompt');
    expect(hook.result.current.results).toEqual([]);
  });

  it('a failed search shows the failed view until the query changes, which searches again', async () => {
    const { hook, type, wait, settle } = setup();
    type('ab');
    wait(350);
    await settle(0, new Error('COURSE_SEARCH_UNAVAILABLE'));
    expect(hook.result.current.view).toBe('failed');
    type('abd');
    expect(hook.result.current.view).toBe('searching');
    wait(350);
    await settle(1, []);
    expect(hook.result.current.view).toBe('empty');
  });
});

describe('searchView', () => {
  it.each([
    [{ query: 'ab', results: [1], searching: true, failed: true }, 'searching'],
    [{ query: 'ab', results: [], searching: false, failed: true }, 'failed'],
    [{ query: ' a ', results: [1], searching: false, failed: false }, 'prompt'],
    [{ query: 'ab', results: [1], searching: false, failed: false }, 'results'],
    [{ query: 'ab', results: [], searching: false, failed: false }, 'empty'],
  ])('%p shows %s', (state, view) => {
    expect(searchView(state)).toBe(view);
  });
});
