import { api } from '@/services/api';
import type { ShopOrder, ShopOrderSummary } from '@/services/shopRecords';
import { isRecord, list, readOrder, readOrderSummary } from '@/services/shopReaders';

export type * from '@/services/shopRecords';

export async function getShopOrders(): Promise<ShopOrderSummary[]> {
  const { data } = await api.get('/shop-orders/');
  return list(isRecord(data) && Object.prototype.hasOwnProperty.call(data, 'results') ? data.results : undefined, readOrderSummary);
}

export async function getShopOrder(id: number): Promise<ShopOrder> {
  const { data } = await api.get(`/shop-orders/${encodeURIComponent(String(id))}/`);
  const order = readOrder(data);
  if (!order) throw new Error('ORDER_REPLY_INVALID');
  return order;
}
