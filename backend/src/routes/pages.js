import { enrolUser } from '../lib/enrolments.js';
import { escapeHtml, page } from '../lib/html.js';
import { isAppAddress } from '../lib/origins.js';
import { SCHEME_RETURN } from '../lib/returns.js';
import { finishShopPayment } from '../lib/shop.js';

const html = (reply, status, title, body) =>
  reply.code(status).type('text/html; charset=utf-8').send(page(title, body));

const RESULT_TEXT = {
  success: 'پرداخت با موفقیت انجام شد.',
  failed: 'پرداخت ناموفق بود.',
};

// Pages outside the API: the sample payment gateway and the return page that leads the
// desktop host's web view back into the app.
export default async function pageRoutes(app) {
  const { state } = app;
  // Course payments and shop payments share the gateway; each is named by its token.
  const findPayment = (token) => state.payments.get(token) ?? state.shopPayments.get(token);

  const showGateway = async (request, reply) => {
    const payment = findPayment(request.params.id);
    if (!payment) return html(reply, 404, 'پرداخت پیدا نشد', '<h1 id="not-found">پرداخت پیدا نشد.</h1>');
    if (payment.status !== 'pending') {
      return html(
        reply,
        409,
        'پرداخت انجام شده',
        `<h1 id="already-done">این پرداخت قبلاً ${payment.status === 'paid' ? 'انجام' : 'لغو'} شده است.</h1>`,
      );
    }
    return html(
      reply,
      200,
      'درگاه پرداخت آزمایشی',
      `<h1>درگاه پرداخت آزمایشی</h1>
<p id="course-title">${escapeHtml(payment.courseTitle)}</p>
<p class="amount" id="amount" data-amount="${payment.amount}">${payment.amount.toLocaleString('fa-IR')} تومان</p>
<form method="post" action="/gateway/pay/${escapeHtml(payment.token)}/">
<div class="actions">
<button type="submit" id="pay" name="result" value="success">پرداخت</button>
<button type="submit" id="cancel" name="result" value="failed">انصراف</button>
</div>
</form>`,
    );
  };
  app.get('/gateway/pay/:id', showGateway);
  app.get('/gateway/pay/:id/', showGateway);

  const finishPayment = async (request, reply) => {
    const payment = findPayment(request.params.id);
    if (!payment) return html(reply, 404, 'پرداخت پیدا نشد', '<h1 id="not-found">پرداخت پیدا نشد.</h1>');
    if (payment.status === 'pending' && payment.kind === 'shop') {
      finishShopPayment(state, payment, request.body?.result === 'success');
    } else if (payment.status === 'pending') {
      const success = request.body?.result === 'success';
      payment.status = success ? 'paid' : 'failed';
      if (success) {
        payment.paid_at = new Date().toISOString();
        enrolUser(state, payment.userId, payment.courseId);
      }
    }
    const outcome = payment.status === 'paid' ? 'success' : 'failed';
    if (payment.returnKind === 'scheme') {
      // A browser cannot follow the app's own scheme; show the outcome with the address.
      const target = new URL(SCHEME_RETURN);
      if (payment.kind === 'shop') target.searchParams.set('shop_draft_id', String(payment.draftId));
      else target.searchParams.set('course_id', String(payment.courseId));
      target.searchParams.set('status', outcome);
      target.searchParams.set('payment_status', outcome);
      return html(
        reply,
        200,
        'نتیجه پرداخت',
        `<h1 id="result" data-payment-status="${outcome}">${RESULT_TEXT[outcome]}</h1>
<p>می‌توانید این صفحه را ببندید و به برنامه برگردید.</p>
<p><a id="return-link" href="${escapeHtml(target.toString())}">بازگشت به برنامه</a></p>`,
      );
    }
    const target = new URL(payment.returnUrl);
    target.searchParams.set('payment', payment.token);
    if (payment.kind === 'shop') target.searchParams.set('shop_draft_id', String(payment.draftId));
    else target.searchParams.set('course_id', String(payment.courseId));
    target.searchParams.set('payment_status', outcome);
    return reply.redirect(target.toString(), 303);
  };
  app.post('/gateway/pay/:id', finishPayment);
  app.post('/gateway/pay/:id/', finishPayment);

  app.get('/payments/shell-return/', async (request, reply) => {
    const query = request.query;
    const first = (v) => (Array.isArray(v) ? v[0] : v);
    const payment = findPayment(first(query.payment) ?? '');
    // A known payment speaks for itself; other callers pass their values on.
    const shopPayment = payment?.kind === 'shop';
    const courseId = payment && !shopPayment ? String(payment.courseId) : first(query.course_id);
    const draftId = shopPayment ? String(payment.draftId) : first(query.shop_draft_id);
    const status = payment
      ? payment.status === 'paid'
        ? 'success'
        : 'failed'
      : first(query.payment_status) ?? first(query.status) ?? '';
    const appReturn = first(query.app_return_url);
    if (!appReturn) {
      return html(
        reply,
        200,
        'نتیجه پرداخت',
        `<h1 id="result" data-payment-status="${escapeHtml(status)}">${RESULT_TEXT[status] ?? 'پرداخت به پایان رسید.'}</h1>`,
      );
    }
    if (!isAppAddress(appReturn)) {
      return html(reply, 400, 'آدرس بازگشت نامعتبر', '<h1 id="invalid-return">آدرس بازگشت مجاز نیست.</h1>');
    }
    const target = new URL(appReturn);
    if (draftId) target.searchParams.set('qv_shop_draft_id', draftId);
    else if (courseId) target.searchParams.set('qv_course_id', courseId);
    target.searchParams.set('payment_status', status);
    // A page that moves on by script rather than an HTTP redirect: WebKit refuses to follow a
    // redirect from http to another scheme such as app://, which is the host's page origin.
    const address = target.toString();
    const literal = JSON.stringify(address).replace(/</g, '\\u003c');
    return html(
      reply,
      200,
      'بازگشت به برنامه',
      `<h1 id="returning">در حال بازگشت به برنامه…</h1>
<a id="return-link" class="button" href="${escapeHtml(address)}">بازگشت به برنامه</a>
<script>location.replace(${literal});</script>`,
    );
  });
}
