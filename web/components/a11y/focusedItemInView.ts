import { scrollerOf, useAfterFocusScroll } from './afterFocusScroll';

type Span = { left: number; right: number };

// How far a sideways list must scroll (as `scrollBy`'s `left`) to show all of `item` within
// `view`: 0 when it already shows whole. An item wider than the view shows its left edge.
export function sidewaysScrollToShow(item: Span, view: Span): number {
  if (item.left >= view.left && item.right <= view.right) return 0;
  if (item.left < view.left) return item.left - view.left;
  return Math.min(item.right - view.right, item.left - view.left);
}

// The visible part of a scroller, without its borders and scroll bar.
function viewOf(scroller: HTMLElement): Span {
  const box = scroller.getBoundingClientRect();
  const left = box.left + scroller.clientLeft;
  return { left, right: left + scroller.clientWidth };
}

// The browser brings a focused element into view only when none of it shows: a card of a
// sideways strip (the home's featured courses, a row of chips) that peeks in at the edge by a
// few pixels takes the focus there, out of sight. Once the browser has scrolled, the strip
// scrolls on until the card shows whole. Only the keyboard's focus moves a strip: a card
// pressed with the pointer stays where it was aimed at.
export function useFocusedItemInView() {
  useAfterFocusScroll((target) => {
    if (!target.matches(':focus-visible')) return;
    const scroller = scrollerOf(target, 'x');
    if (!scroller) return;
    const distance = sidewaysScrollToShow(target.getBoundingClientRect(), viewOf(scroller));
    if (distance !== 0) scroller.scrollBy({ left: distance });
  });
}
