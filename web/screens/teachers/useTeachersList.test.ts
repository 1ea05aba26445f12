import { act, renderHook } from '@testing-library/react';

import { getTeachers } from '@/services/teachers';
import { useTeachersList } from './useTeachersList';

jest.mock('@/services/teachers', () => ({ getTeachers: jest.fn() }));

const get = getTeachers as jest.Mock;
const page = (name: string) => ({ results: [{ id: 1, name }], count: 1, total_count: 4, categories: [], featured_teacher: null });

beforeEach(() => {
  jest.useFakeTimers();
  get.mockReset();
  get.mockImplementation(async (filter: { q: string }) => page(filter.q));
});

afterEach(() => jest.useRealTimers());

async function setup() {
  const hook = renderHook(() => useTeachersList());
  await act(async () => jest.advanceTimersByTime(0));
  get.mockClear();
  return hook;
}

const advance = (ms: number) => act(async () => jest.advanceTimersByTime(ms));

describe('useTeachersList', () => {
  it('sends typing once, 320 ms after the last letter; emptying the field asks at once', async () => {
    const hook = await setup();
    for (const text of ['a', 'ab', 'abc']) {
      act(() => hook.result.current.setTyped(text));
      await advance(100);
    }
    expect(get).not.toHaveBeenCalled();
    await advance(220);
    expect(get.mock.calls.map((call) => call[0])).toEqual([{ q: 'abc', category: null }]);

    act(() => hook.result.current.setTyped(''));
    await advance(0);
    expect(get).toHaveBeenCalledTimes(2);
  });

  it('a chip waits 320 ms while the field holds text', async () => {
    const hook = await setup();
    act(() => hook.result.current.setTyped('x'));
    await advance(320);
    act(() => hook.result.current.setCategory('3'));
    await advance(319);
    expect(get).toHaveBeenCalledTimes(1);
    await advance(1);
    expect(get.mock.calls[1][0]).toEqual({ q: 'x', category: '3' });
  });

  it('aborts the previous request, whose late reply and failure then count for nothing', async () => {
    const hook = await setup();
    const settle: ((value: unknown) => void)[] = [];
    get.mockImplementation(() => new Promise((resolve) => settle.push(resolve)));
    act(() => hook.result.current.setCategory('1'));
    await advance(0);
    const firstSignal = get.mock.calls[0][1] as AbortSignal;
    act(() => hook.result.current.setCategory('2'));
    await advance(0);
    expect(firstSignal.aborted).toBe(true);
    await act(async () => settle[1](page('second')));
    await act(async () => settle[0](page('first')));
    expect(hook.result.current.page?.results[0].name).toBe('second');
  });

  it('hides the featured teacher with the first typed letter, before any reply', async () => {
    const hook = await setup();
    expect(hook.result.current.filterActive).toBe(false);
    act(() => hook.result.current.setTyped('a'));
    expect(hook.result.current.filterActive).toBe(true);
  });
});
