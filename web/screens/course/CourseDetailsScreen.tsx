import { useFocusEffect } from 'expo-router';
import { useCallback, useEffect, useState } from 'react';

import { ErrorView } from '@/components/ErrorView';
import { LoadingView } from '@/components/LoadingView';
import { apiError } from '@/services/api';
import { getCourse, getInPersonCourse, type CourseDetail, type InPersonCourseDetail } from '@/services/courses';
import { isShellRuntime } from '@/shell';
import { InPersonCourseView } from './InPersonCourseView';
import { OnlineCourseView } from './OnlineCourseView';

export const COURSE_LOAD_ERROR_TEXT = 'دریافت اطلاعات دوره انجام نشد.';

type LoadedCourse =
  | { kind: 'online'; record: CourseDetail }
  | { kind: 'in_person'; record: InPersonCourseDetail };

interface Props {
  id?: string;
  type?: string;
  paymentStatus?: string;
}

export function CourseDetailsScreen({ id, type, paymentStatus }: Props) {
  const inPerson = type === 'in_person';
  const [course, setCourse] = useState<LoadedCourse | null>(null);
  const [error, setError] = useState('');
  const [reloadCounter, setReloadCounter] = useState(0);
  const reload = useCallback(() => setReloadCounter((n) => n + 1), []);

  // Runs on every focus and again, while focused, whenever id, type or the counter
  // changes; blurring or a newer load aborts the running request.
  useFocusEffect(
    useCallback(() => {
      if (!id) return undefined;
      const controller = new AbortController();
      setError('');
      const request: Promise<LoadedCourse> = inPerson
        ? getInPersonCourse(id, controller.signal).then((record) => ({ kind: 'in_person', record }))
        : getCourse(id, controller.signal).then((record) => ({ kind: 'online', record }));
      request.then(
        (loaded) => {
          if (!controller.signal.aborted) setCourse(loaded);
        },
        (failure) => {
          if (!controller.signal.aborted) setError(apiError(failure, COURSE_LOAD_ERROR_TEXT));
        },
      );
      return () => controller.abort();
      // type and reloadCounter are listed only to run the load again.
    }, [id, type, reloadCounter]),
  );

  // Inside the desktop host a payment finishes in the same window; coming back to
  // the window brings the new enrolment with it.
  useEffect(() => {
    if (inPerson || !isShellRuntime() || typeof window === 'undefined') return undefined;
    window.addEventListener('focus', reload);
    return () => window.removeEventListener('focus', reload);
  }, [inPerson, reload]);

  if (error) return <ErrorView message={error} onRetry={reload} />;
  if (course?.kind === 'in_person') {
    return <InPersonCourseView course={course.record} courseId={course.record.id} />;
  }
  if (course?.kind === 'online') {
    return (
      <OnlineCourseView
        course={course.record}
        courseId={Number(id)}
        paymentStatus={paymentStatus}
      />
    );
  }
  return <LoadingView />;
}
