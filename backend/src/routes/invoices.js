import { requireUser } from '../lib/auth.js';
import { forbidden, notFound } from '../lib/errors.js';
import { checkInvoiceSignature, invoicePdf, signedInvoiceUrl } from '../lib/invoices.js';
import { idParam } from '../lib/params.js';

const originOf = (request) => `${request.protocol}://${request.headers.host}`;

// Invoices of course payments and shop orders. POST answers a signed, short-lived address
// the system browser can open without credentials; GET with the bearer token answers the
// PDF itself; the signed address answers the PDF to anyone who holds it until it expires.
export default async function invoiceRoutes(app) {
  const { state } = app;

  const coursePayment = (id) => [...state.payments.values()].find((p) => p.id === id && p.status === 'paid');

  const lookups = {
    course: (id) => {
      const payment = coursePayment(id);
      return payment
        ? { userId: payment.userId, lines: [`Course payment ${payment.id}`, `Amount: ${payment.amount} toman`] }
        : null;
    },
    shop: (id) => {
      const order = state.shopOrders.get(id);
      return order && order.is_paid
        ? { userId: order.userId, lines: [`Shop order ${order.order_code}`, `Amount: ${order.draft.payable} toman`] }
        : null;
    },
  };

  const owned = (kind, request) => {
    const user = requireUser(request, state);
    const id = idParam(request.params.id, 'فاکتور');
    const found = lookups[kind](id);
    if (!found) throw notFound('فاکتور پیدا نشد.');
    // Another user's invoice is refused, not hidden: the id alone proves nothing.
    if (found.userId !== user.id) throw forbidden('شما به این فاکتور دسترسی ندارید.');
    return { id, found };
  };

  const sendPdf = (reply, kind, id, lines) =>
    reply
      .type('application/pdf')
      .header('Content-Disposition', `attachment; filename="${kind}-invoice-${id}.pdf"`)
      .header('Cache-Control', 'no-store')
      .send(invoicePdf(['Quorvane invoice', ...lines]));

  for (const [kind, path] of [
    ['course', '/api/payments/invoice/:id/'],
    ['shop', '/api/shop-orders/:id/invoice/'],
  ]) {
    app.post(path, async (request) => {
      const { id } = owned(kind, request);
      return { download_url: signedInvoiceUrl(originOf(request), kind, id) };
    });
    app.get(path, async (request, reply) => {
      const { id, found } = owned(kind, request);
      return sendPdf(reply, kind, id, found.lines);
    });
  }

  app.get('/invoices/:kind/:id/', async (request, reply) => {
    const { kind } = request.params;
    const id = idParam(request.params.id, 'فاکتور');
    const lookup = lookups[kind];
    const { expires, sig } = request.query;
    if (!lookup || !checkInvoiceSignature(kind, id, expires, sig)) {
      return reply.code(403).type('text/plain; charset=utf-8').send('This invoice address is not valid or has expired.');
    }
    const found = lookup(id);
    if (!found) throw notFound('فاکتور پیدا نشد.');
    return sendPdf(reply, kind, id, found.lines);
  });
}
