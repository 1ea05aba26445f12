import { api } from '@/services/api';
import type { Cart, CartItemRequest } from '@/services/shopRecords';
import { ownField, recordReply, unexpectedReply, type Reply } from '@/services/replyShapes';
import { readCart } from '@/services/shopReaders';

export type { Cart, CartItem, CartItemRequest } from '@/services/shopRecords';

// Every cart operation answers with the whole cart; a reply that is not one (no item list)
// is a failure, so the cart shown is never replaced by an empty one the server did not send.
function asCart(reply: Reply): Cart {
  const body = recordReply(reply);
  const cart = Array.isArray(ownField(body, 'items')) ? readCart(body) : null;
  if (!cart) throw unexpectedReply(reply);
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
