import type { Cart } from '@/services/shopRecords';

// The cart of one signed-in user. Each change of user starts a new generation, and every
// action carries the generation it was started in: a reply that belongs to an earlier user
// is dropped, so the previous user's cart and badge never show after a sign-out or switch.
export type CartState = { generation: number; cart: Cart | null; pendingLoads: number };

export type CartAction =
  | { type: 'reset'; generation: number }
  | { type: 'loadStarted'; generation: number }
  | { type: 'loadEnded'; generation: number }
  | { type: 'replied'; generation: number; cart: Cart | null };

export const INITIAL_CART_STATE: CartState = { generation: 0, cart: null, pendingLoads: 0 };

export function cartReducer(state: CartState, action: CartAction): CartState {
  if (action.type === 'reset') return { generation: action.generation, cart: null, pendingLoads: 0 };
  if (action.generation !== state.generation) return state;
  switch (action.type) {
    case 'loadStarted':
      return { ...state, pendingLoads: state.pendingLoads + 1 };
    case 'loadEnded':
      return { ...state, pendingLoads: Math.max(0, state.pendingLoads - 1) };
    case 'replied':
      return { ...state, cart: action.cart };
  }
}

/** What the provider shows: nothing of a generation other than the current one. */
export function visibleCart(state: CartState, currentGeneration: number): { cart: Cart | null; loading: boolean } {
  if (state.generation !== currentGeneration) return { cart: null, loading: false };
  return { cart: state.cart, loading: state.pendingLoads > 0 };
}
