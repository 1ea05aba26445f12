import { useRootNavigationState } from 'expo-router';
import { useEffect, useRef } from 'react';

import { screenChanged } from './arrivalFocus';

type NavigationStateLike = { index?: number; routes?: readonly { key?: string; state?: NavigationStateLike }[] } | undefined;

// The key of the route that is shown: the focused route of the innermost navigator.
export function shownRouteKey(state: NavigationStateLike): string | undefined {
  let key: string | undefined;
  let current = state;
  while (current?.routes?.length) {
    const route = current.routes[current.index ?? 0];
    if (!route) break;
    key = route.key;
    current = route.state;
  }
  return key;
}

// Every change of the shown screen (a push, a replace, a tab, going back) that leaves the
// keyboard user's focus on nothing takes it to the new screen (see arrivalFocus).
export function useArrivalFocusOnNavigation() {
  const shown = shownRouteKey(useRootNavigationState() as NavigationStateLike);
  const userWasFocusing = useRef(false);

  useEffect(() => {
    const seen = () => {
      userWasFocusing.current = true;
    };
    document.addEventListener('focusin', seen);
    return () => document.removeEventListener('focusin', seen);
  }, []);

  useEffect(() => {
    if (shown !== undefined) screenChanged(userWasFocusing.current);
  }, [shown]);
}
