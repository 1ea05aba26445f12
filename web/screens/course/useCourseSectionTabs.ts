import { useCallback, useRef, useState } from 'react';
import { useWindowDimensions, type LayoutChangeEvent, type ScrollView } from 'react-native';

import { resolveActiveSection, useSectionScrollSync } from './useSectionScrollSync';
import { useTabCopiesFocus } from './useTabCopiesFocus';

const FLOATING_TABS_SLACK = 8;
const SECTION_SCROLL_OFFSET = 66;

// The section tabs of a course page: which tab is active as the page scrolls, when
// the tabs float over the page, and scrolling to a chosen tab's section.
// `endKeys` must be stable (a module constant).
export function useCourseSectionTabs(endKeys?: string[]) {
  const { height: windowHeight } = useWindowDimensions();
  const sync = useSectionScrollSync();
  const scrollRef = useRef<ScrollView>(null);
  // Layout positions change on every pass; keeping them out of state avoids re-renders.
  const positions = useRef<Record<string, number | undefined>>({});
  const tabBarY = useRef(Number.POSITIVE_INFINITY);
  const [activeKey, setActiveKey] = useState('overview');
  const [floatingTabs, setFloatingTabs] = useState(false);
  const { noteFloating, ...tabCopies } = useTabCopiesFocus(floatingTabs, activeKey, scrollRef);

  const record = (key: string) => (event: LayoutChangeEvent) => {
    positions.current[key] = event.nativeEvent.layout.y;
  };

  const onScrollY = useCallback(
    (y: number) => {
      const floating = y >= tabBarY.current - FLOATING_TABS_SLACK;
      noteFloating(floating);
      setFloatingTabs(floating);
      if (sync.shouldIgnoreScrollForTabSync(y)) return;
      setActiveKey(resolveActiveSection({ y, positions: positions.current, windowHeight, endKeys }));
    },
    [sync, windowHeight, endKeys, noteFloating],
  );

  const selectTab = useCallback(
    (key: string) => {
      sync.startProgrammaticScroll(key);
      setActiveKey(key);
      requestAnimationFrame(() => {
        const position = positions.current[key];
        const target = typeof position === 'number' ? Math.max(0, position - SECTION_SCROLL_OFFSET) : 0;
        scrollRef.current?.scrollTo({ y: target, animated: true });
      });
    },
    [sync],
  );

  return { scrollRef, positions, tabBarY, activeKey, floatingTabs, record, onScrollY, selectTab, ...tabCopies };
}
