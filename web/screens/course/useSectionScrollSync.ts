import { useEffect, useRef } from 'react';

export const PROGRAMMATIC_SCROLL_SETTLE_MS = 500;
const SETTLED_TOLERANCE = 6;

export interface SectionScrollSync {
  startProgrammaticScroll: (key: string) => void;
  shouldIgnoreScrollForTabSync: (y: number) => boolean;
  dispose: () => void;
}

/**
 * While the page scrolls itself to a chosen tab's section, the positions it passes
 * through must not move the active tab. The scroll is taken as settled once 500 ms
 * have passed with no move (a long animated scroll lasts longer than that);
 * positions within 6 of where it settled are still ignored.
 */
export function createSectionScrollSync(): SectionScrollSync {
  let pendingKey: string | null = null;
  let settledY: number | null = null;
  let lastY: number | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;

  const cancel = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
  };

  const settleLater = (key: string) => {
    cancel();
    timer = setTimeout(() => {
      timer = null;
      if (pendingKey === key) {
        pendingKey = null;
        settledY = lastY;
      }
    }, PROGRAMMATIC_SCROLL_SETTLE_MS);
  };

  return {
    startProgrammaticScroll(key) {
      pendingKey = key;
      settledY = null;
      settleLater(key);
    },
    shouldIgnoreScrollForTabSync(y) {
      lastY = y;
      if (pendingKey !== null) {
        settleLater(pendingKey);
        return true;
      }
      if (settledY !== null) {
        if (Math.abs(y - settledY) <= SETTLED_TOLERANCE) return true;
        settledY = null;
      }
      return false;
    },
    dispose: cancel,
  };
}

export function useSectionScrollSync(): Omit<SectionScrollSync, 'dispose'> {
  const ref = useRef<SectionScrollSync | null>(null);
  if (!ref.current) ref.current = createSectionScrollSync();
  useEffect(() => () => ref.current?.dispose(), []);
  return ref.current;
}

export interface ActiveSectionInput {
  y: number;
  positions: Record<string, number | undefined>;
  windowHeight: number;
  // The in-person view reaches its registration form before the reviews.
  endKeys?: string[];
}

export const TAB_PROBE_OFFSET = 92;

/** The section whose block the reading line has passed; the end sections win once reached. */
export function resolveActiveSection({ y, positions, windowHeight, endKeys = ['reviews'] }: ActiveSectionInput): string {
  const reach = y + Math.max(180, 0.62 * windowHeight);
  for (const key of endKeys) {
    const position = positions[key];
    if (typeof position === 'number' && Number.isFinite(position) && position <= reach) return key;
  }
  const probe = y + TAB_PROBE_OFFSET;
  let best: string | null = null;
  let bestPosition = -Infinity;
  for (const [key, position] of Object.entries(positions)) {
    if (typeof position !== 'number' || !Number.isFinite(position)) continue;
    if (position <= probe && position > bestPosition) {
      best = key;
      bestPosition = position;
    }
  }
  return best ?? 'overview';
}
