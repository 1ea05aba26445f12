import { useCallback, useEffect, useRef, useState } from 'react';

import { useAuth } from '@/providers/AuthProvider';
import { getHomeContent, type HomeContent } from '@/services/home';

const EMPTY: HomeContent = { banners: [], categories: [], featuredCourses: [], library: null, partialFailure: false };

/**
 * The home's content for the current user. Loads again whenever the signed-in user
 * record changes; loads are counted, so only the newest one's result is shown and a
 * previous user's library never appears after a sign-out or an account switch.
 */
export function useHomeContent() {
  const { user, loading: authLoading } = useAuth();
  const [content, setContent] = useState<HomeContent>(EMPTY);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState(false);
  const loadCounter = useRef(0);
  const signedIn = useRef(false);
  signedIn.current = Boolean(user);

  const load = useCallback(async () => {
    loadCounter.current += 1;
    const ticket = loadCounter.current;
    setLoading(true);
    setError(false);
    try {
      const next = await getHomeContent(signedIn.current);
      if (ticket !== loadCounter.current) return;
      setContent(next);
    } catch {
      if (ticket !== loadCounter.current) return;
      setError(true);
    } finally {
      if (ticket === loadCounter.current) setLoading(false);
    }
  }, []);

  useEffect(() => {
    if (!authLoading) void load();
  }, [authLoading, user, load]);

  return { content, loading: loading || authLoading, error, reload: load, user, authLoading };
}
