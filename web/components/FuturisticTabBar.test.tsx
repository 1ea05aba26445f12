import { act, fireEvent, render, screen } from '@testing-library/react';
import type { ComponentProps, ReactNode } from 'react';
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { FuturisticTabBar } from './FuturisticTabBar';

jest.mock('@/theme/audience', () => ({ isUserIranian: () => true }));
const mockActive = { value: true };
jest.mock('@/hooks/usePlaybackActive', () => ({ usePlaybackActive: () => mockActive.value }));
// Icon font files are not bundled under jest.
jest.mock('expo-font', () => ({ ...jest.requireActual('expo-font'), isLoaded: () => true, loadAsync: async () => {} }));

type BarProps = ComponentProps<typeof FuturisticTabBar>;

const metrics = { frame: { x: 0, y: 0, width: 1000, height: 800 }, insets: { top: 0, left: 0, right: 0, bottom: 0 } };
const wrap = (children: ReactNode) => (
  <SafeAreaProvider initialMetrics={metrics}>
    <ThemeProvider>{children}</ThemeProvider>
  </SafeAreaProvider>
);

function renderBar(focusedName: string, prevent = false) {
  const names = ['index', 'courses', 'shop', 'my-courses', 'profile', 'blogs'];
  const routes = names.map((name) => ({ key: `${name}-key`, name, params: name === 'shop' ? { category: '3' } : undefined }));
  const navigation = {
    emit: jest.fn(() => ({ defaultPrevented: prevent })),
    navigate: jest.fn(),
  };
  const state = { index: names.indexOf(focusedName), routes };
  render(wrap(<FuturisticTabBar state={state as unknown as BarProps['state']} navigation={navigation as unknown as BarProps['navigation']} />));
  return navigation;
}

describe('FuturisticTabBar', () => {
  it('switches to another tab with that tab’s own parameters', () => {
    const navigation = renderBar('index');
    fireEvent.click(screen.getByLabelText('فروشگاه'));
    expect(navigation.emit).toHaveBeenCalledWith({ type: 'tabPress', target: 'shop-key', canPreventDefault: true });
    expect(navigation.navigate).toHaveBeenCalledWith('shop', { category: '3' });
  });

  it('does nothing for the focused tab', () => {
    const focused = renderBar('courses');
    fireEvent.click(screen.getByLabelText('دورهها'));
    expect(focused.navigate).not.toHaveBeenCalled();
  });

  it('does not navigate when a listener prevents the press', () => {
    const navigation = renderBar('index', true);
    fireEvent.click(screen.getByLabelText('پروفایل'));
    expect(navigation.navigate).not.toHaveBeenCalled();
  });

  it('has no button for the articles tab and marks none focused while it is open', () => {
    renderBar('blogs');
    const buttons = screen.getAllByRole('button');
    expect(buttons.map((b) => b.getAttribute('aria-label'))).toEqual(['دورهها', 'دورههای من', 'خانه', 'فروشگاه', 'پروفایل']);
    expect(buttons.map((b) => b.getAttribute('aria-current'))).toEqual([null, null, null, null, null]);
  });

  describe('ambient traces', () => {
    beforeEach(() => jest.useFakeTimers());
    afterEach(() => {
      jest.useRealTimers();
      mockActive.value = true;
    });

    const leftStreakStyle = () => (screen.getByTestId('tab-bar-trace-left') as HTMLElement).style;

    it('moves the streak by writing its style while the app is active', () => {
      renderBar('index');
      act(() => jest.advanceTimersByTime(3500));
      expect(leftStreakStyle().opacity).toBe('1');
      expect(leftStreakStyle().transform).toMatch(/^translateY\(-\d+px\)$/);
    });

    it('keeps the streaks hidden and still when the user asks for reduced motion', () => {
      const matchMedia = jest.fn(() => ({ matches: true, addEventListener: jest.fn(), removeEventListener: jest.fn() }));
      Object.defineProperty(window, 'matchMedia', { configurable: true, value: matchMedia });
      try {
        renderBar('index');
        act(() => jest.advanceTimersByTime(3500));
        expect(matchMedia).toHaveBeenCalledWith('(prefers-reduced-motion: reduce)');
        expect(leftStreakStyle().opacity).toBe('0');
        expect(leftStreakStyle().transform).toBe('translateY(0px)');
        expect(jest.getTimerCount()).toBe(0);
      } finally {
        delete (window as { matchMedia?: unknown }).matchMedia;
      }
    });

    it('writes nothing while the app is inactive', () => {
      mockActive.value = false;
      renderBar('index');
      act(() => jest.advanceTimersByTime(3500));
      expect(leftStreakStyle().transform).toBe('');
      expect(jest.getTimerCount()).toBe(0);
    });
  });
});

