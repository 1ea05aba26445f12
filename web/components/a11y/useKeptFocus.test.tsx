import { act, render, screen } from '@testing-library/react';
import { useState } from 'react';

import { useKeptFocus } from './useKeptFocus';

let finish: () => void = () => undefined;

// A counter whose button is disabled while its press is being answered, like the cart's, or
// that changes in place (`atOnce`), like the product page's.
function Counter({ limit = 9, toTotal = false, atOnce = false }: { limit?: number; toTotal?: boolean; atOnce?: boolean }) {
  const [busy, setBusy] = useState(false);
  const [count, setCount] = useState(1);
  const hold = useKeptFocus(!busy, toTotal ? () => document.getElementById('total') : undefined);
  const press = () => {
    if (atOnce) {
      // The browser has not blurred the button yet when the render's effects run.
      hold({ atOnce: true });
      setCount(count + 1);
      return;
    }
    hold();
    // The browser drops the focus from a button that becomes disabled; jsdom does not.
    (document.activeElement as HTMLElement | null)?.blur();
    setBusy(true);
    finish = () => {
      setCount(count + 1);
      setBusy(false);
    };
  };
  return (
    <>
      <div>
        <button type="button" disabled={busy || count >= limit} onClick={press}>
          plus
        </button>
        <button type="button" disabled={busy}>
          minus
        </button>
      </div>
      <button type="button">elsewhere</button>
      <button type="button" id="total">
        total
      </button>
    </>
  );
}

describe('useKeptFocus', () => {
  it('gives the focus back to the pressed control once it is idle again', () => {
    render(<Counter />);
    const plus = screen.getByRole('button', { name: 'plus' });
    act(() => plus.focus());
    act(() => plus.click());
    expect(document.activeElement).toBe(document.body);
    act(() => finish());
    expect(document.activeElement).toBe(plus);
  });

  it('leaves the focus where the user moved it meanwhile', () => {
    render(<Counter />);
    const plus = screen.getByRole('button', { name: 'plus' });
    const elsewhere = screen.getByRole('button', { name: 'elsewhere' });
    act(() => plus.focus());
    act(() => plus.click());
    act(() => elsewhere.focus());
    act(() => finish());
    expect(document.activeElement).toBe(elsewhere);
  });

  it('hands the focus to the control beside one that stays disabled', () => {
    render(<Counter limit={2} />);
    const plus = screen.getByRole('button', { name: 'plus' });
    act(() => plus.focus());
    act(() => plus.click());
    act(() => finish());
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'minus' }));
  });

  it('hands the focus to the given fallback when the control stays disabled', () => {
    render(<Counter limit={2} toTotal />);
    const plus = screen.getByRole('button', { name: 'plus' });
    act(() => plus.focus());
    act(() => plus.click());
    act(() => finish());
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'total' }));
  });

  it.each([
    ['keeps the focus on a control changed in place that stays enabled', 9, 'plus'],
    ['hands the focus beside a control changed in place that its press disabled', 2, 'minus'],
  ])('%s', (_case, limit, focused) => {
    render(<Counter limit={limit} atOnce />);
    const plus = screen.getByRole('button', { name: 'plus' });
    act(() => plus.focus());
    act(() => plus.click());
    expect(document.activeElement).toBe(screen.getByRole('button', { name: focused }));
  });
});
