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
import { REPLY_KIND_NAMES, REPLY_KINDS, callWithReply, settled, withJsonReply, type ReplyKind } from '@/services/__testing__/replyKinds';

// Every call of the course service that sends something, with a reply the server really
// gives. `readsNothing`: only the call's success counts, so every reply that is not a page or
// broken JSON is a success (an empty 201, `null`, `[]`, "ok"), and so is every reply to the
// registration request, which reads only a `created` of false.
// `anyRecord`: the service takes any JSON record, and the screen judges its members.
type Write = { name: string; call: () => Promise<unknown>; good: unknown; readsNothing?: true; anyRecord?: true };

const WRITES: Write[] = [
  { name: 'free enrolment', call: () => enroll(3), good: { detail: 'ok', enrolled: true }, readsNothing: true },
  {
    name: 'discount check',
    call: () => validateDiscountCode(1, 'OFF20'),
    good: { code: 'OFF20', detail: 'ok', original_amount_toman: 100, final_amount_toman: 80 },
  },
  { name: 'payment start', call: () => startCoursePayment(1, 'quorvane://payment-result'), good: { already_paid: true }, anyRecord: true },
  {
    name: 'in-person registration request',
    call: () => submitInPersonRegistration(201, { contact_name: 'a', contact_phone: '0912', note: '' }),
    good: { created: true },
    readsNothing: true,
  },
  { name: 'review', call: () => submitCourseReview(1, 5, 'خوب'), good: { id: 9 }, readsNothing: true },
  { name: 'in-person review', call: () => submitInPersonCourseReview(201, 5, 'خوب'), good: { id: 9 }, readsNothing: true },
  { name: 'review edit', call: () => updateReview(9, 4, 'بهتر'), good: { id: 9 }, readsNothing: true },
  { name: 'review delete', call: () => deleteReview(9), good: {}, readsNothing: true },
  { name: 'view record', call: () => recordSessionResourceView(6, 605, 6054), good: { is_completed: false } },
  { name: 'course progress', call: () => getCourseProgress(6), good: { percentage: 50, completed_sessions: 1, total_sessions: 2 }, anyRecord: true },
  { name: 'exam start', call: () => startCourseExam(4), good: { id: 3, status: 'in_progress', questions: [] }, anyRecord: true },
  { name: 'exam submit', call: () => submitExamAttempt(3, []), good: { id: 3, status: 'submitted', questions: [] }, anyRecord: true },
];

function succeeds(write: Write, kind: ReplyKind): boolean {
  if (write.readsNothing) return REPLY_KINDS[kind].acknowledges;
  return write.anyRecord === true && kind === 'empty record 200';
}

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
    expect(outcome.ok).toBe(succeeds(write, kind));
    // A 2xx that is no answer fails as a failed request does, so screens word it as one.
    if (!outcome.ok && REPLY_KINDS[kind].status < 300 && REPLY_KINDS[kind].status > 0) {
      expect(isUnexpectedReply(outcome.error)).toBe(true);
    }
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

  // The form says "filed before" for `created` false only, and "sent" for any other reply.
  it.each<[string, { kind: ReplyKind } | { json: unknown }, 'sent' | 'filed before' | 'failed']>([
    ['an accepted request', { json: { created: true, id: 4 } }, 'sent'],
    ['a request filed before', { json: { created: false } }, 'filed before'],
    ['a record without `created`', { json: { id: 4 } }, 'sent'],
    ['`created` as text', { json: { created: 'false' } }, 'sent'],
    ['JSON null', { kind: 'null 200' }, 'sent'],
    ['an empty 201', { kind: 'empty 201' }, 'sent'],
    ['an empty 204', { kind: 'empty 204' }, 'sent'],
    ['a proxy page', { kind: 'html 200' }, 'failed'],
    ['cut JSON', { kind: 'cut json 200' }, 'failed'],
  ])('a registration reply that is %s', async (_name, reply, shown) => {
    const call = () => submitInPersonRegistration(203, { contact_name: 'a', contact_phone: '1', note: '' });
    const result = 'kind' in reply ? await callWithReply(reply.kind, call) : await settled(withJsonReply(reply.json, call));
    const seen = !result.ok ? 'failed' : result.value.created === false ? 'filed before' : 'sent';
    expect(seen).toBe(shown);
  });
});
