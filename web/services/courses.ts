import { api } from '@/services/api';
import type {
  AttachmentAccess,
  CatalogFilterGroup,
  CatalogPage,
  CertificateSummary,
  CourseCategory,
  CourseDetail,
  CourseExamReply,
  CoursePaymentStart,
  CourseReview,
  CourseSummary,
  DiscountValidation,
  EnrolledCourse,
  InPersonCourseDetail,
  InPersonRegistrationRequest,
  InPersonRegistrationResult,
  PaymentHistoryItem,
  PickedFile,
} from '@/services/courseRecords';
import { encodeQueryPart } from '@/services/queryString';
import {
  acknowledgedReply,
  arrayReply,
  finiteNumberOr,
  idSegment,
  isRecord,
  listItems,
  numberField,
  ownField,
  recordItems,
  recordReply,
  unexpectedReply,
  type Reply,
} from '@/services/replyShapes';
import type { SessionViewResult } from '@/services/sessionRecords';

export * from '@/services/courseRecords';

export type QueryValue = string | number | boolean | null | undefined | readonly (string | number)[];
export type QueryParams = Record<string, QueryValue>;


/**
 * The catalogue's query string, in the order of `params`: a list adds one pair per
 * element under the same key; null, undefined and "" are left out; `page` goes last
 * and replaces any `page` that `params` carried.
 */
export function buildCatalogQuery(params: QueryParams = {}, page = 1): string {
  const pairs: [string, string][] = [];
  for (const [key, value] of Object.entries(params)) {
    if (key === 'page') continue;
    if (Array.isArray(value)) {
      for (const item of value) pairs.push([key, String(item)]);
    } else if (value !== null && value !== undefined && value !== '') {
      pairs.push([key, String(value)]);
    }
  }
  pairs.push(['page', String(page)]);
  return pairs.map(([k, v]) => `${encodeQueryPart(k)}=${encodeQueryPart(v)}`).join('&');
}

// Session replies must never come from a cache; two requests in the same
// millisecond still get different values.
let lastCacheBuster = 0;
export function nextCacheBuster(): number {
  const now = Date.now();
  lastCacheBuster = now > lastCacheBuster ? now : lastCacheBuster + 1;
  return lastCacheBuster;
}

export async function getCourses(params: QueryParams = {}): Promise<CourseSummary[]> {
  return listItems<CourseSummary>(await api.get('/courses/', { params }));
}

export async function getInPersonCourses(params: QueryParams = {}): Promise<CourseSummary[]> {
  return listItems<CourseSummary>(await api.get('/in-person-courses/', { params }));
}

export async function getCatalogCourses(params: QueryParams = {}, page = 1): Promise<CatalogPage> {
  const reply = recordReply(await api.get(`/catalog-courses/?${buildCatalogQuery(params, page)}`));
  return {
    ...reply,
    results: recordItems<CourseSummary>(reply.results),
    count: finiteNumberOr(reply.count),
    total_pages: finiteNumberOr(reply.total_pages),
  } as CatalogPage;
}

export const COURSE_SEARCH_UNAVAILABLE = 'COURSE_SEARCH_UNAVAILABLE';

export async function searchCourses(query: string | null | undefined): Promise<CourseSummary[]> {
  const trimmed = (query ?? '').trim();
  if (!trimmed) return [];
  const [online, inPerson] = await Promise.allSettled([
    getCourses({ q: trimmed }),
    getInPersonCourses({ q: trimmed }),
  ]);
  if (online.status === 'rejected' && inPerson.status === 'rejected') {
    throw new Error(COURSE_SEARCH_UNAVAILABLE);
  }
  // A list that is not a list, or items that are not records, count as nothing found.
  const usable = (list: unknown): CourseSummary[] =>
    Array.isArray(list) ? list.filter((item) => item !== null && typeof item === 'object') : [];
  const onlineItems = online.status === 'fulfilled' ? usable(online.value) : [];
  const inPersonItems = (inPerson.status === 'fulfilled' ? usable(inPerson.value) : []).map((item) => ({
    ...item,
    course_type: 'in_person' as const,
  }));
  const needle = trimmed.toLocaleLowerCase('fa-IR');
  return [...onlineItems, ...inPersonItems].filter((item) => {
    const text = [item.title, item.teacher?.name, item.category?.name]
      .filter((part): part is string => typeof part === 'string' && part.length > 0)
      .join(' ')
      .toLocaleLowerCase('fa-IR');
    return text.includes(needle);
  });
}

