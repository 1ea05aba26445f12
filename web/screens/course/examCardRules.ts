import type { CourseExamSummary } from '@/services/courseRecords';

type ExamState = Pick<CourseExamSummary, 'passed' | 'active_attempt_id' | 'can_start'>;

const hasActiveAttempt = (exam: ExamState) => exam.active_attempt_id !== null && exam.active_attempt_id !== undefined;

// The chip tells the outcome first; the button offers the next step first.
export function examChipLabel(exam: ExamState): string {
  if (exam.passed === true) return 'قبولشده';
  if (hasActiveAttempt(exam)) return 'در حال برگزاری';
  if (exam.can_start === true) return 'آماده شروع';
  return 'قفلشده';
}

export function examButtonLabel(exam: ExamState): string {
  if (hasActiveAttempt(exam)) return 'ادامه آزمون';
  if (exam.passed === true) return 'مشاهده نتیجه';
  return 'ورود به آزمون';
}
