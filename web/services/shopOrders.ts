import { api } from '@/services/api';
import type { ShopOrder, ShopOrderSummary } from '@/services/shopRecords';

export type * from '@/services/shopRecords';

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

export async function getShopOrders(): Promise<ShopOrderSummary[]> {
  const { data } = await api.get('/shop-orders/');
  const results = isRecord(data) ? data.results : undefined;
  return Array.isArray(results) ? (results.filter((o) => isRecord(o) && Number.isInteger(o.id)) as ShopOrderSummary[]) : [];
}

export async function getShopOrder(id: number): Promise<ShopOrder> {
  const { data } = await api.get(`/shop-orders/${encodeURIComponent(String(id))}/`);
  if (!isRecord(data) || !Number.isInteger(data.id)) throw new Error('ORDER_REPLY_INVALID');
  return data as unknown as ShopOrder;
}
