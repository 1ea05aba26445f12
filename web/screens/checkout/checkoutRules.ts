import type { CheckoutForm, CheckoutInfo, ShippingMethod } from '@/services/shopRecords';

export const EMPTY_CHECKOUT_FORM: CheckoutForm = {
  fname: '',
  lname: '',
  phone: '',
  country: 'ایران',
  province: '',
  city: '',
  address: '',
  postal_code: '',
  send_id: null,
  description: '',
};

export const CHECKOUT_TEXT = {
  loadFailed: 'دریافت اطلاعات تسویه حساب انجام نشد.',
  draftFailed: 'دریافت نتیجه پرداخت انجام نشد.',
  submitFailed: 'ثبت اطلاعات سفارش انجام نشد.',
  paymentFailedToStart: 'شروع پرداخت سفارش انجام نشد.',
  paymentFailed: 'پرداخت ناموفق بود. میتوانید دوباره تلاش کنید.',
} as const;

const TEXT_FIELDS = ['fname', 'lname', 'phone', 'country', 'province', 'city', 'address', 'postal_code', 'description'] as const;
const REQUIRED_FIELDS = ['fname', 'lname', 'phone', 'province', 'city', 'address'] as const;
export const POSTAL_CODE_LENGTH = 10;

/**
 * The form with the backend's defaults laid over it. A text field the backend leaves null
 * (or sends as another type) counts as empty; further keys are kept and sent back.
 */
export function formWithDefaults(form: CheckoutForm, defaults: unknown): CheckoutForm {
  if (typeof defaults !== 'object' || defaults === null || Array.isArray(defaults)) return form;
  const next: CheckoutForm = { ...form };
  for (const [key, value] of Object.entries(defaults)) {
    if (key === '__proto__' || key === 'constructor' || key === 'prototype') continue;
    if ((TEXT_FIELDS as readonly string[]).includes(key)) {
      next[key] = typeof value === 'string' ? value : value === null || value === undefined ? '' : String(value);
    } else if (key === 'send_id') {
      next.send_id = Number.isInteger(value) ? (value as number) : null;
    } else {
      next[key] = value;
    }
  }
  return next;
}

const filled = (value: unknown) => typeof value === 'string' && value.length > 0;

/** Submit is enabled once the six required fields hold text and the postal code has 10 characters. */
export function canSubmitCheckout(form: CheckoutForm): boolean {
  return REQUIRED_FIELDS.every((key) => filled(form[key])) && typeof form.postal_code === 'string' &&
    form.postal_code.length >= POSTAL_CODE_LENGTH;
}

export function chosenMethod(methods: readonly ShippingMethod[] | null | undefined, sendId: number | null): ShippingMethod | null {
  if (sendId === null || !Array.isArray(methods)) return null;
  return methods.find((m) => m && m.id === sendId) ?? null;
}

/** The amount shown before submitting: the cart's payable amount plus the chosen method's price. */
export function checkoutTotal(info: CheckoutInfo | null, sendId: number | null): number {
  const payable = Number(info?.cart?.payable_total_toman) || 0;
  const method = chosenMethod(info?.send_methods, sendId);
  return payable + (method ? Number(method.price_toman) || 0 : 0);
}

export const isFailedReturn = (paymentStatus: string | undefined) => Boolean(paymentStatus) && paymentStatus !== 'success';
