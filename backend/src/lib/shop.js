// Shop rules shared by the shop routes and the sample gateway: product records as the
// API writes them, cart totals, and what a confirmed shop payment does.
import { PACKING_TOMAN, RELATED_PRODUCTS, SEND_METHODS, SHOP_CATEGORIES, SWATCHES, seedShopProducts } from '../seed/shop.js';

export const ORDER_STATUS_LABELS = { 1: 'در حال پردازش', 2: 'ارسال شده', 3: 'لغو شده' };

export const findProduct = (state, id) => state.shopProducts.find((p) => p.id === id) ?? null;
export const findCategory = (id) => SHOP_CATEGORIES.find((c) => c.id === id) ?? null;

// A category and every category below it.
export function categoryWithDescendants(id) {
  const out = new Set([id]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const c of SHOP_CATEGORIES) {
      if (c.parent_id != null && out.has(c.parent_id) && !out.has(c.id)) {
        out.add(c.id);
        grew = true;
      }
    }
  }
  return out;
}

export function breadcrumbs(categoryId) {
  const path = [];
  let current = findCategory(categoryId);
  while (current) {
    path.unshift({ id: current.id, name: current.name });
    current = current.parent_id != null ? findCategory(current.parent_id) : null;
  }
  return path;
}

export const absolute = (origin, path) => (!path ? '' : /^https?:\/\//.test(path) ? path : `${origin}${path}`);

export function productSummary(product) {
  const category = findCategory(product.category);
  return {
    id: product.id,
    name: product.name,
    image: product.galleries[0]?.image ?? null,
    category: category ? { name: category.name } : null,
    brand: product.brand,
    price_toman: product.price_toman,
    original_price_toman: product.original_price_toman,
    discount_percent: product.discount_percent,
    is_available: product.is_available,
  };
}

// Products suggested under a course, from the seeded catalogue.
const SEEDED_PRODUCTS = seedShopProducts();
export function relatedProducts(courseId) {
  return (RELATED_PRODUCTS[courseId] ?? [])
    .map((id) => SEEDED_PRODUCTS.find((p) => p.id === id))
    .filter(Boolean)
    .map(productSummary);
}

export function productDetail(product, origin) {
  const category = findCategory(product.category);
  const { variants, galleries, ...rest } = product;
  return {
    ...rest,
    category: { id: category.id, name: category.name },
    galleries: galleries.map((g) => ({ id: g.id, image: absolute(origin, g.image) })),
    category_breadcrumbs: breadcrumbs(product.category),
  };
}

export function sameDetails(a, b) {
  if (!Array.isArray(a) || a.length !== b.length) return false;
  const wanted = [...b].sort();
  return [...a].map(Number).sort().every((id, i) => id === wanted[i]);
}

export function variantSummary(product, variant) {
  return product.variety_groups
    .map((group) => {
      const option = group.options.find((o) => variant.details.includes(o.id));
      return option ? `${group.name}: ${option.value}` : null;
    })
    .filter(Boolean)
    .join('، ');
}

export function swatchSvg(name) {
  const fill = SWATCHES[name];
  if (!fill) return null;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300"><rect width="400" height="300" fill="${fill}"/></svg>`;
}

// The priced view of one cart line; null when its product or variant is gone.
function pricedLine(state, line, origin) {
  const product = findProduct(state, line.productId);
  if (!product) return null;
  const variant = line.variantId ? product.variants.find((v) => v.id === line.variantId) : null;
  if (line.variantId && !variant) return null;
  const unit = variant ? variant.price_toman : product.price_toman;
  const original = variant ? variant.original_price_toman ?? unit : product.original_price_toman;
  const category = findCategory(product.category);
  return {
    id: line.id,
    product: {
      id: product.id,
      name: product.name,
      image: absolute(origin, product.galleries[0]?.image ?? ''),
      category: category?.name ?? '',
    },
    variant: variant ? { summary: variantSummary(product, variant) } : null,
    quantity: line.quantity,
    quantity_limit: lineLimit(product, variant),
    unit_price_toman: unit,
    original_unit_price_toman: original,
    line_total_toman: unit * line.quantity,
  };
}

export const lineLimit = (product, variant) => (variant ? variant.quantity_limit ?? 1 : product.quantity_limit);

export function cartLines(state, userId) {
  if (!state.carts.has(userId)) state.carts.set(userId, []);
  return state.carts.get(userId);
}

export function cartReply(state, userId, origin) {
  const items = cartLines(state, userId)
    .map((line) => pricedLine(state, line, origin))
    .filter(Boolean);
  const original = items.reduce((sum, i) => sum + i.original_unit_price_toman * i.quantity, 0);
  const itemsTotal = items.reduce((sum, i) => sum + i.line_total_toman, 0);
  const packing = items.length ? PACKING_TOMAN : 0;
  return {
    count: items.reduce((sum, i) => sum + i.quantity, 0),
    items,
    original_total_toman: original,
    discount_total_toman: original - itemsTotal,
    items_total_toman: itemsTotal,
    packing_total_toman: packing,
    payable_total_toman: itemsTotal + packing,
  };
}

export const findSendMethod = (id) => SEND_METHODS.find((m) => m.id === id) ?? null;

export function draftReply(draft) {
  return {
    id: draft.id,
    is_ordered: draft.isOrdered,
    payment_status: draft.paymentStatus,
    order_code: draft.orderCode,
    receiver: `${draft.form.fname} ${draft.form.lname}`.trim(),
    send_method: draft.sendMethod ? draft.sendMethod.name : 'هماهنگی با پشتیبانی',
    payable_total_toman: draft.payable,
  };
}

// A confirmed shop payment makes the draft an order and empties the cart; a refused one
// only marks the draft, which can then be paid again.
export function finishShopPayment(state, payment, success) {
  const draft = state.checkoutDrafts.get(payment.draftId);
  payment.status = success ? 'paid' : 'failed';
  if (!draft) return;
  if (!success) {
    if (!draft.isOrdered) draft.paymentStatus = 'failed';
    return;
  }
  payment.paid_at = new Date().toISOString();
  if (draft.isOrdered) return;
  const id = state.nextOrderId++;
  const order = {
    id,
    userId: draft.userId,
    order_code: `QV-${String(1400 + id)}`,
    status: 1,
    is_paid: true,
    created_at: new Date().toISOString(),
    draft,
  };
  state.shopOrders.set(id, order);
  draft.isOrdered = true;
  draft.paymentStatus = 'paid';
  draft.orderCode = order.order_code;
  draft.orderId = id;
  state.carts.set(draft.userId, []);
}

export function orderSummary(order) {
  const { draft } = order;
  return {
    id: order.id,
    order_code: order.order_code,
    status: order.status,
    status_label: ORDER_STATUS_LABELS[order.status] ?? '',
    item_names: draft.cart.items.map((i) => i.product.name),
    item_quantity: draft.cart.count,
    line_count: draft.cart.items.length,
    created_at: order.created_at,
    total_toman: draft.payable,
  };
}

export function orderDetail(order) {
  const { draft } = order;
  const { form, cart } = draft;
  return {
    id: order.id,
    order_code: order.order_code,
    created_at: order.created_at,
    is_paid: order.is_paid,
    status_label: ORDER_STATUS_LABELS[order.status] ?? '',
    receiver: `${form.fname} ${form.lname}`.trim(),
    phone: form.phone,
    send_method: draft.sendMethod ? draft.sendMethod.name : 'هماهنگی با پشتیبانی',
    country: form.country ?? '',
    province: form.province ?? '',
    city: form.city ?? '',
    address: form.address ?? '',
    postal_code: form.postal_code ?? '',
    tracking_code: order.tracking_code ?? '',
    items: cart.items.map((i) => ({
      id: i.id,
      product_name: i.product.name,
      variant_summary: i.variant?.summary ?? '',
      quantity: i.quantity,
      unit_price_toman: i.unit_price_toman,
      line_total_toman: i.line_total_toman,
    })),
    items_total_toman: cart.items_total_toman,
    discount_toman: cart.discount_total_toman,
    packing_total_toman: cart.packing_total_toman,
    send_total_toman: draft.sendMethod ? draft.sendMethod.price_toman : 0,
    total_toman: draft.payable,
  };
}
