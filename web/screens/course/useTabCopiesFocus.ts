import { useCallback, useEffect, useRef, type RefObject } from 'react';
import type { ScrollView } from 'react-native';

import type { SectionTabsHandle } from './CourseSectionTabs';
import { firstControlBelowTabs, lastControlBeforeTabs } from './sectionTabsFocus';

// A course page draws its section tabs twice: inline, and floating over the page once the inline
// copy has scrolled away under it. For a keyboard user the two are one tab list: the focus
// follows the copy that shows, and Tab moves on from the floating copy as from the inline one.
export function useTabCopiesFocus(floatingTabs: boolean, activeKey: string, scrollRef: RefObject<ScrollView | null>) {
  const inlineTabs = useRef<SectionTabsHandle>(null);
  const floatingTabsHandle = useRef<SectionTabsHandle>(null);
  const floatingShown = useRef(false);
  // The tab that held the focus in the copy that is going away.
  const focusToMove = useRef<string | null>(null);
  const activeKeyRef = useRef(activeKey);
  activeKeyRef.current = activeKey;
  // The tab that Tab left the floating copy from: Shift+Tab comes back to it.
  const leftFrom = useRef<string | null>(null);

  // Called with each scroll's floating flag while both copies are still drawn.
  const noteFloating = useCallback((floating: boolean) => {
    if (floating === floatingShown.current) return;
    floatingShown.current = floating;
    leftFrom.current = null;
    focusToMove.current = (floating ? inlineTabs : floatingTabsHandle).current?.focusedKey() ?? null;
  }, []);

  // While the floating copy shows, a control that takes the focus (by Tab or from here) is
  // scrolled into view below it, not under it. Only scrolling to a focused control heeds this.
  useEffect(() => {
    const scroller = scrollRef.current as unknown as HTMLElement | null;
    const floating = floatingTabsHandle.current?.root();
    if (!scroller?.style) return undefined;
    const covered = floating ? floating.getBoundingClientRect().bottom - scroller.getBoundingClientRect().top : 0;
    scroller.style.scrollPaddingTop = floatingTabs && covered > 0 ? `${Math.ceil(covered) + 8}px` : '';
    return () => {
      scroller.style.scrollPaddingTop = '';
    };
  }, [floatingTabs, scrollRef]);

  useEffect(() => {
    const key = focusToMove.current;
    if (key === null) return;
    focusToMove.current = null;
    (floatingTabs ? floatingTabsHandle : inlineTabs).current?.focus(key);
  }, [floatingTabs]);

  // Tab or Shift+Tab in the floating copy: on to the page around the inline copy.
  const leaveFloatingTabs = useCallback((forward: boolean) => {
    const inline = inlineTabs.current?.root();
    const floating = floatingTabsHandle.current?.root();
    if (!inline || !floating || typeof document === 'undefined') return false;
    const from = floatingTabsHandle.current?.focusedKey() ?? null;
    const target = forward ? firstControlBelowTabs(inline, floating) : lastControlBeforeTabs(inline, floating);
    target?.focus();
    if (!target || document.activeElement !== target) return false;
    leftFrom.current = from;
    return true;
  }, []);

  // Shift+Tab from the first control below the floating copy comes back to it.
  useEffect(() => {
    if (!floatingTabs || typeof document === 'undefined') return undefined;
    const backToTabs = (event: KeyboardEvent) => {
      if (event.key !== 'Tab' || !event.shiftKey) return;
      const inline = inlineTabs.current?.root();
      const floating = floatingTabsHandle.current?.root();
      if (!inline || !floating || firstControlBelowTabs(inline, floating) !== document.activeElement) return;
      event.preventDefault();
      floatingTabsHandle.current?.focus(leftFrom.current ?? activeKeyRef.current);
    };
    document.addEventListener('keydown', backToTabs, true);
    return () => document.removeEventListener('keydown', backToTabs, true);
  }, [floatingTabs]);

  return { inlineTabs, floatingTabsHandle, noteFloating, leaveFloatingTabs };
}
