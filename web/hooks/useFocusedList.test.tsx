import { act, renderHook, waitFor } from '@testing-library/react';

import { useFocusedList } from './useFocusedList';

// Focus counts as mounting: the effect runs once, as when the screen first shows.
jest.mock('expo-router', () => ({
  // eslint-disable-next-line @typescript-eslint/no-require-imports
  useFocusEffect: (effect: () => void) => require('react').useEffect(effect, [effect]),
}));

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: Error) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

test('loads on focus and shows an empty list when the load fails', async () => {
  const { result } = renderHook(() => useFocusedList(() => Promise.reject(new Error('down'))));
  expect(result.current.items).toBeNull();
  await waitFor(() => expect(result.current.items).toEqual([]));
});

test('a refresh shows only the newest reply, even when an older one lands later', async () => {
  const replies = [deferred<string[]>(), deferred<string[]>()];
  let call = 0;
  const { result } = renderHook(() => useFocusedList(() => replies[call++].promise));
  let refreshed!: Promise<void>;
  act(() => {
    refreshed = result.current.refresh();
  });
  expect(result.current.refreshing).toBe(true);
  await act(async () => {
    replies[1].resolve(['new']);
    await refreshed;
  });
  await act(async () => replies[0].resolve(['old']));
  expect(result.current.items).toEqual(['new']);
  expect(result.current.refreshing).toBe(false);
});
