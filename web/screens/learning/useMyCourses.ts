import { useFocusEffect } from 'expo-router';
import { useCallback, useRef, useState } from 'react';

import { useAuth } from '@/providers/AuthProvider';
import { getMyCourses, type EnrolledCourse } from '@/services/courses';
import { getDownloadedSessions, type DownloadedSession } from '@/services/offlineMedia';

export const MY_COURSES_FAILED_TEXT = 'دریافت دورههای شما انجام نشد. اتصال اینترنت را بررسی کنید.';

export function useMyCourses() {
  const { user } = useAuth();
  const userId = typeof user?.id === 'number' ? user.id : null;
  const [courses, setCourses] = useState<EnrolledCourse[] | null>(null);
  const [downloaded, setDownloaded] = useState<DownloadedSession[]>([]);
  const [error, setError] = useState<string | null>(null);
  const [refreshing, setRefreshing] = useState(false);
  const loadedOnce = useRef(false);
  // Only the newest request of each kind, for the current user, changes the screen.
  const courseRun = useRef(0);
  const downloadRun = useRef(0);
  const currentUser = useRef(userId);
  currentUser.current = userId;

  const loadMyCourses = useCallback(async (first: boolean) => {
    const run = ++courseRun.current;
    if (first) setCourses(null);
    else setRefreshing(true);
    setError(null);
    try {
      const list = await getMyCourses();
      if (run === courseRun.current) setCourses(Array.isArray(list) ? list.filter((c) => c && typeof c === 'object') : []);
    } catch {
      if (run !== courseRun.current) return;
      if (first) setCourses([]);
      setError(MY_COURSES_FAILED_TEXT);
    } finally {
      if (run === courseRun.current) {
        loadedOnce.current = true;
        setRefreshing(false);
      }
    }
  }, []);

  const readDownloaded = useCallback(async (forUser: number | null) => {
    const run = ++downloadRun.current;
    if (forUser === null) {
      setDownloaded([]);
      return;
    }
    try {
      const list = await getDownloadedSessions(forUser);
      if (run !== downloadRun.current || currentUser.current !== forUser) return;
      setDownloaded(Array.isArray(list) ? list : []);
    } catch {
      // A store that cannot be read holds nothing to list.
      if (run !== downloadRun.current || currentUser.current !== forUser) return;
      setDownloaded([]);
    }
  }, []);

  useFocusEffect(
    useCallback(() => {
      void loadMyCourses(!loadedOnce.current);
      void readDownloaded(userId);
    }, [loadMyCourses, readDownloaded, userId]),
  );

  const refresh = useCallback(() => void loadMyCourses(false), [loadMyCourses]);

  return { user, courses, downloaded, error, refreshing, refresh };
}
