import { type RefObject } from 'react';

import { scrollerOf, useAfterFocusScroll } from './afterFocusScroll';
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

// A bar that floats over the page's bottom edge would hide the control that the keyboard
// brings to it (the browser scrolls a focused control just into the window, which is under
// the bar): once the browser has scrolled, the page scrolls on until the control stands clear.
export function useFocusClearOf(barRef: RefObject<Element | null>) {
  useAfterFocusScroll((target) => {
    const bar = barRef.current;
    if (!bar || bar.contains(target) || !isShownToUser(bar)) return;
    const distance = scrollToClear(target.getBoundingClientRect(), bar.getBoundingClientRect());
    if (distance > 0) scrollerOf(target, 'y')?.scrollBy({ top: distance });
  });
}
