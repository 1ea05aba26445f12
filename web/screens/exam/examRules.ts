import { toPersianDigits } from '@/format';
import type { ExamAnswer, ExamAttempt, ExamQuestion } from '@/services/examRecords';

export type Answers = Record<number, number[]>;

export const IN_PROGRESS = 'in_progress';
export const URGENT_BELOW_SECONDS = 60;

export function remainingSeconds(expiresAt: string, now: number): number {
  const end = Date.parse(expiresAt);
  if (!Number.isFinite(end)) return 0;
  return Math.max(0, Math.ceil((end - now) / 1000));
}

export function formatCountdown(seconds: number): string {
  const minutes = Math.floor(seconds / 60);
  const rest = seconds % 60;
  return toPersianDigits(`${minutes}:${String(rest).padStart(2, '0')}`);
}

export function questionTypeLabel(type: string): string {
  if (type === 'multiple') return 'چندانتخابی';
  if (type === 'true_false') return 'درست و غلط';
  return 'چهارگزینهای';
}

/** A "multiple" question toggles the option; every other type keeps exactly one. */
export function toggleOption(type: string, current: readonly number[] | undefined, optionId: number): number[] {
  const chosen = current ?? [];
  if (type !== 'multiple') return [optionId];
  return chosen.includes(optionId) ? chosen.filter((id) => id !== optionId) : [...chosen, optionId];
}

export function answersFromAttempt(attempt: ExamAttempt): Answers {
  const answers: Answers = {};
  for (const question of attempt.questions) answers[question.id] = [...(question.selected_option_ids ?? [])];
  return answers;
}

export function buildAnswers(attempt: ExamAttempt, answers: Answers): ExamAnswer[] {
  return attempt.questions.map((question) => ({
    question_id: question.id,
    selected_option_ids: [...(answers[question.id] ?? [])],
  }));
}

export function answeredCount(attempt: ExamAttempt, answers: Answers): number {
  return attempt.questions.filter((question) => (answers[question.id]?.length ?? 0) > 0).length;
}

export type OptionLook = 'plain' | 'marked' | 'wrong';

/**
 * How an option is drawn. Chosen means in the answer, or in the stored selection
 * for a question the answers do not hold. A finished attempt also marks the
 * correct options, and a chosen wrong one when the question is wrong.
 */
export function optionLook(question: ExamQuestion, optionId: number, answers: Answers, finished: boolean) {
  const answer = Object.prototype.hasOwnProperty.call(answers, question.id) ? answers[question.id] : undefined;
  const chosen = (answer ?? question.selected_option_ids ?? []).includes(optionId);
  const correct = finished && (question.correct_option_ids ?? []).includes(optionId);
  let look: OptionLook = chosen || correct ? 'marked' : 'plain';
  if (finished && chosen && !correct && question.is_correct === false) look = 'wrong';
  return { chosen, correct, look };
}

const RETRY_FIRST_MS = 1000;
const RETRY_MAX_MS = 30_000;

/** Wait before the next automatic submit after `failures` failed ones in a row. */
export function submitRetryDelay(failures: number): number {
  return Math.min(RETRY_MAX_MS, RETRY_FIRST_MS * 2 ** Math.max(0, failures - 1));
}

/** A client error (4xx) will not change by sending the same answers again. */
export function isClientError(error: unknown): boolean {
  const status = (error as { response?: { status?: unknown } } | null)?.response?.status;
  return typeof status === 'number' && status >= 400 && status < 500;
}
