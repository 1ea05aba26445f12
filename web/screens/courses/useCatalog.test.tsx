import { act, renderHook } from '@testing-library/react';

import { getCatalogCourses, getCatalogFilters, getCategories } from '@/services/courses';
import { SEARCH_DELAY_MS, useCatalog } from './useCatalog';

jest.mock('@/services/courses', () => ({
  getCatalogCourses: jest.fn(),
  getCategories: jest.fn(),
  getCatalogFilters: jest.fn(),
}));

const catalog = getCatalogCourses as jest.Mock;

interface Deferred {
  params: Record<string, unknown>;
  page: number;
  resolve: (titles: string[]) => void;
  reject: () => void;
}

let calls: Deferred[];

beforeEach(() => {
  jest.useFakeTimers();
  calls = [];
  catalog.mockReset().mockImplementation(
    (params: Record<string, unknown>, page: number) =>
      new Promise((resolve, reject) => {
        calls.push({
          params,
          page,
          resolve: (titles) =>
            resolve({ results: titles.map((title, id) => ({ id, title })), count: titles.length, total_pages: 0 }),
          reject: () => reject(new Error('down')),
        });
      }),
  );
  (getCategories as jest.Mock).mockReturnValue(new Promise(() => {}));
  (getCatalogFilters as jest.Mock).mockReturnValue(new Promise(() => {}));
});

afterEach(() => jest.useRealTimers());

async function settle(call: Deferred, titles: string[]) {
  await act(async () => call.resolve(titles));
}

it('sends one request per filter action and none for an action that changes nothing', async () => {
  const { result } = renderHook(() => useCatalog(undefined));
  expect(calls).toHaveLength(1);
  await settle(calls[0], ['a']);
  expect(result.current.pageCount).toBe(1); // total_pages 0 still means one page

  act(() => result.current.dispatch({ type: 'setPage', page: 3 }));
  expect(calls.map((c) => c.page)).toEqual([1, 3]);
  act(() => result.current.dispatch({ type: 'setCourseType', value: 'in_person' }));
  expect(calls).toHaveLength(3);
  expect(calls[2]).toMatchObject({ params: { type: 'in_person' }, page: 1 });
  act(() => result.current.dispatch({ type: 'setCourseType', value: 'in_person' }));
  act(() => result.current.dispatch({ type: 'resetFilters' }));
  expect(calls).toHaveLength(3);
});

it('applies typed text 350 ms after the last keystroke, trimmed, once', () => {
  const { result } = renderHook(() => useCatalog(undefined));
  act(() => result.current.dispatch({ type: 'typeQuery', text: ' e' }));
  act(() => jest.advanceTimersByTime(SEARCH_DELAY_MS - 1));
  act(() => result.current.dispatch({ type: 'typeQuery', text: ' ecu ' }));
  act(() => jest.advanceTimersByTime(SEARCH_DELAY_MS - 1));
  expect(calls).toHaveLength(1);
  act(() => jest.advanceTimersByTime(1));
  expect(calls).toHaveLength(2);
  expect(calls[1]).toMatchObject({ params: { q: 'ecu' }, page: 1 });
});

it('starts no search wait at mount, so a page picked at once stays', async () => {
  const { result } = renderHook(() => useCatalog(undefined));
  await settle(calls[0], ['a']);
  act(() => result.current.dispatch({ type: 'setPage', page: 2 }));
  act(() => jest.advanceTimersByTime(SEARCH_DELAY_MS));
  expect(calls.map((c) => c.page)).toEqual([1, 2]);
  expect(result.current.filters.page).toBe(2);
});

it('drops the reply of a superseded request, good or bad, and keeps loading for the newest', async () => {
  const { result } = renderHook(() => useCatalog('4'));
  // The mount's own request goes first, then the route's category.
  expect(calls.map((c) => c.params)).toEqual([{}, { category: '4' }]);
  await settle(calls[1], ['fresh']);
  await settle(calls[0], ['stale']);
  expect(result.current.courses.map((c) => c.title)).toEqual(['fresh']);

  act(() => result.current.dispatch({ type: 'setLevel', value: 'advanced' }));
  act(() => result.current.dispatch({ type: 'setPrice', value: 'free' }));
  await act(async () => calls[2].reject());
  expect(result.current.error).toBeNull();
  expect(result.current.loading).toBe(true);
  await act(async () => calls[3].reject());
  expect(result.current.error).toBe('ارتباط با سرور برقرار نشد. اتصال اینترنت را بررسی کنید.');
  expect(result.current.loading).toBe(false);
  expect(result.current.courses.map((c) => c.title)).toEqual(['fresh']);
});

it('applies the route category only when it changes', () => {
  const { result, rerender } = renderHook(({ category }) => useCatalog(category), {
    initialProps: { category: '4' as string | undefined },
  });
  act(() => result.current.dispatch({ type: 'setCategory', value: null }));
  expect(calls).toHaveLength(3);
  rerender({ category: '4' });
  rerender({ category: undefined });
  expect(calls).toHaveLength(3);
  expect(result.current.filters.category).toBeNull();
  rerender({ category: '5' });
  expect(calls[3].params).toEqual({ category: '5' });
});
