// The floating tab list is drawn after the page's content, so the browser's own Tab order would
// leave it for the end of the page and then the top. It stands in for the inline list that it
// covers: Tab goes on to the first control after the inline list that the floating one does not
// cover (the chosen section, as the page shows it), Shift+Tab goes back to the control before the
// inline list, and Shift+Tab from that first control comes back to the floating list.

const FOCUSABLE = 'a[href], button, input, select, textarea, [tabindex]';

function reachableByTab(element: HTMLElement): boolean {
  if (element.tabIndex < 0 || element.matches(':disabled')) return false;
  if (element.closest('[aria-hidden="true"], [inert]')) return false;
  return element.getClientRects().length > 0;
}

function pageControls(inline: Element, floating: Element): HTMLElement[] {
  return Array.from(document.querySelectorAll<HTMLElement>(FOCUSABLE)).filter(
    (element) => !inline.contains(element) && !floating.contains(element) && reachableByTab(element),
  );
}

// The part of an element that shows, after the boxes around it that clip their content (a
// collapsed description, a sideways rail, the page's scroller); null when none does.
function shownPart(element: Element): { top: number; bottom: number } | null {
  let { top, bottom, left, right } = element.getBoundingClientRect();
  for (let parent = element.parentElement; parent; parent = parent.parentElement) {
    const style = getComputedStyle(parent);
    if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
    const clip = parent.getBoundingClientRect();
    top = Math.max(top, clip.top);
    bottom = Math.min(bottom, clip.bottom);
    left = Math.max(left, clip.left);
    right = Math.min(right, clip.right);
    if (top >= bottom || left >= right) return null;
  }
  return { top, bottom };
}

const follows = (anchor: Element, element: Element) =>
  Boolean(anchor.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING);

/** The first control of the page's content after the inline list that shows below the floating one. */
export function firstControlBelowTabs(inline: Element, floating: Element): HTMLElement | undefined {
  const coveredBottom = floating.getBoundingClientRect().bottom;
  return pageControls(inline, floating).find(
    (element) =>
      follows(inline, element) &&
      // The page's content comes before the floating list in the document.
      follows(element, floating) &&
      (shownPart(element)?.bottom ?? 0) > coveredBottom,
  );
}

/** The last control before the inline list. */
export function lastControlBeforeTabs(inline: Element, floating: Element): HTMLElement | undefined {
  return pageControls(inline, floating)
    .filter((element) => follows(element, inline))
    .pop();
}
