import { router, useFocusEffect } from 'expo-router';
import { useCallback, useEffect, useRef } from 'react';

export const SESSION_OPEN_SETTLE_MS = 300;

/**
 * Opens at most one session per stay on the course page: a press within 300 ms of
 * the page gaining focus waits until those 300 ms are over, and leaving the page
 * cancels an opening still waiting.
 */
export function useSessionOpener(courseId: number): (sessionId: number) => void {
  const state = useRef({ blocked: false, earliest: 0, timer: null as ReturnType<typeof setTimeout> | null });

  const cancel = () => {
    if (state.current.timer) clearTimeout(state.current.timer);
    state.current.timer = null;
  };

  useFocusEffect(
    useCallback(() => {
      state.current.blocked = false;
      state.current.earliest = Date.now() + SESSION_OPEN_SETTLE_MS;
      return () => {
        state.current.blocked = true;
        cancel();
      };
    }, []),
  );
  useEffect(() => cancel, []);

  return useCallback(
    (sessionId: number) => {
      if (state.current.blocked) return;
      state.current.blocked = true;
      const wait = Math.max(0, state.current.earliest - Date.now());
      state.current.timer = setTimeout(() => {
        state.current.timer = null;
        router.push({ pathname: '/session/[id]', params: { id: String(sessionId), courseId: String(courseId) } });
      }, wait);
    },
    [courseId],
  );
}
