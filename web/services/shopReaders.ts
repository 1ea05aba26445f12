// Defensive readers for the shop's replies: every field is checked for its type and read
// as an own property, so a missing, null or odd field becomes an empty value instead of
// reaching a screen. Whole records without a numeric id are dropped.
import type {
  Cart,
  CartItem,
  CheckoutDraft,
  CheckoutInfo,
  NamedRef,
  ShippingMethod,
  ShopCategory,
  ShopOrder,
  ShopOrderItem,
  ShopOrderSummary,
  ShopProduct,
  ShopProductSummary,
  VariantResolution,
  VarietyGroup,
} from './shopRecords';
import { isRecord, ownField } from './replyShapes';

export { isRecord };

export function text(record: unknown, key: string): string {
  const value = ownField(record, key);
  if (typeof value === 'string') return value;
  return typeof value === 'number' && Number.isFinite(value) ? String(value) : '';
}

export function amount(record: unknown, key: string): number {
  const value = ownField(record, key);
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

function optionalNumber(record: unknown, key: string): number | null {
  const value = ownField(record, key);
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

const flag = (record: unknown, key: string) => ownField(record, key) === true;

function wholeId(record: unknown): number | null {
  const value = ownField(record, 'id');
  return Number.isInteger(value) ? (value as number) : null;
}

export function list<T>(value: unknown, read: (item: unknown) => T | null): T[] {
  if (!Array.isArray(value)) return [];
  return value.map((item) => read(item)).filter((item): item is T => item !== null);
}

function named(value: unknown): NamedRef | null {
  const name = text(value, 'name');
  return name ? { name } : null;
}

export function readProductSummary(value: unknown): ShopProductSummary | null {
  const id = wholeId(value);
  if (id === null) return null;
  const image = ownField(value, 'image');
  return {
    id,
    name: text(value, 'name'),
    image: typeof image === 'string' ? image : null,
    category: named(ownField(value, 'category')),
    brand: named(ownField(value, 'brand')),
    price_toman: amount(value, 'price_toman'),
    original_price_toman: amount(value, 'original_price_toman'),
    discount_percent: amount(value, 'discount_percent'),
    is_available: flag(value, 'is_available'),
  };
}

export function readCategory(value: unknown): ShopCategory | null {
  const id = wholeId(value);
  if (id === null) return null;
  const parent = ownField(value, 'parent_id');
  return { id, name: text(value, 'name'), parent_id: Number.isInteger(parent) ? (parent as number) : null };
}

const idAndName = (value: unknown) => {
  const id = wholeId(value);
  return id === null ? null : { id, name: text(value, 'name') };
};

function readGroup(value: unknown): VarietyGroup | null {
  const id = wholeId(value);
  if (id === null) return null;
  return {
    id,
    name: text(value, 'name'),
    has_color: flag(value, 'has_color'),
    options: list(ownField(value, 'options'), (option) => {
      const optionId = wholeId(option);
      return optionId === null || optionId < 1
        ? null
        : { id: optionId, value: text(option, 'value'), color_code: text(option, 'color_code') };
    }),
  };
}

export function readProduct(value: unknown): ShopProduct | null {
  const id = wholeId(value);
  if (id === null) return null;
  return {
    id,
    name: text(value, 'name'),
    category: idAndName(ownField(value, 'category')),
    brand: named(ownField(value, 'brand')),
    tags: text(value, 'tags'),
    short_description: text(value, 'short_description'),
    description: text(value, 'description'),
    galleries: list(ownField(value, 'galleries'), (g) => {
      const galleryId = wholeId(g);
      const image = text(g, 'image');
      return galleryId === null || !image ? null : { id: galleryId, image };
    }),
    has_variants: flag(value, 'has_variants'),
    is_available: flag(value, 'is_available'),
    quantity_limit: amount(value, 'quantity_limit'),
    price_toman: amount(value, 'price_toman'),
    original_price_toman: optionalNumber(value, 'original_price_toman'),
    discount_percent: amount(value, 'discount_percent'),
    weight_grams: optionalNumber(value, 'weight_grams'),
    pdf_url: text(value, 'pdf_url'),
    video_url: text(value, 'video_url'),
    category_breadcrumbs: list(ownField(value, 'category_breadcrumbs'), idAndName),
    variety_groups: list(ownField(value, 'variety_groups'), readGroup),
  };
}

/**
 * A combination's resolution, or null when the reply lacks what the product page reads:
 * whether the combination can be had and, when it can, its price (null leaves the
 * product's own price).
 */
export function readResolution(value: unknown): VariantResolution | null {
  if (!isRecord(value)) return null;
  const available = ownField(value, 'available');
  if (typeof available !== 'boolean') return null;
  const price = ownField(value, 'price_toman');
  if (available && price !== null && optionalNumber(value, 'price_toman') === null) return null;
  const variant = ownField(value, 'variant_id');
  const gallery = ownField(value, 'gallery_id');
  return {
    available,
    variant_id: Number.isInteger(variant) ? (variant as number) : null,
    price_toman: optionalNumber(value, 'price_toman'),
    original_price_toman: optionalNumber(value, 'original_price_toman'),
    quantity_limit: optionalNumber(value, 'quantity_limit'),
    message: text(value, 'message'),
    gallery_id: Number.isInteger(gallery) ? (gallery as number) : null,
    gallery_url: text(value, 'gallery_url'),
  };
}

export function readCartItem(value: unknown): CartItem | null {
  const id = wholeId(value);
  if (id === null) return null;
  const product = ownField(value, 'product');
  const variant = ownField(value, 'variant');
  return {
    id,
    product: {
      id: wholeId(product) ?? 0,
      name: text(product, 'name'),
      image: text(product, 'image'),
      category: text(product, 'category'),
    },
    variant: isRecord(variant) ? { summary: text(variant, 'summary') } : null,
    quantity: Math.max(1, amount(value, 'quantity')),
    quantity_limit: amount(value, 'quantity_limit'),
    unit_price_toman: amount(value, 'unit_price_toman'),
    original_unit_price_toman: amount(value, 'original_unit_price_toman'),
    line_total_toman: amount(value, 'line_total_toman'),
  };
}

export function readCart(value: unknown): Cart | null {
  if (!isRecord(value)) return null;
  return {
    count: amount(value, 'count'),
    items: list(ownField(value, 'items'), readCartItem),
    original_total_toman: amount(value, 'original_total_toman'),
    discount_total_toman: amount(value, 'discount_total_toman'),
    items_total_toman: amount(value, 'items_total_toman'),
    packing_total_toman: amount(value, 'packing_total_toman'),
    payable_total_toman: amount(value, 'payable_total_toman'),
  };
}

function readMethod(value: unknown): ShippingMethod | null {
  const id = wholeId(value);
  return id === null ? null : { id, name: text(value, 'name'), price_toman: amount(value, 'price_toman') };
}

export function readCheckoutInfo(value: unknown): CheckoutInfo {
  const cart = ownField(value, 'cart');
  const defaults = ownField(value, 'defaults');
  return {
    defaults: isRecord(defaults) ? defaults : null,
    cart: {
      items: list(ownField(cart, 'items'), readCartItem),
      items_total_toman: amount(cart, 'items_total_toman'),
      packing_total_toman: amount(cart, 'packing_total_toman'),
      payable_total_toman: amount(cart, 'payable_total_toman'),
    },
    send_methods: list(ownField(value, 'send_methods'), readMethod),
  };
}

export function readDraft(value: unknown): CheckoutDraft | null {
  const id = wholeId(value);
  if (id === null) return null;
  const code = text(value, 'order_code');
  return {
    id,
    is_ordered: flag(value, 'is_ordered'),
    payment_status: text(value, 'payment_status'),
    order_code: code || null,
    receiver: text(value, 'receiver'),
    send_method: text(value, 'send_method'),
    payable_total_toman: amount(value, 'payable_total_toman'),
  };
}

export function readOrderSummary(value: unknown): ShopOrderSummary | null {
  const id = wholeId(value);
  if (id === null) return null;
  return {
    id,
    order_code: text(value, 'order_code'),
    status: amount(value, 'status'),
    status_label: text(value, 'status_label'),
    item_names: list(ownField(value, 'item_names'), (name) => (typeof name === 'string' ? name : null)),
    item_quantity: amount(value, 'item_quantity'),
    line_count: amount(value, 'line_count'),
    created_at: text(value, 'created_at'),
    total_toman: amount(value, 'total_toman'),
  };
}

function readOrderItem(value: unknown): ShopOrderItem | null {
  const id = wholeId(value);
  if (id === null) return null;
  return {
    id,
    product_name: text(value, 'product_name'),
    variant_summary: text(value, 'variant_summary'),
    quantity: amount(value, 'quantity'),
    unit_price_toman: amount(value, 'unit_price_toman'),
    line_total_toman: amount(value, 'line_total_toman'),
  };
}

export function readOrder(value: unknown): ShopOrder | null {
  const id = wholeId(value);
  if (id === null) return null;
  return {
    id,
    order_code: text(value, 'order_code'),
    created_at: text(value, 'created_at'),
    is_paid: flag(value, 'is_paid'),
    status_label: text(value, 'status_label'),
    receiver: text(value, 'receiver'),
    phone: text(value, 'phone'),
    send_method: text(value, 'send_method'),
    country: text(value, 'country'),
    province: text(value, 'province'),
    city: text(value, 'city'),
    address: text(value, 'address'),
    postal_code: text(value, 'postal_code'),
    tracking_code: text(value, 'tracking_code'),
    items: list(ownField(value, 'items'), readOrderItem),
    items_total_toman: amount(value, 'items_total_toman'),
    discount_toman: amount(value, 'discount_toman'),
    packing_total_toman: amount(value, 'packing_total_toman'),
    send_total_toman: amount(value, 'send_total_toman'),
    total_toman: amount(value, 'total_toman'),
  };
}
