import { api } from '@/services/api';
import type { Cart, CartItemRequest } from '@/services/shopRecords';
import { readCart } from '@/services/shopReaders';

export type { Cart, CartItem, CartItemRequest } from '@/services/shopRecords';

// Every cart operation answers with the whole cart; a reply that is not one is a failure.
function asCart(data: unknown): Cart {
  const cart = readCart(data);
  if (!cart) throw new Error('CART_REPLY_INVALID');
  return cart;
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
