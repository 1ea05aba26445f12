import { api } from '@/services/api';
import type { Cart, CartItemRequest } from '@/services/shopRecords';

export type { Cart, CartItem, CartItemRequest } from '@/services/shopRecords';

// Every cart operation answers with the whole cart; a reply that is not one is a failure.
function asCart(data: unknown): Cart {
  if (typeof data !== 'object' || data === null || Array.isArray(data)) throw new Error('CART_REPLY_INVALID');
  const reply = data as Partial<Cart>;
  const items = Array.isArray(reply.items)
    ? reply.items.filter((item) => typeof item === 'object' && item !== null && Number.isInteger(item.id))
    : [];
  const amount = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
  return {
    count: amount(reply.count),
    items,
    original_total_toman: amount(reply.original_total_toman),
    discount_total_toman: amount(reply.discount_total_toman),
    items_total_toman: amount(reply.items_total_toman),
    packing_total_toman: amount(reply.packing_total_toman),
    payable_total_toman: amount(reply.payable_total_toman),
  };
}

const line = (id: number) => `/cart/items/${encodeURIComponent(String(id))}/`;

export async function getCart(): Promise<Cart> {
  const { data } = await api.get('/cart/');
  return asCart(data);
}

export async function addCartItem(request: CartItemRequest): Promise<Cart> {
  const { data } = await api.post('/cart/items/', request);
  return asCart(data);
}

export async function updateCartItem(id: number, quantity: number): Promise<Cart> {
  const { data } = await api.patch(line(id), { quantity });
  return asCart(data);
}

export async function removeCartItem(id: number): Promise<Cart> {
  const { data } = await api.delete(line(id));
  return asCart(data);
}