export async function getCourse(id: number | string, signal?: AbortSignal): Promise<CourseDetail> {
  return recordReply<CourseDetail>(await api.get(`/courses/${idSegment(id)}/`, { signal }));
}

export async function getInPersonCourse(
  id: number | string,
  signal?: AbortSignal,
): Promise<InPersonCourseDetail> {
  return recordReply<InPersonCourseDetail>(await api.get(`/in-person-courses/${idSegment(id)}/`, { signal }));
}

export async function submitInPersonRegistration(
  id: number | string,
  request: InPersonRegistrationRequest,
): Promise<Partial<InPersonRegistrationResult>> {
  // Only `created` false (filed before) is read: any other reply the server took, an empty
  // one or one that is no record among them, is an accepted new request.
  const reply = await api.post(`/in-person-courses/${idSegment(id)}/registration-request/`, request);
  acknowledgedReply(reply);
  return (isRecord(reply.data) ? reply.data : {}) as Partial<InPersonRegistrationResult>;
}

export async function getMyCourses(): Promise<EnrolledCourse[]> {
  return listItems<EnrolledCourse>(await api.get('/courses/mine/'));
}

export async function getMyCertificates(): Promise<CertificateSummary[]> {
  return listItems<CertificateSummary>(await api.get('/certificates/mine/'));
}

export async function enroll(id: number | string): Promise<void> {
  acknowledgedReply(await api.post(`/courses/${idSegment(id)}/enroll/`));
}

// The page shows the check's two prices in place of the course price: a reply without
// both is no answer to the check.
function discountValidationOf(reply: Reply): DiscountValidation {
  const record = recordReply(reply);
  const original = numberField(record, 'original_amount_toman');
  const final = numberField(record, 'final_amount_toman');
  if (original === undefined || final === undefined) throw unexpectedReply(reply);
  return { ...record, original_amount_toman: original, final_amount_toman: final } as DiscountValidation;
}

export async function validateDiscountCode(
  id: number | string,
  code: string,
): Promise<DiscountValidation> {
  return discountValidationOf(
    await api.post(`/courses/${idSegment(id)}/discount/validate/`, { discount_code: code }),
  );
}

export async function startCoursePayment(
  id: number | string,
  returnUrl: string,
  discountCode = '',
): Promise<CoursePaymentStart> {
  const body: { return_url: string; discount_code?: string } = { return_url: returnUrl };
  if (discountCode) body.discount_code = discountCode;
  return recordReply<CoursePaymentStart>(await api.post(`/courses/${idSegment(id)}/payment/start/`, body));
}

export async function getSession<T = unknown>(
  sessionId: number | string,
  courseId: number | string,
  signal?: AbortSignal,
): Promise<T> {
  const reply = await api.get(`/sessions/${idSegment(sessionId)}/`, {
    params: { course_id: courseId, _: nextCacheBuster() },
    signal,
  });
  return recordReply<T>(reply);
}

// A view counts only with the server's word on the session's completion; a reply without
// it was not the server's, so the view is sent again at the next chance.
export async function recordSessionResourceView(
  courseId: number | string,
  sessionId: number | string,
  resourceId: number | string,
): Promise<SessionViewResult> {
  const reply = await api.post(
    `/courses/${idSegment(courseId)}/sessions/${idSegment(sessionId)}/resources/${idSegment(resourceId)}/view/`,
    {},
  );
  const completed = ownField(recordReply(reply), 'is_completed');
  if (typeof completed !== 'boolean') throw unexpectedReply(reply);
  return { is_completed: completed };
}

