import { useCallback, useEffect, useRef, type RefObject } from 'react';
import type { ScrollView } from 'react-native';

import type { SectionTabsHandle } from './CourseSectionTabs';
import { tabDestination } from './sectionTabsFocus';

// A course page draws its section tabs twice: inline, and floating over the page once the inline
// copy has scrolled away under it. For a keyboard user the two are one tab list where the inline
// copy stands: the focus follows the copy that shows, and Tab moves on from either copy into the
// chosen section (the order itself is in sectionTabsFocus).
export function useTabCopiesFocus(
  floatingTabs: boolean,
  activeKey: string,
  blocks: RefObject<ReadonlyMap<string, Element>>,
  scrollRef: RefObject<ScrollView | null>,
) {
  const inlineTabs = useRef<SectionTabsHandle>(null);
  const floatingTabsHandle = useRef<SectionTabsHandle>(null);
  const floatingShown = useRef(false);
  // The tab that held the focus in the copy that is going away.
  const focusToMove = useRef<string | null>(null);
  const activeKeyRef = useRef(activeKey);
  activeKeyRef.current = activeKey;
  // The tab the user has just chosen: Tab from the tabs goes into its section until the focus
  // leaves the tabs. A tab that became active as the page scrolled was not chosen, so Tab from it
  // follows the page.
  const chosenKey = useRef<string | null>(null);
  // The control that Tab from the tabs went to, the tab it left and whether that tab had just been
  // chosen: Shift+Tab from that control comes back to the tab as it was, until the focus moves
  // elsewhere.
  const entered = useRef<{ control: Element; key: string; chosen: boolean } | null>(null);

  const noteChoice = useCallback((key: string) => {
    chosenKey.current = key;
  }, []);

  // Called with each scroll's floating flag while both copies are still drawn.
  const noteFloating = useCallback((floating: boolean) => {
    if (floating === floatingShown.current) return;
    floatingShown.current = floating;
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

  useEffect(() => {
    if (typeof document === 'undefined') return undefined;
    const shownCopy = () => (floatingShown.current ? floatingTabsHandle : inlineTabs).current;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
      const inline = inlineTabs.current?.root();
      const from = document.activeElement;
      // A page covered by another screen leaves the keys to that screen.
      if (!inline || !from || inline.parentElement?.closest('[aria-hidden="true"], [inert]')) return;
      const floating = floatingShown.current ? (floatingTabsHandle.current?.root() ?? null) : null;
      const back = event.shiftKey && entered.current?.control === from ? entered.current : null;
      const leftTab = (floating?.contains(from) ? floatingTabsHandle : inlineTabs).current?.focusedKey() ?? null;
      const chosen = chosenKey.current;
      const target =
        back !== null
          ? 'tabs'
          : tabDestination(from, !event.shiftKey, {
              inline,
              floating,
              section: chosen !== null ? (blocks.current?.get(chosen) ?? null) : null,
            });
      if (target === null) return;
      if (target === 'tabs') {
        if (back?.chosen) chosenKey.current = back.key;
        shownCopy()?.focus(back?.key ?? activeKeyRef.current);
      } else target.focus();
      if (document.activeElement === from) return;
      event.preventDefault();
      if (target !== 'tabs' && leftTab !== null) entered.current = { control: target, key: leftTab, chosen: chosen !== null };
    };
    const onFocusIn = (event: FocusEvent) => {
      if (event.target !== entered.current?.control) entered.current = null;
      // The choice lasts only until the focus leaves the tabs (either copy).
      const onTabs = [inlineTabs, floatingTabsHandle].some((copy) => copy.current?.root()?.contains(event.target as Node));
      if (!onTabs) chosenKey.current = null;
    };
    document.addEventListener('keydown', onKeyDown, true);
    document.addEventListener('focusin', onFocusIn, true);
    return () => {
      document.removeEventListener('keydown', onKeyDown, true);
      document.removeEventListener('focusin', onFocusIn, true);
    };
  }, [blocks]);

  return { inlineTabs, floatingTabsHandle, noteFloating, noteChoice };
}
