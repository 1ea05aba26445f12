import { fireEvent, render, screen } from '@testing-library/react';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { RENDER_ERROR_TEXT, RENDER_ERROR_TEXT_EN, ScreenErrorBoundary } from './ScreenErrorBoundary';

jest.mock('@/theme/audience', () => ({ isUserIranian: () => true }));

let broken = false;
let mounts = 0;
function Flaky() {
  if (broken) throw new Error('odd reply');
  mounts += 1;
  return <p>content</p>;
}

beforeEach(() => {
  mounts = 0;
  jest.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => jest.restoreAllMocks());

it.each([
  ['Persian', false, RENDER_ERROR_TEXT, 'تلاش مجدد'],
  ['English', true, RENDER_ERROR_TEXT_EN, 'Try again'],
])('a render error shows the %s error view, whose retry draws the screen afresh', (_name, english, text, retry) => {
  broken = true;
  render(
    <ThemeProvider>
      <p>tab bar</p>
      <ScreenErrorBoundary english={english}>
        <Flaky />
      </ScreenErrorBoundary>
    </ThemeProvider>,
  );
  expect(screen.getByText(text)).toBeTruthy();
  expect(screen.getByText('tab bar')).toBeTruthy();
  expect(screen.queryByText('content')).toBeNull();
  broken = false;
  fireEvent.click(screen.getByText(retry));
  expect(screen.getByText('content')).toBeTruthy();
  expect(mounts).toBe(1);
});

it('makes the screen, and its error view, the main region; a navigator screen is none', () => {
  broken = false;
  const { rerender } = render(
    <ThemeProvider>
      <ScreenErrorBoundary landmark={false}>
        <ScreenErrorBoundary>
          <Flaky />
        </ScreenErrorBoundary>
      </ScreenErrorBoundary>
    </ThemeProvider>,
  );
  expect(screen.getAllByRole('main')).toHaveLength(1);
  expect(screen.getByRole('main').textContent).toBe('content');
  broken = true;
  rerender(
    <ThemeProvider>
      <ScreenErrorBoundary landmark={false}>
        <ScreenErrorBoundary key="again">
          <Flaky />
        </ScreenErrorBoundary>
      </ScreenErrorBoundary>
    </ThemeProvider>,
  );
  expect(screen.getAllByRole('main')).toHaveLength(1);
  expect(screen.getByRole('main').textContent).toContain(RENDER_ERROR_TEXT);
});
