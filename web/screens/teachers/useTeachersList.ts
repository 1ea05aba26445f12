import { useCallback, useEffect, useRef, useState } from 'react';

import { apiError } from '@/services/api';
import { getTeachers, type TeacherListPage } from '@/services/teachers';
import { listWaitMs, teacherFilterActive } from './teacherRules';

export const TEACHERS_ERROR_TEXT = 'دریافت فهرست مدرسین انجام نشد.';

/**
 * The teachers list: one run per change of the typed text, the chosen category or the
 * reload counter. A newer run cancels the older one's wait and aborts its request, and
 * only a run that was not aborted touches the state.
 */
export function useTeachersList() {
  const [typed, setTyped] = useState('');
  const [category, setCategory] = useState<string | null>(null);
  const [reloads, setReloads] = useState(0);
  const [page, setPage] = useState<TeacherListPage | null>(null);
  const [loading, setLoading] = useState(true);
  const [refreshing, setRefreshing] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const shown = useRef(false);

  useEffect(() => {
    const controller = new AbortController();
    const timer = setTimeout(async () => {
      if (!shown.current) setLoading(true);
      setError(null);
      try {
        const reply = await getTeachers({ q: typed, category }, controller.signal);
        if (controller.signal.aborted) return;
        shown.current = true;
        setPage(reply);
      } catch (failure) {
        if (controller.signal.aborted) return;
        setError(apiError(failure, TEACHERS_ERROR_TEXT));
      } finally {
        if (!controller.signal.aborted) {
          setLoading(false);
          setRefreshing(false);
        }
      }
    }, listWaitMs(typed));
    return () => {
      clearTimeout(timer);
      controller.abort();
    };
  }, [typed, category, reloads]);

  const reload = useCallback(() => setReloads((n) => n + 1), []);
  const refresh = useCallback(() => {
    setRefreshing(true);
    setReloads((n) => n + 1);
  }, []);
  const showAll = useCallback(() => {
    setTyped('');
    setCategory(null);
  }, []);

  return {
    typed,
    setTyped,
    category,
    setCategory,
    page,
    loading,
    refreshing,
    error,
    reload,
    refresh,
    showAll,
    filterActive: teacherFilterActive(typed, category),
  };
}
