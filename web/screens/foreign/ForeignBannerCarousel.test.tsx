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

// An animated scroll as the page runs it: a few scroll events on the way, 16 ms apart.
const SCROLL_STEPS = 6;
let scrolls: number[] = [];
function animatedScroll(this: HTMLElement, options: ScrollToOptions) {
  const node = this;
  const from = node.scrollLeft;
  const to = options.left ?? from;
  scrolls.push(to);
  for (let step = 1; step <= SCROLL_STEPS; step += 1) {
    setTimeout(() => {
      Object.defineProperty(node, 'scrollLeft', { configurable: true, value: from + ((to - from) * step) / SCROLL_STEPS });
      node.dispatchEvent(new Event('scroll'));
    }, step * 16);
  }
}

beforeEach(() => {
  jest.useFakeTimers();
  scrolls = [];
  (HTMLElement.prototype as unknown as { scroll: unknown }).scroll = animatedScroll;
});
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
    // The dot moves with the step itself, and the step's scroll events never move it again.
    act(() => jest.advanceTimersByTime(1));
    expect(shownDot()).toBe(index);
    const seen = [shownDot()];
    for (let waited = 1; waited < 5_500; waited += 10) {
      act(() => jest.advanceTimersByTime(Math.min(10, 5_500 - waited)));
      if (shownDot() !== seen[seen.length - 1]) seen.push(shownDot());
    }
    expect(seen).toEqual([index]);
  }
  expect(scrolls).toEqual([600, 1200, 0]);
});
