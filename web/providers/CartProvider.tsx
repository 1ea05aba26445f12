// Minimal cart holder: the final interface, without the backend calls yet.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import { useAuth } from '@/providers/AuthProvider';

export type CartItem = {
  id: number;
  product: { id: number; name: string; image: string; category: string };
  variant: { summary: string } | null;
  quantity: number;
  quantity_limit: number;
  unit_price_toman: number;
  original_unit_price_toman: number;
  line_total_toman: number;
};

export type Cart = {
  count: number;
  items: CartItem[];
  original_total_toman: number;
  discount_total_toman: number;
  items_total_toman: number;
  packing_total_toman: number;
  payable_total_toman: number;
};

export type CartItemRequest = {
  product_id: number;
  variant_id?: number;
  detail_ids: number[];
  quantity: number;
};

export type CartContextValue = {
  cart: Cart | null;
  loading: boolean;
  refresh: () => Promise<Cart | null>;
  addItem: (request: CartItemRequest) => Promise<Cart>;
  updateItem: (lineId: number, quantity: number) => Promise<Cart>;
  removeItem: (lineId: number) => Promise<Cart>;
};

const CartContext = createContext<CartContextValue | null>(null);

const unavailable = async (): Promise<Cart> => {
  throw new Error('The cart is not available yet');
};

export function CartProvider({ children }: { children: ReactNode }) {
  const { user } = useAuth();
  const [cart, setCart] = useState<Cart | null>(null);
  const userId = user?.id;

  useEffect(() => {
    if (userId === undefined) setCart(null);
  }, [userId]);

  const refresh = useCallback(async () => null, []);

  const value = useMemo<CartContextValue>(
    () => ({ cart, loading: false, refresh, addItem: unavailable, updateItem: unavailable, removeItem: unavailable }),
    [cart, refresh],
  );
  return <CartContext.Provider value={value}>{children}</CartContext.Provider>;
}

export function useCart(): CartContextValue {
  const value = useContext(CartContext);
  if (!value) throw new Error('useCart must be used inside CartProvider');
  return value;
}
