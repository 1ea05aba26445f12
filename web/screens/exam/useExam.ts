import { useCallback, useEffect, useRef, useState } from 'react';

import { apiError } from '@/services/api';
import { getCourseExam, getExamAttempt, startCourseExam, submitExamAttempt } from '@/services/courses';
import type { CourseExamSummary, ExamAttemptSummary } from '@/services/courseRecords';
import { activeAttemptId, readExamAttempt, readExamReply, type ExamAttempt } from '@/services/examRecords';
import {
  IN_PROGRESS,
  answersFromAttempt,
  buildAnswers,
  isClientError,
  remainingSeconds,
  submitRetryDelay,
  toggleOption,
  type Answers,
} from './examRules';

export const INVALID_COURSE_TEXT = 'شناسه دوره نامعتبر است.';
export const LOAD_FAILED_TEXT = 'دریافت اطلاعات آزمون انجام نشد.';
export const START_FAILED_TEXT = 'شروع آزمون انجام نشد.';
export const SUBMIT_FAILED_TEXT = 'ثبت پاسخهای آزمون انجام نشد.';
export const RESULT_FAILED_TEXT = 'دریافت نتیجه آزمون انجام نشد.';

const TICK_MS = 1000;

function attemptOrThrow(raw: unknown): ExamAttempt {
  const attempt = readExamAttempt(raw);
  if (!attempt) throw new Error('EXAM_ATTEMPT_UNREADABLE');
  return attempt;
}

