import { createSessionOpenGuard } from './sessionOpenGuard';

beforeEach(() => jest.useFakeTimers());
afterEach(() => jest.useRealTimers());

it('opens the first press only, after the settle time, and again after a new focus', () => {
  const guard = createSessionOpenGuard();
  const opened: string[] = [];
  guard.focus();
  jest.advanceTimersByTime(100);
  guard.open(() => opened.push('a'));
  guard.open(() => opened.push('b'));
  jest.advanceTimersByTime(199);
  expect(opened).toEqual([]);
  jest.advanceTimersByTime(1);
  expect(opened).toEqual(['a']);

  guard.blur();
  guard.focus();
  jest.advanceTimersByTime(400);
  guard.open(() => opened.push('c'));
  jest.advanceTimersByTime(0);
  expect(opened).toEqual(['a', 'c']);
});

it('cancels a waiting opening when the page loses focus', () => {
  const guard = createSessionOpenGuard();
  const run = jest.fn();
  guard.focus();
  guard.open(run);
  guard.blur();
  jest.advanceTimersByTime(1000);
  expect(run).not.toHaveBeenCalled();
  guard.open(run);
  jest.advanceTimersByTime(1000);
  expect(run).not.toHaveBeenCalled();
});
