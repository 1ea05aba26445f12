import { useEffect, useRef } from 'react';

interface Focusable {
  focus?: () => void;
}

// A view that stands in for the whole screen takes its opener away with the screen, and the
// focus falls to the page when the view goes in its turn. Once `open` turns off, the opener
// drawn anew (the element holding the returned ref) takes the focus back, unless the user
// has put it somewhere else meanwhile.
export function useFocusBackToOpener<T>(open: boolean) {
  const opener = useRef<T>(null);
  const wasOpen = useRef(open);
  useEffect(() => {
    const closed = wasOpen.current && !open;
    wasOpen.current = open;
    if (!closed || typeof document === 'undefined') return;
    const active = document.activeElement;
    if (active && active !== document.body && active !== document.documentElement) return;
    (opener.current as Focusable | null)?.focus?.();
  }, [open]);
  return opener;
}
