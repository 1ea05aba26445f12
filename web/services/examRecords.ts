// Exam attempt records as the screens use them, read defensively from the backend's
// replies: any field may be missing or of another type, lists may hold nulls.
import type { CourseExamSummary, ExamAttemptSummary } from '@/services/courseRecords';
import { isRecord, ownField, textOr } from '@/services/replyShapes';

export interface ExamOption {
  id: number;
  text: string;
}

export interface ExamQuestion {
  id: number;
  type: string;
  text: string;
  options: ExamOption[];
  selected_option_ids?: number[];
  correct_option_ids?: number[];
  is_correct?: boolean;
  explanation: string;
}

export interface ExamAttempt {
  id: number;
  status: string;
  attempt_number: number;
  title: string;
  expires_at: string;
  passed: boolean;
  score_percent: number;
  passing_score: number;
  questions: ExamQuestion[];
}

export interface ExamAnswer {
  question_id: number;
  selected_option_ids: number[];
}

const num = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
const int = (value: unknown): number | null => (Number.isSafeInteger(value) ? (value as number) : null);

function idList(value: unknown): number[] | undefined {
  if (!Array.isArray(value)) return undefined;
  return value.filter((id): id is number => Number.isSafeInteger(id));
}

function readQuestion(raw: unknown): ExamQuestion | null {
  if (!isRecord(raw)) return null;
  const id = int(ownField(raw, 'id'));
  if (id === null) return null;
  const options = Array.isArray(ownField(raw, 'options')) ? (ownField(raw, 'options') as unknown[]) : [];
  const isCorrect = ownField(raw, 'is_correct');
  return {
    id,
    type: textOr(ownField(raw, 'type')),
    text: textOr(ownField(raw, 'text')),
    options: options.flatMap((option) => {
      if (!isRecord(option)) return [];
      const optionId = int(ownField(option, 'id'));
      return optionId === null ? [] : [{ id: optionId, text: textOr(ownField(option, 'text')) }];
    }),
    selected_option_ids: idList(ownField(raw, 'selected_option_ids')),
    correct_option_ids: idList(ownField(raw, 'correct_option_ids')),
    is_correct: typeof isCorrect === 'boolean' ? isCorrect : undefined,
    explanation: textOr(ownField(raw, 'explanation')),
  };
}

/** An attempt reply, or null when it has no whole-number id. */
export function readExamAttempt(raw: unknown): ExamAttempt | null {
  if (!isRecord(raw)) return null;
  const id = int(ownField(raw, 'id'));
  if (id === null) return null;
  const questions = Array.isArray(ownField(raw, 'questions')) ? (ownField(raw, 'questions') as unknown[]) : [];
  return {
    id,
    status: textOr(ownField(raw, 'status')),
    attempt_number: num(ownField(raw, 'attempt_number')),
    title: textOr(ownField(raw, 'title')),
    expires_at: textOr(ownField(raw, 'expires_at')),
    passed: ownField(raw, 'passed') === true,
    score_percent: num(ownField(raw, 'score_percent')),
    passing_score: num(ownField(raw, 'passing_score')),
    questions: questions.map(readQuestion).filter((q): q is ExamQuestion => q !== null),
  };
}

/** The summary reply: the exam (or none) and the history entries that carry an id. */
export function readExamReply(raw: unknown): { exam: CourseExamSummary | null; history: ExamAttemptSummary[] } {
  if (!isRecord(raw)) return { exam: null, history: [] };
  const exam = ownField(raw, 'exam');
  const history = ownField(raw, 'history');
  return {
    exam: isRecord(exam) ? (exam as unknown as CourseExamSummary) : null,
    history: Array.isArray(history)
      ? (history.filter((entry) => isRecord(entry) && int(entry.id) !== null) as unknown as ExamAttemptSummary[])
      : [],
  };
}

/** The id of the attempt in progress, when the summary names one as a whole number. */
export function activeAttemptId(exam: Pick<CourseExamSummary, 'active_attempt_id'> | null): number | null {
  return exam ? int(exam.active_attempt_id) : null;
}
