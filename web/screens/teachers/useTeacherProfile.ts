import { useCallback, useEffect, useState } from 'react';

import { apiError } from '@/services/api';
import { getTeacher, type TeacherProfile } from '@/services/teachers';

export const PROFILE_ERROR_TEXT = 'دریافت پروفایل مدرس انجام نشد.';

/** One teacher's profile; a new id or a retry aborts the previous request and starts afresh. */
export function useTeacherProfile(id: string | undefined) {
  const [profile, setProfile] = useState<TeacherProfile | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    if (!id) return undefined;
    const controller = new AbortController();
    setError(null);
    setProfile(null);
    getTeacher(id, controller.signal).then(
      (reply) => {
        if (!controller.signal.aborted) setProfile(reply);
      },
      (failure) => {
        if (!controller.signal.aborted) setError(apiError(failure, PROFILE_ERROR_TEXT));
      },
    );
    return () => controller.abort();
  }, [id, attempt]);

  const retry = useCallback(() => setAttempt((n) => n + 1), []);
  return { profile, error, retry };
}
