import { api } from '@/services/api';
import type { Cart, CartItemRequest } from '@/services/shopRecords';
import { recordReply, type Reply } from '@/services/replyShapes';
import { readCart } from '@/services/shopReaders';

export type { Cart, CartItem, CartItemRequest } from '@/services/shopRecords';

// Every cart operation answers with the whole cart; a reply that is not one is a failure.
function asCart(reply: Reply): Cart {
  const cart = readCart(recordReply(reply));
  if (!cart) throw new Error('CART_REPLY_INVALID');
  return cart;
}

const line = (id: number) => `/cart/items/${encodeURIComponent(String(id))}/`;

export async function getCart(): Promise<Cart> {
  return asCart(await api.get('/cart/'));
}

export async function addCartItem(request: CartItemRequest): Promise<Cart> {
  return asCart(await api.post('/cart/items/', request));
}

export async function updateCartItem(id: number, quantity: number): Promise<Cart> {
  return asCart(await api.patch(line(id), { quantity }));
}

export async function removeCartItem(id: number): Promise<Cart> {
  return asCart(await api.delete(line(id)));
}
