import { useCallback, useRef, useState } from 'react';
import { useWindowDimensions, type ScrollView } from 'react-native';

import { blockTop, elementOf, measureBlocks, sectionScrollTarget } from './sectionPositions';
import { resolveActiveSection, useSectionScrollSync } from './useSectionScrollSync';
import { useTabCopiesFocus } from './useTabCopiesFocus';

const FLOATING_TABS_SLACK = 8;

// The section tabs of a course page: which tab is active as the page scrolls, when
// the tabs float over the page, and scrolling to a chosen tab's section.
// `endKeys` must be stable (a module constant).
export function useCourseSectionTabs(endKeys?: string[]) {
  const { height: windowHeight } = useWindowDimensions();
  const sync = useSectionScrollSync();
  const scrollRef = useRef<ScrollView>(null);
  // The section blocks and the inline tab bar, measured where they stand whenever a position
  // is needed; kept out of state, so layout passes cause no re-render.
  const blocks = useRef(new Map<string, Element>());
  const tabBar = useRef<Element | null>(null);
  const [activeKey, setActiveKey] = useState('overview');
  const [floatingTabs, setFloatingTabs] = useState(false);
  const { noteFloating, noteChoice, ...tabCopies } = useTabCopiesFocus(floatingTabs, activeKey, blocks, scrollRef);

  // One ref callback per key, so React does not detach and attach the blocks on every render.
  const sectionRefs = useRef(new Map<string, (node: unknown) => void>());
  const sectionRef = useCallback((key: string) => {
    let ref = sectionRefs.current.get(key);
    if (!ref) {
      ref = (node: unknown) => {
        const element = elementOf(node);
        if (element) blocks.current.set(key, element);
        else blocks.current.delete(key);
      };
      sectionRefs.current.set(key, ref);
    }
    return ref;
  }, []);
  const tabBarRef = useCallback((node: unknown) => {
    tabBar.current = elementOf(node);
  }, []);

  const onScrollY = useCallback(
    (y: number) => {
      const floating = y >= (blockTop(tabBar.current) ?? Number.POSITIVE_INFINITY) - FLOATING_TABS_SLACK;
      noteFloating(floating);
      setFloatingTabs(floating);
      if (sync.shouldIgnoreScrollForTabSync(y)) return;
      setActiveKey(resolveActiveSection({ y, positions: measureBlocks(blocks.current), windowHeight, endKeys }));
    },
    [sync, windowHeight, endKeys, noteFloating],
  );

  const selectTab = useCallback(
    (key: string) => {
      sync.startProgrammaticScroll(key);
      noteChoice(key);
      setActiveKey(key);
      requestAnimationFrame(() => {
        scrollRef.current?.scrollTo({ y: sectionScrollTarget(blockTop(blocks.current.get(key))), animated: true });
      });
    },
    [sync, noteChoice],
  );

  return { scrollRef, activeKey, floatingTabs, sectionRef, tabBarRef, onScrollY, selectTab, ...tabCopies };
}
