import { formatPersianNumber } from '@/format';
import type { ProductGalleryImage, ShopProduct, VariantResolution } from '@/services/shopRecords';

export type AvailabilityState = 'waiting' | 'loading' | 'available' | 'unavailable';
export type Availability = { state: AvailabilityState; message: string };
export type SelectedImage = { id: number; image: string } | null;

export const TEXT = {
  chooseVariant: 'قیمت و موجودی پس از انتخاب کامل تنوع نمایش داده میشود.',
  chooseAll: 'برای مشاهده قیمت و موجودی، همه گزینهها را انتخاب کنید.',
  checking: 'در حال بررسی ترکیب انتخابی…',
  unavailable: 'برای اطلاع از زمان موجودی با پشتیبانی در ارتباط باشید.',
  resolveFailed: 'بررسی ترکیب انتخابی انجام نشد.',
  loadFailed: 'دریافت اطلاعات محصول انجام نشد.',
  addFailed: 'افزودن محصول به سبد خرید انجام نشد.',
  invalidId: 'شناسه محصول معتبر نیست.',
} as const;

export const limitMessage = (limit: number) => `حداکثر ${formatPersianNumber(limit)} عدد در هر سفارش`;

/** A product id from the route: a whole number above 0, else null. */
export function productIdFromRoute(value: string | undefined): number | null {
  if (typeof value !== 'string' || !/^\d{1,15}$/.test(value)) return null;
  const id = Number(value);
  return id > 0 ? id : null;
}

export type VariantState = {
  chosen: Record<number, number>;
  resolution: VariantResolution | null;
  availability: Availability;
  image: SelectedImage;
  quantity: number;
  addError: string;
  // Advanced by every load and every complete choice: only the newest reply applies.
  counter: number;
};

export const INITIAL_VARIANT_STATE: VariantState = {
  chosen: {},
  resolution: null,
  availability: { state: 'waiting', message: '' },
  image: null,
  quantity: 1,
  addError: '',
  counter: 0,
};

const groupsOf = (product: ShopProduct) => (Array.isArray(product.variety_groups) ? product.variety_groups : []);
const galleryOf = (product: ShopProduct): ProductGalleryImage[] =>
  Array.isArray(product.galleries) ? product.galleries.filter((g) => g && typeof g.image === 'string') : [];
export const firstImage = (product: ShopProduct): SelectedImage => {
  const first = galleryOf(product)[0];
  return first ? { id: first.id, image: first.image } : null;
};

/** A new load (another id or a retry) forgets every choice of the product before. */
export function startLoad(state: VariantState): VariantState {
  return { ...INITIAL_VARIANT_STATE, counter: state.counter + 1 };
}

export function productLoaded(state: VariantState, product: ShopProduct): VariantState {
  let availability: Availability;
  if (product.has_variants) availability = { state: 'waiting', message: TEXT.chooseVariant };
  else if (product.is_available) availability = { state: 'available', message: limitMessage(Number(product.quantity_limit) || 0) };
  else availability = { state: 'unavailable', message: TEXT.unavailable };
  return { ...INITIAL_VARIANT_STATE, counter: state.counter, availability, image: firstImage(product) };
}

/** Chosen option ids in the order of the groups, skipping groups without a choice. */
export function chosenDetailIds(product: ShopProduct, chosen: Record<number, number>): number[] {
  return groupsOf(product)
    .map((group) => (Object.prototype.hasOwnProperty.call(chosen, group.id) ? chosen[group.id] : undefined))
    .filter((id): id is number => id !== undefined);
}

export type ResolveRequest = { ticket: number; details: number[] } | null;

export function chooseOption(
  state: VariantState,
  product: ShopProduct,
  groupId: number,
  optionId: number,
): { state: VariantState; request: ResolveRequest } {
  const chosen = { ...state.chosen, [groupId]: optionId };
  const base = { ...state, chosen, resolution: null, quantity: 1, addError: '' };
  const details = chosenDetailIds(product, chosen);
  if (details.length < groupsOf(product).length) {
    return {
      state: { ...base, availability: { state: 'waiting', message: TEXT.chooseAll }, image: firstImage(product) },
      request: null,
    };
  }
  const ticket = state.counter + 1;
  return {
    state: { ...base, counter: ticket, availability: { state: 'loading', message: TEXT.checking } },
    request: { ticket, details },
  };
}

export function resolutionArrived(
  state: VariantState,
  product: ShopProduct,
  ticket: number,
  resolution: VariantResolution,
): VariantState {
  if (ticket !== state.counter) return state;
  const availability: Availability = resolution.available
    ? { state: 'available', message: limitMessage(resolution.quantity_limit ?? 1) }
    : { state: 'unavailable', message: typeof resolution.message === 'string' ? resolution.message : '' };
  const image: SelectedImage =
    typeof resolution.gallery_url === 'string' && resolution.gallery_url
      ? { id: resolution.gallery_id ?? -1, image: resolution.gallery_url }
      : firstImage(product);
  return { ...state, resolution, availability, image };
}

export function resolutionFailed(state: VariantState, ticket: number, message: string): VariantState {
  if (ticket !== state.counter) return state;
  return { ...state, availability: { state: 'unavailable', message } };
}

const heldAvailable = (resolution: VariantResolution | null) => Boolean(resolution && resolution.available);

export function canOrder(product: ShopProduct, resolution: VariantResolution | null): boolean {
  if (product.has_variants) return heldAvailable(resolution) && typeof resolution?.variant_id === 'number';
  return Boolean(product.is_available);
}

export function quantityLimit(product: ShopProduct, resolution: VariantResolution | null): number {
  if (product.has_variants) return resolution?.quantity_limit ?? 1;
  return Number(product.quantity_limit) || 0;
}

export type ShownPrices = { main: string; price: number; original: number; struck: boolean; from: boolean };

export function shownPrices(product: ShopProduct, resolution: VariantResolution | null): Omit<ShownPrices, 'main'> {
  const productPrice = product.price_toman ?? 0;
  let price: number;
  let original: number;
  if (resolution && resolution.available) {
    price = resolution.price_toman ?? productPrice;
    original = resolution.original_price_toman ?? price;
  } else {
    price = productPrice;
    original = product.original_price_toman ?? price;
  }
  const from = Boolean(product.has_variants) && !heldAvailable(resolution);
  return { price, original, struck: original > price, from };
}

export function cartRequest(product: ShopProduct, state: VariantState) {
  const request: { product_id: number; variant_id?: number; detail_ids: number[]; quantity: number } = {
    product_id: product.id,
    detail_ids: product.has_variants ? chosenDetailIds(product, state.chosen) : [],
    quantity: state.quantity,
  };
  if (state.resolution && typeof state.resolution.variant_id === 'number') request.variant_id = state.resolution.variant_id;
  return request;
}
