import { useNavigationContainerRef, useRouter } from 'expo-router';
import { useCallback } from 'react';

// The router's state, reduced to what telling where the user is needs.
export type RouteState = { index?: number; routes: ReadonlyArray<{ name: string; state?: RouteState }> };

// The route folder that holds the sign-in, sign-up, code and forgotten-password screens.
const AUTH_FOLDER = 'auth';

/** Names of the route the user is on at each level of navigators, outermost first. */
export function focusedRouteNames(state: RouteState | undefined): string[] {
  const names: string[] = [];
  for (let level = state; level && level.routes.length > 0; ) {
    // A state the router has not completed yet has no index: its last route is the one shown.
    const route = level.routes[level.index ?? level.routes.length - 1];
    if (!route) break;
    names.push(route.name);
    level = route.state;
  }
  return names;
}

/** Whether the user is on one of the authentication screens now. */
export function isOnAuthScreen(state: RouteState | undefined): boolean {
  return focusedRouteNames(state).includes(AUTH_FOLDER);
}

/**
 * What a successful sign-in does with the user. The reply may land after the user left the
 * screen that sent it: still on a sign-in screen, there is nothing left to do there, so they go
 * to the tab group; anywhere else they stay where they went, now signed in.
 */
export function useLeaveAuthAfterSignIn(): () => void {
  const router = useRouter();
  const navigation = useNavigationContainerRef();
  return useCallback(() => {
    if (isOnAuthScreen(navigation.getRootState())) router.replace('/(tabs)');
  }, [navigation, router]);
}
