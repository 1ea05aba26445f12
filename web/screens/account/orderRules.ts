import type { ShopOrder } from '@/services/shopRecords';

export const ORDER_TEXT = {
  invalidId: 'شناسه سفارش معتبر نیست.',
  listFailed: 'دریافت سفارشها انجام نشد.',
  detailFailed: 'دریافت جزئیات سفارش انجام نشد.',
  invoiceTitle: 'دریافت فاکتور',
  invoiceFailed: 'باز کردن فاکتور انجام نشد.',
} as const;

export function orderAddressLine(order: Pick<ShopOrder, 'country' | 'province' | 'city' | 'address'>): string {
  return [order.country, order.province, order.city, order.address]
    .filter((part): part is string => typeof part === 'string' && part.length > 0)
    .join('، ');
}

export type Tone = 'primary' | 'danger' | 'neutral' | 'muted';

export function orderStatusTone(status: unknown): Tone {
  if (status === 1 || status === 2) return 'primary';
  if (status === 3) return 'danger';
  return 'neutral';
}

export function paymentStatusTone(status: unknown): Tone {
  if (status === 'paid' || status === 'completed') return 'primary';
  if (status === 'pending') return 'muted';
  return 'danger';
}
