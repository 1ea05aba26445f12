import { randomBytes } from 'node:crypto';
import { requireUser } from '../lib/auth.js';
import { badRequest, fieldError, HttpError, notFound } from '../lib/errors.js';
import { idParam, one } from '../lib/params.js';
import { checkReturnUrl } from '../lib/returns.js';
import {
  cartLines,
  cartReply,
  categoryWithDescendants,
  draftReply,
  findProduct,
  findSendMethod,
  lineLimit,
  orderDetail,
  orderSummary,
  productDetail,
  productSummary,
  absolute,
  sameDetails,
  swatchSvg,
} from '../lib/shop.js';
import { SEND_METHODS, SHOP_CATEGORIES } from '../seed/shop.js';

const originOf = (request) => `${request.protocol}://${request.headers.host}`;

// A whole non-negative number from a query value, or null.
function wholeNumber(value) {
  const text = one(value);
  return typeof text === 'string' && /^\d{1,12}$/.test(text) ? Number(text) : null;
}

const REQUIRED_CHECKOUT_FIELDS = ['fname', 'lname', 'phone', 'province', 'city', 'address'];

// The sample shop: its catalogue, the cart, the checkout and the shop orders.
export default async function shopRoutes(app) {
  const { state } = app;

  app.get('/shop/status/', async () => {
    const mode = state.config.shopStatus;
    if (mode === 'failing') throw new HttpError(503, { detail: 'وضعیت فروشگاه در دسترس نیست.' });
    if (mode === 'missing') return {};
    return { is_closed: mode === 'closed' };
  });

  app.get('/shop/categories/', async () => SHOP_CATEGORIES.map((c) => ({ ...c })));

  app.get('/shop/products/', async (request) => {
    const q = String(one(request.query.q) ?? '').trim().toLowerCase();
    const category = wholeNumber(request.query.category);
    const min = wholeNumber(request.query.min_price);
    const max = wholeNumber(request.query.max_price);
    const page = Math.max(1, wholeNumber(request.query.page) ?? 1);
    const inCategory = category !== null ? categoryWithDescendants(category) : null;
    const matches = state.shopProducts.filter((p) => {
      if (q && !`${p.name} ${p.brand?.name ?? ''}`.toLowerCase().includes(q)) return false;
      if (inCategory && !inCategory.has(p.category)) return false;
      if (min !== null && p.price_toman < min) return false;
      if (max !== null && p.price_toman > max) return false;
      return true;
    });
    const size = state.config.shopPageSize;
    const totalPages = Math.max(1, Math.ceil(matches.length / size));
    return {
      results: matches.slice((page - 1) * size, page * size).map(productSummary),
      count: matches.length,
      current_page: page,
      total_pages: totalPages,
    };
  });

  app.get('/shop/products/:id/', async (request) => {
    const product = findProduct(state, idParam(request.params.id, 'محصول'));
    if (!product) throw notFound('محصول پیدا نشد.');
    return productDetail(product, originOf(request));
  });

  app.post('/shop/products/:id/variant/', async (request) => {
    const product = findProduct(state, idParam(request.params.id, 'محصول'));
    if (!product) throw notFound('محصول پیدا نشد.');
    const details = request.body?.details;
    if (!Array.isArray(details) || details.some((d) => !Number.isInteger(d))) {
      throw fieldError('details', 'گزینههای انتخابی معتبر نیستند.');
    }
    const variant = product.variants.find((v) => sameDetails(details, v.details));
    const none = { variant_id: null, price_toman: null, original_price_toman: null, quantity_limit: null, gallery_id: null, gallery_url: '' };
    if (!variant) return { ...none, available: false, message: 'این ترکیب برای این محصول عرضه نمیشود.' };
    const gallery = product.galleries.find((g) => g.id === variant.gallery_id);
    const priced = {
      variant_id: variant.id,
      price_toman: variant.price_toman,
      original_price_toman: variant.original_price_toman,
      quantity_limit: variant.quantity_limit,
      gallery_id: gallery ? gallery.id : null,
      gallery_url: gallery ? absolute(originOf(request), gallery.image) : '',
    };
    if (variant.stock <= 0) return { ...priced, available: false, message: 'موجودی این ترکیب به پایان رسیده است.' };
    return { ...priced, available: true, message: '' };
  });

  // ---- cart -------------------------------------------------------------------

  app.get('/cart/', async (request) => {
    const user = requireUser(request, state);
    return cartReply(state, user.id, originOf(request));
  });

  app.post('/cart/items/', async (request) => {
    const user = requireUser(request, state);
    const body = request.body ?? {};
    if (!Number.isInteger(body.product_id)) throw fieldError('product_id', 'محصول معتبر نیست.');
    const product = findProduct(state, body.product_id);
    if (!product) throw notFound('محصول پیدا نشد.');
    const quantity = body.quantity;
    if (!Number.isInteger(quantity) || quantity < 1) throw fieldError('quantity', 'تعداد معتبر نیست.');
    let variant = null;
    if (product.has_variants) {
      variant = product.variants.find((v) => v.id === body.variant_id) ?? null;
      if (!variant || !sameDetails(body.detail_ids, variant.details)) {
        throw badRequest({ detail: 'ترکیب انتخابی معتبر نیست.' });
      }
      if (variant.stock <= 0) throw badRequest({ detail: 'این ترکیب موجود نیست.' });
    } else if (!product.is_available) {
      throw badRequest({ detail: 'این محصول موجود نیست.' });
    }
    const lines = cartLines(state, user.id);
    const existing = lines.find((l) => l.productId === product.id && l.variantId === (variant?.id ?? null));
    const limit = lineLimit(product, variant);
    const total = (existing?.quantity ?? 0) + quantity;
    if (total > limit) throw badRequest({ detail: `حداکثر ${limit.toLocaleString('fa-IR')} عدد از این محصول در هر سفارش مجاز است.` });
    if (existing) existing.quantity = total;
    else lines.push({ id: state.nextCartLineId++, productId: product.id, variantId: variant?.id ?? null, quantity });
    return cartReply(state, user.id, originOf(request));
  });

  const findLine = (request, user) => {
    const id = idParam(request.params.id, 'ردیف سبد');
    const line = cartLines(state, user.id).find((l) => l.id === id);
    if (!line) throw notFound('این ردیف در سبد خرید نیست.');
    return line;
  };

  app.patch('/cart/items/:id/', async (request) => {
    const user = requireUser(request, state);
    const line = findLine(request, user);
    const quantity = request.body?.quantity;
    if (!Number.isInteger(quantity) || quantity < 1) throw fieldError('quantity', 'تعداد معتبر نیست.');
    const product = findProduct(state, line.productId);
    const variant = line.variantId ? product.variants.find((v) => v.id === line.variantId) : null;
    const limit = lineLimit(product, variant);
    if (quantity > limit) throw badRequest({ detail: `حداکثر ${limit.toLocaleString('fa-IR')} عدد مجاز است.` });
    line.quantity = quantity;
    return cartReply(state, user.id, originOf(request));
  });

  app.delete('/cart/items/:id/', async (request) => {
    const user = requireUser(request, state);
    const line = findLine(request, user);
    const lines = cartLines(state, user.id);
    lines.splice(lines.indexOf(line), 1);
    return cartReply(state, user.id, originOf(request));
  });

  // ---- checkout -----------------------------------------------------------------

  app.get('/checkout/', async (request) => {
    const user = requireUser(request, state);
    const saved = state.savedAddresses.get(user.id);
    const cart = cartReply(state, user.id, originOf(request));
    return {
      // Fields the backend does not know are null, as the platform sends them.
      defaults: {
        fname: saved?.fname || user.first_name || null,
        lname: saved?.lname || user.last_name || null,
        phone: saved?.phone || user.phone,
        country: 'ایران',
        province: saved?.province ?? null,
        city: saved?.city ?? null,
        address: saved?.address ?? null,
        postal_code: saved?.postal_code ?? null,
      },
      cart: {
        items: cart.items,
        items_total_toman: cart.items_total_toman,
        packing_total_toman: cart.packing_total_toman,
        payable_total_toman: cart.payable_total_toman,
      },
      send_methods: SEND_METHODS,
    };
  });

  app.post('/checkout/', async (request) => {
    const user = requireUser(request, state);
    const body = request.body ?? {};
    for (const field of REQUIRED_CHECKOUT_FIELDS) {
      if (typeof body[field] !== 'string' || body[field].trim() === '') throw fieldError(field, 'این فیلد الزامی است.');
    }
    if (typeof body.postal_code !== 'string' || !/^\d{10}$/.test(body.postal_code)) {
      throw fieldError('postal_code', 'کد پستی باید ۱۰ رقم باشد.');
    }
    let sendMethod = null;
    if (body.send_id !== null && body.send_id !== undefined) {
      sendMethod = findSendMethod(body.send_id);
      if (!sendMethod) throw fieldError('send_id', 'روش ارسال معتبر نیست.');
    }
    const cart = cartReply(state, user.id, originOf(request));
    if (!cart.items.length) throw badRequest({ detail: 'سبد خرید شما خالی است.' });
    const form = {};
    for (const key of ['fname', 'lname', 'phone', 'country', 'province', 'city', 'address', 'postal_code', 'description']) {
      form[key] = typeof body[key] === 'string' ? body[key] : '';
    }
    const draft = {
      id: state.nextDraftId++,
      userId: user.id,
      form,
      sendMethod,
      cart,
      payable: cart.payable_total_toman + (sendMethod?.price_toman ?? 0),
      isOrdered: false,
      paymentStatus: 'pending',
      orderCode: null,
    };
    state.checkoutDrafts.set(draft.id, draft);
    state.savedAddresses.set(user.id, {
      fname: form.fname,
      lname: form.lname,
      phone: form.phone,
      province: form.province,
      city: form.city,
      address: form.address,
      postal_code: form.postal_code,
    });
    return draftReply(draft);
  });

  const findDraft = (request, user) => {
    const draft = state.checkoutDrafts.get(idParam(request.params.id, 'پیشسفارش'));
    if (!draft || draft.userId !== user.id) throw notFound('پیشسفارش پیدا نشد.');
    return draft;
  };

  app.get('/checkout/:id/', async (request) => {
    const user = requireUser(request, state);
    return draftReply(findDraft(request, user));
  });

  app.post('/checkout/:id/payment/start/', async (request) => {
    const user = requireUser(request, state);
    const draft = findDraft(request, user);
    const target = checkReturnUrl(request.body?.return_url, request.headers.host);
    if (!target) throw fieldError('return_url', 'آدرس بازگشت از درگاه معتبر نیست.');
    if (draft.isOrdered) throw badRequest({ detail: 'این سفارش قبلاً پرداخت شده است.' });
    const payment = {
      kind: 'shop',
      id: state.shopPayments.size + 1,
      token: randomBytes(12).toString('hex'),
      userId: user.id,
      draftId: draft.id,
      courseTitle: `سفارش فروشگاه شماره ${draft.id.toLocaleString('fa-IR')}`,
      amount: draft.payable,
      returnUrl: target.url,
      returnKind: target.kind,
      status: 'pending',
      created_at: new Date().toISOString(),
      paid_at: null,
    };
    state.shopPayments.set(payment.token, payment);
    return { checkout_url: `${originOf(request)}/gateway/pay/${payment.token}/` };
  });

  // ---- orders -------------------------------------------------------------------

  const ownOrders = (user) => [...state.shopOrders.values()].filter((o) => o.userId === user.id);

  app.get('/shop-orders/', async (request) => {
    const user = requireUser(request, state);
    const results = ownOrders(user).reverse().map(orderSummary);
    return { count: results.length, results };
  });

  app.get('/shop-orders/:id/', async (request) => {
    const user = requireUser(request, state);
    const order = state.shopOrders.get(idParam(request.params.id, 'سفارش'));
    if (!order || order.userId !== user.id) throw notFound('سفارش پیدا نشد.');
    return orderDetail(order);
  });
}

// Flat swatch pictures of the sample products (outside /api).
export async function shopMediaRoutes(app) {
  app.get('/media/shop/:name', async (request, reply) => {
    const svg = swatchSvg(String(request.params.name).replace(/\.svg$/, ''));
    if (!svg) return reply.code(404).send({ detail: 'Not found.' });
    return reply.type('image/svg+xml').send(svg);
  });
}
