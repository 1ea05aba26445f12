// Where the blocks of a course page stand now. A layout callback fires only when a block's own
// size changes, so a block pushed down or pulled up by content above it (the intro video, the
// clipped description, a picture that loaded) would keep a stale place: read it when needed.

// How far the page scrolls short of a chosen section. The column starts 16 below the top of the
// page's scroller, so the section's top lands 82 below it: clear of the floating tabs (their
// bottom is 61 below it), with its heading in full view.
export const SECTION_SCROLL_OFFSET = 66;

/** The block's distance from the top of the page's column, which holds it directly. */
export function blockTop(block: Element | null | undefined): number | undefined {
  const column = block?.parentElement;
  if (!block || !column) return undefined;
  return block.getBoundingClientRect().top - column.getBoundingClientRect().top;
}

/** Each section's position in the page's column; a block not drawn (yet) has none. */
export function measureBlocks(blocks: ReadonlyMap<string, Element>): Record<string, number | undefined> {
  const positions: Record<string, number | undefined> = {};
  for (const [key, block] of blocks) positions[key] = blockTop(block);
  return positions;
}

/** Where the page scrolls to for a section at `position` (the top without one). */
export function sectionScrollTarget(position: number | undefined): number {
  return typeof position === 'number' && Number.isFinite(position) ? Math.max(0, position - SECTION_SCROLL_OFFSET) : 0;
}

/** The element behind a view's ref on the web, or null elsewhere. */
export function elementOf(node: unknown): Element | null {
  return typeof Element !== 'undefined' && node instanceof Element ? node : null;
}
