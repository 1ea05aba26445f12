import { useEffect, useRef } from 'react';

// The browser scrolls a control that takes the keyboard's focus just into view, and no
// further. Hooks that scroll on from there (clear of a floating bar, a card shown whole)
// wait for that scroll: `settle` runs in the frame after the focus moved, for the element
// that still holds it.
export function useAfterFocusScroll(settle: (target: Element) => void) {
  const settleRef = useRef(settle);
  settleRef.current = settle;
  useEffect(() => {
    if (typeof document === 'undefined') return;
    let frame = 0;
    const onFocus = (event: FocusEvent) => {
      const target = event.target;
      if (!(target instanceof Element)) return;
      cancelAnimationFrame(frame);
      frame = requestAnimationFrame(() => {
        if (document.activeElement === target) settleRef.current(target);
      });
    };
    document.addEventListener('focusin', onFocus);
    return () => {
      document.removeEventListener('focusin', onFocus);
      cancelAnimationFrame(frame);
    };
  }, []);
}

/** The nearest ancestor of `element` that scrolls along `axis` and has something to scroll. */
export function scrollerOf(element: Element, axis: 'x' | 'y'): HTMLElement | null {
  for (let node = element.parentElement; node; node = node.parentElement) {
    const style = getComputedStyle(node);
    const overflow = axis === 'x' ? style.overflowX : style.overflowY;
    const more = axis === 'x' ? node.scrollWidth > node.clientWidth : node.scrollHeight > node.clientHeight;
    if (/(auto|scroll)/.test(overflow) && more) return node;
  }
  return null;
}
