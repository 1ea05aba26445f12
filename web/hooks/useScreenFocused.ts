import { useFocusEffect } from 'expo-router';
import { useCallback, useRef, type MutableRefObject } from 'react';

// Whether the screen is the one the user is on now. A reply that ends after the user left
// may still update shared state, but must not move the user away from where they are.
export function useScreenFocused(): MutableRefObject<boolean> {
  const focused = useRef(false);
  useFocusEffect(
    useCallback(() => {
      focused.current = true;
      return () => {
        focused.current = false;
      };
    }, []),
  );
  return focused;
}
