import { useEffect, type RefObject } from 'react';

import { isShownToUser } from './shownToUser';

type Box = { top: number; bottom: number; left: number; right: number };

// Room kept between a focused control and a bar floating over the page's bottom edge.
export const CLEARANCE = 12;

// How far the page must scroll up so that `target` stands fully above `bar` (0 when it
// already does, or does not pass under it at all).
export function scrollToClear(target: Box, bar: Box, clearance = CLEARANCE): number {
  const acrossBar = target.right > bar.left && target.left < bar.right;
  const underBar = target.bottom > bar.top - clearance && target.top < bar.bottom;
  if (!acrossBar || !underBar) return 0;
  // Never push the control's top out of the window to clear its bottom.
  return Math.max(0, Math.min(target.bottom - bar.top + clearance, target.top));
}

function scrollerOf(element: Element): Element | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    const { overflowY } = getComputedStyle(node);
    if (/(auto|scroll)/.test(overflowY) && node.scrollHeight > node.clientHeight) return node;
  }
  return null;
}

// A bar that floats over the page's bottom edge would hide the control that the keyboard
// brings to it (the browser scrolls a focused control just into the window, which is under
// the bar): once the browser has scrolled, the page scrolls on until the control stands clear.
export function useFocusClearOf(barRef: RefObject<Element | null>) {
  useEffect(() => {
    if (typeof document === 'undefined') return;
    let frame = 0;
    const onFocus = (event: FocusEvent) => {
      const target = event.target;
      const bar = barRef.current;
      if (!(target instanceof Element) || !bar || bar.contains(target)) return;
      cancelAnimationFrame(frame);
      frame = requestAnimationFrame(() => {
        if (!isShownToUser(bar) || document.activeElement !== target) return;
        const distance = scrollToClear(target.getBoundingClientRect(), bar.getBoundingClientRect());
        if (distance > 0) scrollerOf(target)?.scrollBy({ top: distance });
      });
    };
    document.addEventListener('focusin', onFocus);
    return () => {
      document.removeEventListener('focusin', onFocus);
      cancelAnimationFrame(frame);
    };
  }, [barRef]);
}