export function useExam(courseId: number | null) {
  const [summary, setSummary] = useState<CourseExamSummary | null>(null);
  const [history, setHistory] = useState<ExamAttemptSummary[]>([]);
  const [attempt, setAttempt] = useState<ExamAttempt | null>(null);
  const [answers, setAnswers] = useState<Answers>({});
  const [remaining, setRemaining] = useState(0);
  const [loading, setLoading] = useState(true);
  const [starting, setStarting] = useState(false);
  const [submitting, setSubmitting] = useState(false);
  const [error, setError] = useState('');
  const [loadRun, setLoadRun] = useState(0);

  // The submit reads what is current when it runs, not what its closure saw.
  const attemptRef = useRef(attempt);
  attemptRef.current = attempt;
  const answersRef = useRef(answers);
  answersRef.current = answers;
  const startingRef = useRef(false);
  const submittingRef = useRef(false);
  // Automatic submits after a failure wait and back off; a client error stops them.
  const autoFailures = useRef(0);
  const nextAutoAt = useRef(0);
  const autoStopped = useRef(new Set<number>());
  const mounted = useRef(true);
  useEffect(
    () => () => {
      mounted.current = false;
    },
    [],
  );

  const show = useCallback((next: ExamAttempt, takeAnswers: boolean) => {
    attemptRef.current = next;
    setAttempt(next);
    if (takeAnswers) {
      const stored = answersFromAttempt(next);
      answersRef.current = stored;
      setAnswers(stored);
    }
  }, []);

  const loadSummary = useCallback(
    async (signal?: AbortSignal) => {
      if (courseId === null) throw new Error(INVALID_COURSE_TEXT);
      const reply = readExamReply(await getCourseExam(courseId, signal));
      if (signal?.aborted) return reply;
      setSummary(reply.exam);
      setHistory(reply.history);
      return reply;
    },
    [courseId],
  );

  useEffect(() => {
    if (courseId === null) {
      setError(INVALID_COURSE_TEXT);
      setLoading(false);
      return undefined;
    }
    const controller = new AbortController();
    const { signal } = controller;
    setLoading(true);
    setError('');
    (async () => {
      try {
        const { exam } = await loadSummary(signal);
        const activeId = activeAttemptId(exam);
        if (activeId !== null && !signal.aborted) {
          show(attemptOrThrow(await getExamAttempt(activeId, signal)), true);
        }
      } catch (failure) {
        if (!signal.aborted) setError(apiError(failure, LOAD_FAILED_TEXT));
      } finally {
        if (!signal.aborted) setLoading(false);
      }
    })();
    return () => controller.abort();
  }, [courseId, loadRun, loadSummary, show]);

  const retry = useCallback(() => setLoadRun((n) => n + 1), []);

  const start = useCallback(async () => {
    if (startingRef.current || courseId === null) return;
    startingRef.current = true;
    setStarting(true);
    setError('');
    try {
      // A resumed attempt keeps the answers the server holds for it.
      show(attemptOrThrow(await startCourseExam(courseId)), true);
    } catch (failure) {
      setError(apiError(failure, START_FAILED_TEXT));
      loadSummary().catch(() => undefined);
    } finally {
      startingRef.current = false;
      if (mounted.current) setStarting(false);
    }
  }, [courseId, loadSummary, show]);

  const submit = useCallback(
    async (automatic = false) => {
      const current = attemptRef.current;
      if (!current || current.status !== IN_PROGRESS || submittingRef.current) return;
      submittingRef.current = true;
      setSubmitting(true);
      setError('');
      try {
        let finished: ExamAttempt;
        try {
          finished = attemptOrThrow(await submitExamAttempt(current.id, buildAnswers(current, answersRef.current)));
        } catch (failure) {
          setError(apiError(failure, SUBMIT_FAILED_TEXT));
          if (isClientError(failure)) {
            // Sending the same answers again cannot help: show what the server holds now.
            autoStopped.current.add(current.id);
            try {
              const fresh = attemptOrThrow(await getExamAttempt(current.id));
              if (attemptRef.current?.id === current.id) show(fresh, fresh.status !== IN_PROGRESS);
            } catch {
              // The error line already tells the user the submit did not go through.
            }
          } else if (automatic) {
            autoFailures.current += 1;
            nextAutoAt.current = Date.now() + submitRetryDelay(autoFailures.current);
          }
          return;
        }
        autoFailures.current = 0;
        show(finished, false);
        try {
          await loadSummary();
        } catch (failure) {
          setError(apiError(failure, SUBMIT_FAILED_TEXT));
        }
        // Whatever the reload brought, the result stays in view.
        show(finished, false);
      } finally {
        submittingRef.current = false;
        if (mounted.current) setSubmitting(false);
      }
    },
    [loadSummary, show],
  );

  // The countdown runs against the attempt's expiry; at zero the attempt is submitted.
  useEffect(() => {
    if (!attempt || attempt.status !== IN_PROGRESS) return undefined;
    const tick = () => {
      const left = remainingSeconds(attempt.expires_at, Date.now());
      setRemaining(left);
      if (left > 0 || submittingRef.current) return;
      if (autoStopped.current.has(attempt.id) || Date.now() < nextAutoAt.current) return;
      void submit(true);
    };
    tick();
    const timer = setInterval(tick, TICK_MS);
    return () => clearInterval(timer);
  }, [attempt, submitting, submit]);

  const choose = useCallback((questionId: number, type: string, optionId: number) => {
    if (attemptRef.current?.status !== IN_PROGRESS) return;
    setAnswers((current) => {
      const next = { ...current, [questionId]: toggleOption(type, current[questionId], optionId) };
      answersRef.current = next;
      return next;
    });
  }, []);

  const openHistoryEntry = useCallback(
    async (attemptId: number) => {
      setLoading(true);
      setError('');
      try {
        show(attemptOrThrow(await getExamAttempt(attemptId)), true);
      } catch (failure) {
        setError(apiError(failure, RESULT_FAILED_TEXT));
      } finally {
        if (mounted.current) setLoading(false);
      }
    },
    [show],
  );

  const backToSummary = useCallback(() => {
    attemptRef.current = null;
    setAttempt(null);
  }, []);

  return {
    summary,
    history,
    attempt,
    answers,
    remaining,
    loading,
    starting,
    submitting,
    error,
    retry,
    start,
    submit,
    choose,
    openHistoryEntry,
    backToSummary,
  };
}

export type ExamController = ReturnType<typeof useExam>;
