import { authenticate, requireUser } from '../lib/auth.js';
import {
  attachmentById,
  courseSummary,
  findInPersonCourse,
  findOnlineCourse,
  inPersonDetail,
  matchesQuery,
  onlineDetail,
  progressOf,
} from '../lib/catalog.js';
import { enrolUser } from '../lib/enrolments.js';
import { badRequest, fieldError, forbidden, notFound } from '../lib/errors.js';
import { idParam, many, one } from '../lib/params.js';
import { readUpload } from '../lib/uploads.js';
import { BANNERS, CATEGORIES, FILTER_GROUPS } from '../seed/catalog.js';
import { CATALOG_ORDER, COURSES } from '../seed/courses.js';
import { publicReview } from '../seed/reviews.js';
import { publicUser } from '../seed/users.js';
import { withLearning } from './learning.js';


const COURSE_MISSING = 'دوره پیدا نشد.';

// A library entry; a seeded enrolment may carry a raw `progress` of its own (out of
// range, or null to leave the field out) the way a faulty backend would send it.
function libraryEntry(summary, enrolment) {
  if (!Object.prototype.hasOwnProperty.call(enrolment, 'progress')) {
    return { ...summary, progress: progressOf(enrolment.courseId, enrolment) };
  }
  return enrolment.progress === null ? summary : { ...summary, progress: enrolment.progress };
}
const TYPES = new Set(['online', 'package', 'in_person']);

// Filters shared by the lists: q, category, type (or course_type), level, price,
// is_featured and repeated filter_option (options of one group widen, groups narrow).
function applyFilters(courses, query) {
  const q = one(query.q);
  const categoryId = one(query.category);
  const type = one(query.type) ?? one(query.course_type);
  const level = one(query.level);
  const price = one(query.price);
  const featured = one(query.is_featured);
  const options = many(query.filter_option).map(Number).filter(Number.isInteger);
  const groups = FILTER_GROUPS.map((g) => g.options.map((o) => o.id).filter((id) => options.includes(id))).filter(
    (ids) => ids.length,
  );
  return courses.filter(
    (c) =>
      matchesQuery(c, q) &&
      (!categoryId || String(c.categoryId) === categoryId) &&
      (!type || c.course_type === type) &&
      (!level || c.level === level) &&
      (!price || (price === 'free' ? c.is_free : price === 'paid' ? !c.is_free : true)) &&
      (featured === undefined || featured === '' || String(c.is_featured) === featured) &&
      groups.every((ids) => ids.some((id) => c.filterOptions.includes(id))),
  );
}

const ONLINE = COURSES.filter((c) => c.course_type !== 'in_person');
const IN_PERSON = COURSES.filter((c) => c.course_type === 'in_person');
const CATALOG = CATALOG_ORDER.map((id) => COURSES.find((c) => c.id === id));

function pageLink(request, page) {
  const url = new URL(request.url, `http://${request.headers.host}`);
  url.searchParams.set('page', String(page));
  return url.toString();
}

