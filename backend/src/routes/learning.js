import { requireUser } from '../lib/auth.js';
import { findOnlineCourse } from '../lib/catalog.js';
import { badRequest, forbidden, notFound } from '../lib/errors.js';
import {
  attemptsOf,
  examOf,
  examSummary,
  grade,
  historyEntry,
  publicAttempt,
  readAnswers,
  settle,
} from '../lib/exams.js';
import { idParam } from '../lib/params.js';

const origin = (request) => `${request.protocol}://${request.headers.host}`;

export function publicCertificate(request, certificate) {
  return {
    id: certificate.id,
    course_title: certificate.course_title,
    certificate_number: certificate.certificate_number,
    issued_at: certificate.issued_at,
    is_valid: certificate.is_valid,
    revocation_reason: certificate.revocation_reason,
    download_url: `${origin(request)}${certificate.file}`,
    verification_url: `${origin(request)}/certificates/verify/${encodeURIComponent(certificate.certificate_number)}/`,
  };
}

/** The exam and certificate of the user for an online course record. */
export function withLearning(state, request, user, detail, courseId) {
  if (!detail || detail.id !== courseId || !('exam' in detail)) return detail;
  const out = { ...detail };
  if (examOf(courseId)) out.exam = examSummary(state, user, courseId);
  const certificate = user && state.certificates.find((c) => c.userId === user.id && c.courseId === courseId);
  if (certificate) out.certificate = publicCertificate(request, certificate);
  return out;
}

// Exams (start, read, submit with server-side expiry) and the learner's certificates.
export default async function learningRoutes(app) {
  const { state } = app;

  const examCourse = (request) => {
    const course = findOnlineCourse(idParam(request.params.id, 'دوره'));
    if (!course || !examOf(course.id)) throw notFound('آزمون پیدا نشد.');
    return course;
  };

  const ownAttempt = (request, user) => {
    const attempt = state.examAttempts.get(idParam(request.params.id, 'آزمون'));
    if (!attempt || attempt.userId !== user.id) throw notFound('آزمون پیدا نشد.');
    return settle(attempt);
  };

  app.get('/courses/:id/exam/', async (request) => {
    const user = requireUser(request, state);
    const course = examCourse(request);
    const history = attemptsOf(state, user.id, course.id)
      .sort((a, b) => b.attempt_number - a.attempt_number)
      .map(historyEntry);
    return { exam: examSummary(state, user, course.id), history };
  });

  app.post('/courses/:id/exam/start/', async (request, reply) => {
    const user = requireUser(request, state);
    const course = examCourse(request);
    const summary = examSummary(state, user, course.id);
    if (summary.active_attempt_id !== null) return publicAttempt(state.examAttempts.get(summary.active_attempt_id));
    if (!summary.can_start) throw forbidden(summary.locked_reason || 'شروع آزمون مجاز نیست.');
    const exam = examOf(course.id);
    const now = Date.now();
    const attempt = {
      id: state.nextAttemptId++,
      userId: user.id,
      courseId: course.id,
      attempt_number: attemptsOf(state, user.id, course.id).length + 1,
      status: 'in_progress',
      started_at: new Date(now).toISOString(),
      expires_at: new Date(now + exam.time_limit_minutes * 60_000).toISOString(),
      answers: null,
    };
    state.examAttempts.set(attempt.id, attempt);
    return reply.code(201).send(publicAttempt(attempt));
  });

  app.get('/exam-attempts/:id/', async (request) => publicAttempt(ownAttempt(request, requireUser(request, state))));

  app.post('/exam-attempts/:id/submit/', async (request) => {
    const attempt = ownAttempt(request, requireUser(request, state));
    if (attempt.status !== 'in_progress') throw badRequest({ detail: 'زمان این آزمون تمام شده یا قبلاً ثبت شده است.' });
    const exam = examOf(attempt.courseId);
    const answers = readAnswers(exam, request.body);
    if (!answers) throw badRequest({ answers: ['فهرست پاسخ‌ها معتبر نیست.'] });
    Object.assign(attempt, { answers, status: 'submitted', submitted_at: new Date().toISOString() }, grade(exam, answers));
    return publicAttempt(attempt);
  });

  app.get('/certificates/mine/', async (request) => {
    const user = requireUser(request, state);
    return state.certificates.filter((c) => c.userId === user.id).map((c) => publicCertificate(request, c));
  });
}
