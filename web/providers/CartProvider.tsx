import { createContext, useCallback, useContext, useEffect, useMemo, useReducer, useRef, type ReactNode } from 'react';

import { useAuth } from '@/providers/AuthProvider';
import { addCartItem, getCart, removeCartItem, updateCartItem } from '@/services/cart';
import type { Cart, CartItem, CartItemRequest } from '@/services/shopRecords';
import { cartReducer, INITIAL_CART_STATE, visibleCart } from './cartState';

export type { Cart, CartItem, CartItemRequest };

export type CartContextValue = {
  cart: Cart | null;
  loading: boolean;
  refresh: () => Promise<Cart | null>;
  addItem: (request: CartItemRequest) => Promise<Cart>;
  updateItem: (lineId: number, quantity: number) => Promise<Cart>;
  removeItem: (lineId: number) => Promise<Cart>;
};

const CartContext = createContext<CartContextValue | null>(null);

export function CartProvider({ children }: { children: ReactNode }) {
  const { user } = useAuth();
  const userId = user?.id;
  const [state, dispatch] = useReducer(cartReducer, INITIAL_CART_STATE);

  // Advanced during render, so the very render that sees a new user already hides the old cart.
  const generation = useRef(0);
  const seenUser = useRef<number | undefined | null>(null);
  if (seenUser.current !== (userId ?? undefined)) {
    seenUser.current = userId ?? undefined;
    generation.current += 1;
  }
  const currentUser = useRef(userId);
  currentUser.current = userId;

  const refresh = useCallback(async (): Promise<Cart | null> => {
    const started = generation.current;
    if (currentUser.current === undefined) {
      dispatch({ type: 'replied', generation: started, cart: null });
      return null;
    }
    dispatch({ type: 'loadStarted', generation: started });
    try {
      const cart = await getCart();
      dispatch({ type: 'replied', generation: started, cart });
      return started === generation.current ? cart : null;
    } finally {
      dispatch({ type: 'loadEnded', generation: started });
    }
  }, []);

  const apply = useCallback(async (operation: () => Promise<Cart>): Promise<Cart> => {
    const started = generation.current;
    const cart = await operation();
    dispatch({ type: 'replied', generation: started, cart });
    return cart;
  }, []);

  const addItem = useCallback((request: CartItemRequest) => apply(() => addCartItem(request)), [apply]);
  const updateItem = useCallback(
    (lineId: number, quantity: number) => apply(() => updateCartItem(lineId, quantity)),
    [apply],
  );
  const removeItem = useCallback((lineId: number) => apply(() => removeCartItem(lineId)), [apply]);

  useEffect(() => {
    dispatch({ type: 'reset', generation: generation.current });
    // The badge keeps what it had when the load fails; no message.
    if (userId !== undefined) refresh().catch(() => undefined);
  }, [userId, refresh]);

  const { cart, loading } = visibleCart(state, generation.current);
  const value = useMemo<CartContextValue>(
    () => ({ cart, loading, refresh, addItem, updateItem, removeItem }),
    [cart, loading, refresh, addItem, updateItem, removeItem],
  );
  return <CartContext.Provider value={value}>{children}</CartContext.Provider>;
}

export function useCart(): CartContextValue {
  const value = useContext(CartContext);
  if (!value) throw new Error('useCart must be used inside CartProvider');
  return value;
}
