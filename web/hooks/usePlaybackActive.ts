import { useCallback, useEffect, useState } from 'react';
import { AppState } from 'react-native';
import { useFocusEffect } from 'expo-router';

/**
 * Whether the calling screen's media may play: the screen is focused in its
 * navigator and the application is in the foreground (in the web view: the
 * page is not hidden). False on the first render.
 */
export function usePlaybackActive(): boolean {
  const [focused, setFocused] = useState(false);
  const [foreground, setForeground] = useState(() => AppState.currentState === 'active');

  useFocusEffect(
    useCallback(() => {
      setFocused(true);
      return () => setFocused(false);
    }, []),
  );

  useEffect(() => {
    // The page may have been hidden between the first render and this subscription.
    setForeground(AppState.currentState === 'active');
    const subscription = AppState.addEventListener('change', (state) => setForeground(state === 'active'));
    return () => subscription?.remove();
  }, []);

  return focused && foreground;
}
