import { act, fireEvent, render, screen } from '@testing-library/react';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { ExpandableDescription } from './ExpandableDescription';

// Icon fonts do not load under jsdom.
jest.mock('@expo/vector-icons', () => ({ Ionicons: () => null }));

// The rich block reports whatever height the test asks for, as the page would after layout.
let mockHeights: number[] = [];
jest.mock('@/components/rich/RichContent', () => ({
  RichContent: ({ onContentHeight }: { onContentHeight?: (h: number) => void }) => {
    require('react').useEffect(() => {
      for (const height of mockHeights) onContentHeight?.(height);
    }, [onContentHeight]);
    return null;
  },
}));

function show(heights: number[]) {
  mockHeights = heights;
  render(
    <ThemeProvider>
      <ExpandableDescription html="<p>x</p>" />
    </ThemeProvider>,
  );
  return screen.getByTestId('course-description');
}

it.each([
  [[244], false],
  [[245], true],
  // A change of one pixel or less is ignored, so 244 stays whole.
  [[244, 245], false],
  [[200, 246], true],
])('heights %j: collapsible %s', (heights, collapsible) => {
  const block = show(heights);
  expect(screen.queryByText('مشاهده بیشتر') !== null).toBe(collapsible);
  expect(getComputedStyle(block).height).toBe(collapsible ? '240px' : '');
});

it('expands and collapses again with its toggle', () => {
  const block = show([600]);
  const toggle = screen.getByRole('button');
  expect(toggle.getAttribute('aria-expanded')).toBe('false');
  act(() => fireEvent.click(toggle));
  expect(screen.getByText('مشاهده کمتر')).toBeTruthy();
  expect(toggle.getAttribute('aria-expanded')).toBe('true');
  expect(getComputedStyle(block).height).toBe('');
  act(() => fireEvent.click(toggle));
  expect(screen.getByText('مشاهده بیشتر')).toBeTruthy();
});
