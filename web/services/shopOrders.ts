import { api } from '@/services/api';
import type { ShopOrder, ShopOrderSummary } from '@/services/shopRecords';
import { recordReply } from '@/services/replyShapes';
import { list, readOrder, readOrderSummary } from '@/services/shopReaders';

export type * from '@/services/shopRecords';

export async function getShopOrders(): Promise<ShopOrderSummary[]> {
  const data = recordReply(await api.get('/shop-orders/'));
  return list(Object.prototype.hasOwnProperty.call(data, 'results') ? data.results : undefined, readOrderSummary);
}

export async function getShopOrder(id: number): Promise<ShopOrder> {
  const order = readOrder(recordReply(await api.get(`/shop-orders/${encodeURIComponent(String(id))}/`)));
  if (!order) throw new Error('ORDER_REPLY_INVALID');
  return order;
}
