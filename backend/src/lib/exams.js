import { EXAMS } from '../seed/learning.js';

export const examOf = (courseId) => (Object.hasOwn(EXAMS, courseId) ? EXAMS[courseId] : undefined);

// An attempt whose time is over by more than this is closed by the server itself.
const EXPIRY_GRACE_MS = 5_000;

const sameSet = (a, b) => a.length === b.length && a.every((id) => b.includes(id));

export function grade(exam, answers) {
  const correct = exam.questions.filter((q) => sameSet(answers?.[q.id] ?? [], q.correct)).length;
  const score = exam.questions.length ? Math.round((correct / exam.questions.length) * 1000) / 10 : 0;
  return { score_percent: score, passed: score >= exam.passing_score };
}

// Finished attempts keep their grade; an attempt past its time is closed with what it holds.
export function settle(attempt, now = Date.now()) {
  if (attempt.status === 'in_progress' && now > Date.parse(attempt.expires_at) + EXPIRY_GRACE_MS) {
    attempt.status = 'expired';
  }
  if (attempt.status !== 'in_progress' && attempt.score_percent === undefined) {
    Object.assign(attempt, grade(examOf(attempt.courseId), attempt.answers));
  }
  return attempt;
}

export const attemptsOf = (state, userId, courseId) =>
  [...state.examAttempts.values()].filter((a) => a.userId === userId && a.courseId === courseId).map((a) => settle(a));

/**
 * The attempt as the client sees it. While it runs it carries no correctness at all;
 * the options the server holds for it go as `selected_option_ids` when there are any.
 */
export function publicAttempt(attempt) {
  const exam = examOf(attempt.courseId);
  const finished = attempt.status !== 'in_progress';
  return {
    id: attempt.id,
    status: attempt.status,
    attempt_number: attempt.attempt_number,
    title: exam.title,
    started_at: attempt.started_at,
    expires_at: attempt.expires_at,
    passed: finished ? Boolean(attempt.passed) : false,
    score_percent: finished ? attempt.score_percent : 0,
    passing_score: exam.passing_score,
    questions: exam.questions.map((q) => {
      const out = { id: q.id, type: q.type, text: q.text, options: q.options };
      if (attempt.answers) out.selected_option_ids = attempt.answers[q.id] ?? [];
      if (finished) {
        out.correct_option_ids = q.correct;
        out.is_correct = sameSet(attempt.answers?.[q.id] ?? [], q.correct);
        out.explanation = q.explanation;
      }
      return out;
    }),
  };
}

export function historyEntry(attempt) {
  return {
    id: attempt.id,
    attempt_number: attempt.attempt_number,
    started_at: attempt.started_at,
    score_percent: attempt.status === 'in_progress' ? 0 : attempt.score_percent,
    status: attempt.status,
    passed: attempt.status === 'in_progress' ? false : Boolean(attempt.passed),
  };
}

export function examSummary(state, user, courseId) {
  const exam = examOf(courseId);
  const enrolled = Boolean(user && state.enrolments.get(`${user.id}:${courseId}`));
  const attempts = user ? attemptsOf(state, user.id, courseId) : [];
  const active = attempts.find((a) => a.status === 'in_progress') ?? null;
  const finished = attempts.filter((a) => a.status !== 'in_progress');
  const remaining = Math.max(0, exam.max_attempts - attempts.length);
  let lockedReason = '';
  if (!enrolled) lockedReason = 'برای شرکت در آزمون ابتدا دوره را تهیه کنید.';
  else if (!active && remaining === 0) lockedReason = 'تعداد تلاش‌های مجاز شما تمام شده است.';
  return {
    course_id: courseId,
    title: exam.title,
    passed: finished.some((a) => a.passed),
    active_attempt_id: active ? active.id : null,
    can_start: enrolled && (active !== null || remaining > 0),
    question_count: exam.questions.length,
    time_limit_minutes: exam.time_limit_minutes,
    passing_score: exam.passing_score,
    best_score: finished.length ? Math.max(...finished.map((a) => a.score_percent)) : null,
    locked_reason: lockedReason,
    remaining_attempts: remaining,
    instructions: exam.instructions,
  };
}

/** The submitted answers, kept only for this exam's questions and options. */
export function readAnswers(exam, body) {
  const list = body?.answers;
  if (!Array.isArray(list)) return null;
  const answers = {};
  for (const item of list) {
    if (!item || typeof item !== 'object') return null;
    const q = exam.questions.find((question) => question.id === item.question_id);
    if (!q || !Array.isArray(item.selected_option_ids)) continue;
    const ids = q.options.map((o) => o.id);
    answers[q.id] = [...new Set(item.selected_option_ids.filter((id) => ids.includes(id)))];
  }
  return answers;
}
