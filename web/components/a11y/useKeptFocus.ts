import { useEffect, useRef } from 'react';

export interface FocusTarget {
  isConnected?: boolean;
  focus?: () => void;
  parentElement?: { querySelector?: (selector: string) => FocusTarget | null } | null;
}

// What can take the focus beside a control that stays disabled (a plus button at its limit).
const ENABLED_CONTROL = 'button:not([disabled]), [tabindex="0"]:not([aria-disabled="true"])';

// A press that disables its own control while it is answered (the cart's counter buttons)
// would drop the keyboard focus onto the page: the browser blurs a button as it becomes
// disabled. `hold` remembers the focused control at the press; once `idle` is true again the
// control takes the focus back, unless the user has moved it elsewhere meanwhile; a control
// that stays disabled hands it to `fallback` when given (the current page's number beside a
// spent "next" arrow), else to the nearest enabled control beside it.
export function useKeptFocus(idle: boolean, fallback?: () => FocusTarget | null | undefined): () => void {
  const fallbackRef = useRef(fallback);
  fallbackRef.current = fallback;
  const held = useRef<FocusTarget | null>(null);

  useEffect(() => {
    const target = held.current;
    if (!idle || !target || typeof document === 'undefined') return;
    held.current = null;
    const active = document.activeElement;
    const lost = active === null || active === document.body || active === document.documentElement;
    if (!lost || !target.isConnected) return;
    target.focus?.();
    if (document.activeElement === (target as unknown)) return;
    const beside = fallbackRef.current?.() ?? target.parentElement?.querySelector?.(ENABLED_CONTROL);
    beside?.focus?.();
  }, [idle]);

  return () => {
    if (typeof document !== 'undefined') held.current = document.activeElement as FocusTarget | null;
  };
}
