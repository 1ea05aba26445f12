import {
  deleteReview,
  enroll,
  getCourseProgress,
  recordSessionResourceView,
  startCourseExam,
  startCoursePayment,
  submitCourseReview,
  submitExamAttempt,
  submitInPersonCourseReview,
  submitInPersonRegistration,
  updateReview,
  validateDiscountCode,
} from '@/services/courses';
import { isUnexpectedReply } from '@/services/replyShapes';
import { REPLY_KIND_NAMES, callWithReply, withJsonReply, type ReplyKind } from '@/services/__testing__/replyKinds';

// Every call of the course service that sends something, with a reply the server really
// gives. `readsNothing`: only the call's success counts, so an empty 204 is a success too.
const WRITES: { name: string; call: () => Promise<unknown>; good: unknown; readsNothing?: true }[] = [
  { name: 'free enrolment', call: () => enroll(3), good: { detail: 'ok', enrolled: true }, readsNothing: true },
  {
    name: 'discount check',
    call: () => validateDiscountCode(1, 'OFF20'),
    good: { code: 'OFF20', detail: 'ok', original_amount_toman: 100, final_amount_toman: 80 },
  },
  { name: 'payment start', call: () => startCoursePayment(1, 'quorvane://payment-result'), good: { already_paid: true } },
  {
    name: 'in-person registration request',
    call: () => submitInPersonRegistration(201, { contact_name: 'a', contact_phone: '0912', note: '' }),
    good: { created: true },
  },
  { name: 'review', call: () => submitCourseReview(1, 5, 'خوب'), good: { id: 9 }, readsNothing: true },
  { name: 'in-person review', call: () => submitInPersonCourseReview(201, 5, 'خوب'), good: { id: 9 }, readsNothing: true },
  { name: 'review edit', call: () => updateReview(9, 4, 'بهتر'), good: { id: 9 }, readsNothing: true },
  { name: 'review delete', call: () => deleteReview(9), good: {}, readsNothing: true },
  { name: 'view record', call: () => recordSessionResourceView(6, 605, 6054), good: { is_completed: false } },
  { name: 'course progress', call: () => getCourseProgress(6), good: { percentage: 50, completed_sessions: 1, total_sessions: 2 } },
  { name: 'exam start', call: () => startCourseExam(4), good: { id: 3, status: 'in_progress', questions: [] } },
  { name: 'exam submit', call: () => submitExamAttempt(3, []), good: { id: 3, status: 'submitted', questions: [] } },
];

async function failureOf(call: Promise<unknown>): Promise<unknown> {
  return call.then(
    () => 'no failure',
    (error: unknown) => error,
  );
}

describe('course writes take only what the server took', () => {
  const rows = WRITES.flatMap((write) => REPLY_KIND_NAMES.map((kind) => [write.name, kind, write] as const));

  it.each(rows)('%s answered %s', async (_name, kind: ReplyKind, write) => {
    const outcome = await callWithReply(kind, write.call);
    if (kind === 'empty 204' && write.readsNothing) {
      expect(outcome.ok).toBe(true);
      return;
    }
    expect(outcome.ok).toBe(false);
    // A 2xx that is no answer fails as a failed request does, so screens word it as one.
    if (!outcome.ok && kind.endsWith('200')) expect(isUnexpectedReply(outcome.error)).toBe(true);
  });

  it.each(WRITES.map((write) => [write.name, write] as const))('%s takes a real reply', async (_name, write) => {
    await withJsonReply(write.good, write.call);
  });
});

describe('members the screens read', () => {
  it.each([
    ['no prices', { code: 'OFF20', detail: 'ok' }],
    ['one price', { code: 'OFF20', original_amount_toman: 100 }],
    ['prices that are no numbers', { code: 'OFF20', original_amount_toman: 'x', final_amount_toman: null }],
  ])('a discount reply with %s is a failed check', async (_name, body) => {
    expect(isUnexpectedReply(await failureOf(withJsonReply(body, () => validateDiscountCode(1, 'OFF20'))))).toBe(true);
  });

  it('a discount reply gives its prices as numbers', async () => {
    const body = { code: 'OFF20', detail: 'ok', original_amount_toman: '3900000', final_amount_toman: 3120000 };
    await expect(withJsonReply(body, () => validateDiscountCode(1, 'OFF20'))).resolves.toMatchObject({
      original_amount_toman: 3_900_000,
      final_amount_toman: 3_120_000,
    });
  });

  it.each([
    ['no completion flag', {}],
    ['a completion flag that is no flag', { is_completed: 'true' }],
  ])('a view reply with %s is a failed record', async (_name, body) => {
    expect(isUnexpectedReply(await failureOf(withJsonReply(body, () => recordSessionResourceView(6, 605, 6054))))).toBe(true);
  });

  it('a registration reply without `created` is still an accepted request', async () => {
    const body = { id: 4 };
    await expect(withJsonReply(body, () => submitInPersonRegistration(203, { contact_name: 'a', contact_phone: '1', note: '' }))).resolves.toEqual(body);
  });
});
