import { act, renderHook } from '@testing-library/react';

import { useSessionOpener } from './useSessionOpener';

const mockPush = jest.fn();
jest.mock('expo-router', () => ({
  router: { push: (...args: unknown[]) => mockPush(...args) },
  useFocusEffect: (effect: () => void | (() => void)) => jest.requireActual('react').useEffect(effect, [effect]),
}));

beforeEach(() => {
  jest.useFakeTimers();
  mockPush.mockClear();
});
afterEach(() => jest.useRealTimers());

const opened = () => mockPush.mock.calls.map(([target]) => target.params);

it('opens one session per stay, waiting out the first 300 ms after focus', () => {
  const { result } = renderHook(() => useSessionOpener(6));
  act(() => jest.advanceTimersByTime(100));
  act(() => {
    result.current(605);
    result.current(606);
  });
  act(() => jest.advanceTimersByTime(199));
  expect(mockPush).not.toHaveBeenCalled();
  act(() => jest.advanceTimersByTime(1));
  expect(opened()).toEqual([{ id: '605', courseId: '6' }]);
  act(() => result.current(607));
  act(() => jest.advanceTimersByTime(1000));
  expect(mockPush).toHaveBeenCalledTimes(1);
});

it('cancels an opening still waiting when the page goes away', () => {
  const { result, unmount } = renderHook(() => useSessionOpener(6));
  act(() => result.current(605));
  unmount();
  act(() => jest.advanceTimersByTime(1000));
  expect(mockPush).not.toHaveBeenCalled();
});