export async function getCourseProgress(id: number | string): Promise<unknown> {
  return recordReply(await api.get(`/courses/${idSegment(id)}/progress/`));
}

export async function getCourseExam(
  courseId: number | string,
  signal?: AbortSignal,
): Promise<CourseExamReply> {
  return recordReply<CourseExamReply>(await api.get(`/courses/${idSegment(courseId)}/exam/`, { signal }));
}

export async function startCourseExam<T = unknown>(courseId: number | string): Promise<T> {
  return recordReply<T>(await api.post(`/courses/${idSegment(courseId)}/exam/start/`, {}));
}

export async function getExamAttempt<T = unknown>(
  attemptId: number | string,
  signal?: AbortSignal,
): Promise<T> {
  return recordReply<T>(await api.get(`/exam-attempts/${idSegment(attemptId)}/`, { signal }));
}

export async function submitExamAttempt<T = unknown>(
  attemptId: number | string,
  answers: unknown[],
): Promise<T> {
  return recordReply<T>(await api.post(`/exam-attempts/${idSegment(attemptId)}/submit/`, { answers }));
}

export async function getCourseReviews(
  id: number | string,
  signal?: AbortSignal,
): Promise<CourseReview[]> {
  return listItems<CourseReview>(await api.get(`/courses/${idSegment(id)}/reviews/`, { signal }));
}

export async function getInPersonCourseReviews(
  id: number | string,
  signal?: AbortSignal,
): Promise<CourseReview[]> {
  return listItems<CourseReview>(await api.get(`/in-person-courses/${idSegment(id)}/reviews/`, { signal }));
}

async function fileBytes(file: PickedFile): Promise<Blob> {
  if (file.file) return file.file;
  const response = await fetch(file.uri ?? '');
  return response.blob();
}

export async function buildReviewForm(
  rating: number,
  comment: string,
  file?: PickedFile | null,
): Promise<FormData> {
  const form = new FormData();
  form.append('rating', String(rating));
  form.append('comment', comment);
  if (file) {
    const bytes = await fileBytes(file);
    const type = file.mimeType || 'application/octet-stream';
    const part = new Blob([bytes], { type });
    form.append('attachment', part, file.name || 'review-file');
  }
  return form;
}

export async function submitCourseReview(
  id: number | string,
  rating: number,
  comment: string,
  file?: PickedFile | null,
): Promise<void> {
  const form = await buildReviewForm(rating, comment, file);
  acknowledgedReply(await api.post(`/courses/${idSegment(id)}/reviews/`, form));
}

export async function submitInPersonCourseReview(
  id: number | string,
  rating: number,
  comment: string,
  file?: PickedFile | null,
): Promise<void> {
  const form = await buildReviewForm(rating, comment, file);
  acknowledgedReply(await api.post(`/in-person-courses/${idSegment(id)}/reviews/`, form));
}

export async function updateReview(
  reviewId: number | string,
  rating: number,
  comment: string,
): Promise<void> {
  acknowledgedReply(await api.patch(`/reviews/${idSegment(reviewId)}/`, { rating, comment }));
}

export async function deleteReview(reviewId: number | string): Promise<void> {
  acknowledgedReply(await api.delete(`/reviews/${idSegment(reviewId)}/`));
}

export async function getCategories(): Promise<CourseCategory[]> {
  return listItems<CourseCategory>(await api.get('/categories/'));
}

export async function getCatalogFilters(): Promise<CatalogFilterGroup[]> {
  const groups = arrayReply(await api.get('/catalog-filters/'));
  return recordItems<CatalogFilterGroup>(groups).map((group) => ({
    ...group,
    options: recordItems(group.options),
  })) as CatalogFilterGroup[];
}

export async function getPaymentHistory(): Promise<PaymentHistoryItem[]> {
  return listItems<PaymentHistoryItem>(await api.get('/payments/history/'));
}

export async function getAttachment(attachmentId: number | string): Promise<AttachmentAccess> {
  return recordReply<AttachmentAccess>(await api.get(`/attachments/${idSegment(attachmentId)}/`));
}
