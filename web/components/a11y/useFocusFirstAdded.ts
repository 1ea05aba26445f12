import { useEffect, useRef } from 'react';
import type { View } from 'react-native';

// The parts of a DOM element that this needs; on the web a view's ref is its element.
interface ListNode {
  children?: ArrayLike<ItemNode>;
}
interface ItemNode {
  focus?: () => void;
  matches?: (selector: string) => boolean;
  querySelector?: (selector: string) => ItemNode | null;
}

const CONTROL = 'button:not([disabled]), a[href], [tabindex="0"]';

function keyboardFocused(): ItemNode | null {
  if (typeof document === 'undefined') return null;
  const active = document.activeElement as (Element & ItemNode) | null;
  if (!active || active === document.body) return null;
  try {
    return active.matches(':focus-visible') ? active : null;
  } catch {
    return null;
  }
}

// A "load more" button pressed from the keyboard: once the added items are shown, the focus
// goes to the first of them, so the user reads on where the list grew instead of starting
// again from the top of the page (the button is disabled while loading, and gone after the
// last page). A failed load gives the focus back to the button. A mouse press moves nothing.
//
// `count` is the number of items shown, `loading` the further load's flag; `listRef` goes on
// the view whose children are the items; `press` runs before the load starts.
export function useFocusFirstAdded(count: number, loading: boolean) {
  const listRef = useRef<View>(null);
  const pending = useRef<{ from: number; button: ItemNode } | null>(null);

  useEffect(() => {
    const wanted = pending.current;
    if (!wanted || loading) return;
    pending.current = null;
    const item = (listRef.current as unknown as ListNode | null)?.children?.[wanted.from];
    if (count > wanted.from && item) {
      const control = item.matches?.(CONTROL) ? item : item.querySelector?.(CONTROL);
      control?.focus?.();
      return;
    }
    const lost = document.activeElement === null || document.activeElement === document.body;
    if (lost) wanted.button.focus?.();
  }, [count, loading]);

  const press = () => {
    const button = keyboardFocused();
    pending.current = button ? { from: count, button } : null;
  };

  return { listRef, press };
}