export default async function courseRoutes(app) {
  const { state } = app;
  const enrolmentOf = (user, courseId) => (user ? state.enrolments.get(`${user.id}:${courseId}`) : undefined);

  app.get('/categories/', async (request) => {
    authenticate(request, state);
    return { count: CATEGORIES.length, next: null, previous: null, results: CATEGORIES };
  });

  // A bare list, as the catalogue expects.
  app.get('/catalog-filters/', async (request) => {
    authenticate(request, state);
    return FILTER_GROUPS;
  });

  app.get('/banners/', async (request) => {
    authenticate(request, state);
    const placement = one(request.query.placement);
    const app = BANNERS.filter((b) => b.placement === 'app').slice(0, state.config.appBannerCount);
    const site = BANNERS.filter((b) => b.placement !== 'app');
    return { results: [...app, ...site].filter((b) => !placement || b.placement === placement) };
  });

  app.get('/catalog-courses/', async (request) => {
    authenticate(request, state);
    const type = one(request.query.type);
    if (type && !TYPES.has(type)) throw fieldError('type', 'نوع دوره معتبر نیست.');
    const matches = applyFilters(CATALOG, request.query);
    const pageSize = state.config.catalogPageSize;
    const totalPages = Math.ceil(matches.length / pageSize);
    const rawPage = one(request.query.page) ?? '1';
    const page = /^\d+$/.test(rawPage) ? Number(rawPage) : NaN;
    if (!(page >= 1) || (page > 1 && page > totalPages)) throw notFound('صفحه نامعتبر است.');
    return {
      count: matches.length,
      total_pages: totalPages,
      page,
      page_size: pageSize,
      next: page < totalPages ? pageLink(request, page + 1) : null,
      previous: page > 1 ? pageLink(request, page - 1) : null,
      results: matches.slice((page - 1) * pageSize, page * pageSize).map(courseSummary),
    };
  });

  app.get('/courses/', async (request) => {
    authenticate(request, state);
    const results = applyFilters(ONLINE, request.query).map(courseSummary);
    return { count: results.length, next: null, previous: null, results };
  });

  // In-person list: a bare list; its items carry course_type "in_person".
  app.get('/in-person-courses/', async (request) => {
    authenticate(request, state);
    return applyFilters(IN_PERSON, request.query).map(courseSummary);
  });

  app.get('/courses/mine/', async (request) => {
    const user = requireUser(request, state);
    const results = [...state.enrolments.values()]
      .filter((e) => e.userId === user.id)
      .map((e) => libraryEntry(courseSummary(findOnlineCourse(e.courseId)), e));
    return { count: results.length, results };
  });

  app.get('/courses/:id/', async (request) => {
    const user = authenticate(request, state);
    const course = findOnlineCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound(COURSE_MISSING);
    return withLearning(state, request, user, onlineDetail(course, enrolmentOf(user, course.id)), course.id);
  });

  app.get('/courses/:id/progress/', async (request) => {
    const user = requireUser(request, state);
    const course = findOnlineCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound(COURSE_MISSING);
    const enrolment = enrolmentOf(user, course.id);
    if (!enrolment) throw forbidden('شما در این دوره ثبت‌نام نکرده‌اید.');
    return progressOf(course.id, enrolment);
  });

  app.post('/courses/:id/enroll/', async (request, reply) => {
    const user = requireUser(request, state);
    const course = findOnlineCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound(COURSE_MISSING);
    if (enrolmentOf(user, course.id)) return { detail: 'شما قبلاً در این دوره ثبت‌نام کرده‌اید.', enrolled: true };
    if (!course.is_free) throw badRequest({ detail: 'این دوره رایگان نیست؛ برای ثبت‌نام باید هزینه آن را پرداخت کنید.' });
    enrolUser(state, user.id, course.id);
    return reply.code(201).send({ detail: 'ثبت‌نام انجام شد.', enrolled: true });
  });

  app.get('/in-person-courses/:id/', async (request) => {
    authenticate(request, state);
    const course = findInPersonCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound(COURSE_MISSING);
    return inPersonDetail(course);
  });

  app.post('/in-person-courses/:id/registration-request/', async (request, reply) => {
    const user = requireUser(request, state);
    const course = findInPersonCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound(COURSE_MISSING);
    const body = request.body ?? {};
    const name = typeof body.contact_name === 'string' ? body.contact_name.trim() : '';
    const phone = typeof body.contact_phone === 'string' ? body.contact_phone.trim() : '';
    if (!name || !phone) throw badRequest({ detail: 'نام و شماره تماس را وارد کنید.' });
    // Course 205 is full; course 203 answers without saying whether the request is new.
    if (course.id === 205) throw badRequest({ detail: 'ظرفیت این دوره تکمیل شده است.' });
    const existing = state.registrationRequests.find((r) => r.userId === user.id && r.courseId === course.id);
    if (existing) return { created: false, id: existing.id, detail: 'درخواست شما قبلاً ثبت شده است.' };
    const record = {
      id: state.registrationRequests.length + 1,
      userId: user.id,
      courseId: course.id,
      contact_name: name,
      contact_phone: phone,
      note: typeof body.note === 'string' ? body.note.trim() : '',
      created_at: new Date().toISOString(),
    };
    state.registrationRequests.push(record);
    if (course.id === 203) return reply.code(201).send({ id: record.id });
    return reply.code(201).send({ created: true, id: record.id, detail: 'درخواست شما ثبت شد.' });
  });

  // Reviews: the online list is wrapped in `results`, the in-person one is a bare list.
  const reviewsOf = (kind, courseId) =>
    state.reviews.filter((r) => r.kind === kind && r.courseId === courseId).map(publicReview);

  app.get('/courses/:id/reviews/', async (request) => {
    authenticate(request, state);
    const course = findOnlineCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound(COURSE_MISSING);
    const results = reviewsOf('online', course.id);
    return { count: results.length, results };
  });

  app.get('/in-person-courses/:id/reviews/', async (request) => {
    authenticate(request, state);
    const course = findInPersonCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound(COURSE_MISSING);
    return reviewsOf('in_person', course.id);
  });

  async function addReview(request, reply, kind, course) {
    const user = requireUser(request, state);
    const body = request.body ?? {};
    const field = (name) => {
      const value = body[name];
      return typeof value === 'object' && value !== null ? value.value : value;
    };
    const rating = Number(field('rating'));
    const comment = String(field('comment') ?? '').trim();
    const errors = {};
    if (!Number.isInteger(rating) || rating < 1 || rating > 5) errors.rating = ['امتیاز باید عددی از ۱ تا ۵ باشد.'];
    if (!comment) errors.comment = ['متن نظر را وارد کنید.'];
    if (Object.keys(errors).length) throw badRequest(errors);
    let attachmentUrl = '';
    if (body.attachment && typeof body.attachment === 'object' && body.attachment.type === 'file') {
      attachmentUrl = (await readUpload(state, body.attachment, { prefix: `review-${course.id}` })).path;
    }
    const review = {
      id: state.nextReviewId++,
      kind,
      courseId: course.id,
      userId: user.id,
      student_name: publicUser(user).name,
      rating,
      comment,
      attachment_url: attachmentUrl,
      admin_reply: '',
      created_at: new Date().toISOString(),
    };
    state.reviews.push(review);
    return reply.code(201).send(publicReview(review));
  }

  app.post('/courses/:id/reviews/', async (request, reply) => {
    const course = findOnlineCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound(COURSE_MISSING);
    return addReview(request, reply, 'online', course);
  });

  app.post('/in-person-courses/:id/reviews/', async (request, reply) => {
    const course = findInPersonCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound(COURSE_MISSING);
    return addReview(request, reply, 'in_person', course);
  });

  const ownReview = (request) => {
    const user = requireUser(request, state);
    const id = idParam(request.params.id, 'نظر');
    const review = state.reviews.find((r) => r.id === id);
    if (!review) throw notFound('نظر پیدا نشد.');
    if (review.userId !== user.id) throw forbidden('فقط نویسنده نظر می‌تواند آن را تغییر دهد.');
    return review;
  };

  app.patch('/reviews/:id/', async (request) => {
    const review = ownReview(request);
    const body = request.body ?? {};
    if (body.rating !== undefined) {
      const rating = Number(body.rating);
      if (!Number.isInteger(rating) || rating < 1 || rating > 5) throw fieldError('rating', 'امتیاز باید عددی از ۱ تا ۵ باشد.');
      review.rating = rating;
    }
    if (body.comment !== undefined) {
      if (!String(body.comment).trim()) throw fieldError('comment', 'متن نظر را وارد کنید.');
      review.comment = String(body.comment).trim();
    }
    return publicReview(review);
  });

  app.delete('/reviews/:id/', async (request, reply) => {
    const review = ownReview(request);
    state.reviews.splice(state.reviews.indexOf(review), 1);
    return reply.code(204).send();
  });

  app.get('/attachments/:id/', async (request) => {
    const user = authenticate(request, state);
    const found = attachmentById(idParam(request.params.id, 'فایل'));
    if (!found) throw notFound('فایل پیدا نشد.');
    const { courseId, attachment } = found;
    if (attachment.alwaysLocked || (attachment.accessible === false && !enrolmentOf(user, courseId))) {
      throw forbidden('برای دریافت این فایل ابتدا دوره را تهیه کنید.');
    }
    const origin = `${request.protocol}://${request.headers.host}`;
    return { download_url: `${origin}${attachment.path}`, file_url: attachment.path };
  });
}
