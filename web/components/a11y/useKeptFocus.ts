import { useEffect, useRef } from 'react';

export interface FocusTarget {
  isConnected?: boolean;
  focus?: () => void;
  matches?: (selector: string) => boolean;
  parentElement?: { querySelector?: (selector: string) => FocusTarget | null } | null;
}

// What can take the focus beside a control that stays disabled (a plus button at its limit).
const ENABLED_CONTROL = 'button:not([disabled]), [tabindex="0"]:not([aria-disabled="true"])';

interface Held {
  target: FocusTarget;
  atOnce: boolean;
}

// A press that disables its own control while it is answered (the cart's counter buttons)
// would drop the keyboard focus onto the page: the browser blurs a button as it becomes
// disabled. `hold` remembers the focused control at the press; once `idle` is true again the
// control takes the focus back, unless the user has moved it elsewhere meanwhile; a control
// that stays disabled hands it to `fallback` when given (the current page's number beside a
// spent "next" arrow), else to the nearest enabled control beside it. A press answered in
// place (the product page's counter) holds with `atOnce`: the control is looked at right
// after the render the press causes, whatever `idle` says.
export function useKeptFocus(
  idle: boolean,
  fallback?: () => FocusTarget | null | undefined,
): (options?: { atOnce?: boolean }) => void {
  const fallbackRef = useRef(fallback);
  fallbackRef.current = fallback;
  const held = useRef<Held | null>(null);

  const giveBack = () => {
    const target = held.current?.target;
    held.current = null;
    if (!target || typeof document === 'undefined') return;
    const active = document.activeElement;
    // WebKit blurs a button that became disabled only some time after the render that did it.
    const stuck = active === (target as unknown) && target.matches?.(':disabled') === true;
    const lost = stuck || active === null || active === document.body || active === document.documentElement;
    if (!lost || !target.isConnected) return;
    if (!stuck) {
      target.focus?.();
      if (document.activeElement === (target as unknown)) return;
    }
    const beside = fallbackRef.current?.() ?? target.parentElement?.querySelector?.(ENABLED_CONTROL);
    beside?.focus?.();
  };

  useEffect(() => {
    if (idle && held.current && !held.current.atOnce) giveBack();
  }, [idle]);

  // Runs after every render; it does something only after a press held with `atOnce`.
  useEffect(() => {
    if (held.current?.atOnce) giveBack();
  });

  return (options) => {
    if (typeof document === 'undefined') return;
    const target = document.activeElement as FocusTarget | null;
    held.current = target ? { target, atOnce: options?.atOnce === true } : null;
  };
}
