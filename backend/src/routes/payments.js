import { randomBytes } from 'node:crypto';
import { authenticate, requireUser } from '../lib/auth.js';
import { findOnlineCourse } from '../lib/catalog.js';
import { applyDiscount } from '../lib/discounts.js';
import { badRequest, fieldError, notFound } from '../lib/errors.js';
import { enrolUser } from '../lib/enrolments.js';
import { idParam } from '../lib/params.js';
import { checkReturnUrl } from '../lib/returns.js';

const STATUS_LABELS = { paid: 'پرداخت‌شده', pending: 'در انتظار پرداخت', failed: 'ناموفق' };

export default async function paymentRoutes(app) {
  const { state } = app;

  app.post('/courses/:id/discount/validate/', async (request) => {
    authenticate(request, state);
    const course = findOnlineCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound('دوره پیدا نشد.');
    return applyDiscount(course, request.body?.discount_code);
  });

  app.post('/courses/:id/payment/start/', async (request) => {
    const user = requireUser(request, state);
    const course = findOnlineCourse(idParam(request.params.id, 'دوره'));
    if (!course) throw notFound('دوره پیدا نشد.');
    const body = request.body ?? {};
    const target = checkReturnUrl(body.return_url, request.headers.host);
    if (!target) throw fieldError('return_url', 'آدرس بازگشت از درگاه معتبر نیست.');
    if (state.enrolments.has(`${user.id}:${course.id}`)) {
      return { already_paid: true, fully_discounted: false, checkout_url: null };
    }
    if (course.is_free) {
      throw badRequest({ detail: 'این دوره رایگان است؛ برای ثبت‌نام از دکمه ثبت‌نام رایگان استفاده کنید.' });
    }
    const hasCode = typeof body.discount_code === 'string' && body.discount_code.trim() !== '';
    const discount = hasCode ? applyDiscount(course, body.discount_code) : null;
    const amount = discount ? discount.final_amount_toman : course.discount_price_toman ?? course.price_toman;
    if (amount === 0) {
      enrolUser(state, user.id, course.id);
      return { already_paid: false, fully_discounted: true, checkout_url: null };
    }
    const payment = {
      id: state.payments.size + 1,
      // The gateway address names the payment by an unguessable token, not its id.
      token: randomBytes(12).toString('hex'),
      userId: user.id,
      courseId: course.id,
      courseTitle: course.title,
      amount,
      discountCode: discount?.code ?? '',
      returnUrl: target.url,
      returnKind: target.kind,
      status: 'pending',
      created_at: new Date().toISOString(),
      paid_at: null,
    };
    state.payments.set(payment.token, payment);
    const origin = `${request.protocol}://${request.headers.host}`;
    return {
      already_paid: false,
      fully_discounted: false,
      checkout_url: `${origin}/gateway/pay/${payment.token}/`,
      payment_id: payment.id,
      amount_toman: amount,
    };
  });

  app.get('/payments/history/', async (request) => {
    const user = requireUser(request, state);
    const results = [...state.payments.values()]
      .filter((p) => p.userId === user.id)
      .reverse()
      .map((p) => ({
        id: p.id,
        course_title: p.courseTitle,
        amount_toman: p.amount,
        paid_at: p.paid_at,
        created_at: p.created_at,
        status: p.status,
        status_label: STATUS_LABELS[p.status],
        invoice_available: p.status === 'paid',
      }));
    return { count: results.length, results };
  });
}
