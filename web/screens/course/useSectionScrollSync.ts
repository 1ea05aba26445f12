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
 * through must not move the active tab. The scroll is taken as settled 500 ms after
 * the choice, wherever the page then stands; positions within 6 of that place are
 * still ignored, and the first real move after it ends the guard.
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

  return {
    startProgrammaticScroll(key) {
      cancel();
      pendingKey = key;
      settledY = null;
      // One timer per choice: the positions reported meanwhile do not put it off.
      timer = setTimeout(() => {
        timer = null;
        if (pendingKey === key) {
          pendingKey = null;
          settledY = lastY;
        }
      }, PROGRAMMATIC_SCROLL_SETTLE_MS);
    },
    shouldIgnoreScrollForTabSync(y) {
      lastY = y;
      if (pendingKey !== null) return true;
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
