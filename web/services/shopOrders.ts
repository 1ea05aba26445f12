import { api } from '@/services/api';
import type { ShopOrder, ShopOrderSummary } from '@/services/shopRecords';
import { jsonBody, ownField, recordReply } from '@/services/replyShapes';
import { list, readOrder, readOrderSummary } from '@/services/shopReaders';

export type * from '@/services/shopRecords';

// The orders stand in `results`; any JSON reply without them (a bare list, null, an empty
// 204) has none to show. Only a body that is not JSON fails.
export async function getShopOrders(): Promise<ShopOrderSummary[]> {
  return list(ownField(jsonBody(await api.get('/shop-orders/')), 'results'), readOrderSummary);
}

export async function getShopOrder(id: number): Promise<ShopOrder> {
  const order = readOrder(recordReply(await api.get(`/shop-orders/${encodeURIComponent(String(id))}/`)));
  if (!order) throw new Error('ORDER_REPLY_INVALID');
  return order;
}
