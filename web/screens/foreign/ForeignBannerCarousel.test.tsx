import { act, render, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { Dimensions } from 'react-native';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { ForeignBannerCarousel } from './ForeignBannerCarousel';

jest.mock('@/hooks/usePlaybackActive', () => ({ usePlaybackActive: () => true }));
jest.mock('expo-image', () => ({ Image: () => null }));

// Layout reaches the page through ResizeObserver; this one reports when the test says so.
let notifyResize: (targets: Element[]) => void = () => {};
class ManualResizeObserver {
  constructor(callback: (entries: { target: Element }[]) => void) {
    notifyResize = (targets) => callback(targets.map((target) => ({ target })));
  }
  observe() {}
  unobserve() {}
  disconnect() {}
}

beforeAll(() => {
  (window as unknown as { ResizeObserver: unknown }).ResizeObserver = ManualResizeObserver;
  Object.defineProperty(HTMLElement.prototype, 'offsetWidth', { configurable: true, get: () => 600 });
});

beforeEach(() => jest.useFakeTimers());
afterEach(() => jest.useRealTimers());

const wrapper = ({ children }: { children: ReactNode }) => <ThemeProvider>{children}</ThemeProvider>;
const shownDot = () =>
  screen.getAllByTestId(/^foreign-banner-dot/).findIndex((dot) => dot.dataset.testid === 'foreign-banner-dot-active');

it('waits for its first measure, then steps every 5500 ms and wraps', () => {
  render(<ForeignBannerCarousel />, { wrapper });
  // Before measuring, items are the window less 32 wide and nothing advances.
  expect(screen.getAllByTestId('foreign-banner')[0].style.width).toBe(`${Math.max(1, Dimensions.get('window').width - 32)}px`);
  act(() => jest.advanceTimersByTime(12_000));
  expect(shownDot()).toBe(0);

  act(() => {
    notifyResize([screen.getByTestId('foreign-banner-carousel')]);
    jest.advanceTimersByTime(0);
  });
  expect(screen.getAllByTestId('foreign-banner')[0].style.width).toBe('600px');
  act(() => jest.advanceTimersByTime(5_499));
  expect(shownDot()).toBe(0);
  for (const index of [1, 2, 0]) {
    act(() => jest.advanceTimersByTime(index === 1 ? 1 : 5_500));
    expect(shownDot()).toBe(index);
  }
});
