// The Tab order of a course page around its section tabs. The page draws the tab list twice:
// inline, and floating over the page once the inline copy has scrolled away. The floating copy
// is drawn after the page's content, so the browser's own order would reach it after the last
// control and then go back up; it stands where the inline copy stands instead, out of the
// browser's order, and the page leads Tab into and out of it:
// - Tab from the tabs, right after the user chose a tab, goes to the first control of that
//   section (or of the next section that has one), never to an earlier one; otherwise it goes
//   to the first control after the inline copy, as the page's order has it. Shift+Tab from the
//   floating copy goes back to the control before the inline copy.
// - While the floating copy shows, Tab from the control before the inline copy and Shift+Tab
//   from the first control after it go to the tabs.
// Everywhere else the browser's own order holds, so Tab leaves the page after its last control.

const FOCUSABLE = 'a[href], button, input, select, textarea, [tabindex]';

function reachableByTab(element: HTMLElement): boolean {
  if (element.tabIndex < 0 || element.matches(':disabled')) return false;
  if (element.closest('[aria-hidden="true"], [inert]')) return false;
  return element.getClientRects().length > 0;
}

/** The controls that Tab reaches, in document order, leaving out those inside `lists`. */
export function tabStops(lists: readonly Element[]): HTMLElement[] {
  return Array.from(document.querySelectorAll<HTMLElement>(FOCUSABLE)).filter(
    (element) => !lists.some((list) => list.contains(element)) && reachableByTab(element),
  );
}

const before = (element: Element, anchor: Element) =>
  !anchor.contains(element) && Boolean(element.compareDocumentPosition(anchor) & Node.DOCUMENT_POSITION_FOLLOWING);

export interface TabsPlace {
  inline: Element;
  // The floating copy while it shows.
  floating: Element | null;
  // The block of the section the user has just chosen; null when Tab is to follow the page.
  section: Element | null;
}

export type TabDestination = HTMLElement | 'tabs' | null;

/**
 * Where Tab (`forward`) or Shift+Tab from `from` takes the focus on a course page: a control,
 * the tabs (the copy that shows), or null for the browser's own order.
 */
export function tabDestination(from: Element, forward: boolean, { inline, floating, section }: TabsPlace): TabDestination {
  const lists = floating ? [inline, floating] : [inline];
  const stops = tabStops(lists);
  if (lists.some((list) => list.contains(from))) {
    if (forward) {
      // The floating copy is out of the browser's order, so the page's order is led from here too.
      const start = section ?? inline;
      return stops.find((stop) => !before(stop, start)) ?? null;
    }
    return floating?.contains(from) ? (stops.filter((stop) => before(stop, inline)).pop() ?? null) : null;
  }
  if (!floating) return null;
  const at = stops.indexOf(from as HTMLElement);
  if (at < 0) return null;
  const next = stops[at + (forward ? 1 : -1)];
  if (forward) return before(from, inline) && (!next || !before(next, inline)) ? 'tabs' : null;
  return !before(from, inline) && (!next || before(next, inline)) ? 'tabs' : null;
}
