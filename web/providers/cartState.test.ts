import type { Cart } from '@/services/shopRecords';
import { cartReducer, INITIAL_CART_STATE, visibleCart, type CartAction } from './cartState';

const cart = (count: number): Cart => ({
  count,
  items: [],
  original_total_toman: 0,
  discount_total_toman: 0,
  items_total_toman: 0,
  packing_total_toman: 0,
  payable_total_toman: 0,
});

// Each case: the generation the provider is in, the actions in order, and what it then shows.
describe('cart generation', () => {
  it.each<[string, number, CartAction[], { count: number | null; loading: boolean }]>([
    ['a reply of the current user shows', 1, [{ type: 'reset', generation: 1 }, { type: 'loadStarted', generation: 1 }, { type: 'replied', generation: 1, cart: cart(3) }], { count: 3, loading: true }],
    [
      'a reply started before a sign-out is dropped',
      2,
      [{ type: 'reset', generation: 1 }, { type: 'loadStarted', generation: 1 }, { type: 'reset', generation: 2 }, { type: 'replied', generation: 1, cart: cart(3) }, { type: 'loadEnded', generation: 1 }],
      { count: null, loading: false },
    ],
    [
      'the old user’s late reply does not replace the new user’s cart',
      2,
      [{ type: 'reset', generation: 1 }, { type: 'reset', generation: 2 }, { type: 'replied', generation: 2, cart: cart(0) }, { type: 'replied', generation: 1, cart: cart(5) }],
      { count: 0, loading: false },
    ],
    [
      'overlapping loads keep the spinner until the last ends',
      1,
      [{ type: 'reset', generation: 1 }, { type: 'loadStarted', generation: 1 }, { type: 'loadStarted', generation: 1 }, { type: 'loadEnded', generation: 1 }],
      { count: null, loading: true },
    ],
    [
      'the provider moved on before its reset ran: nothing of the old user shows',
      2,
      [{ type: 'reset', generation: 1 }, { type: 'replied', generation: 1, cart: cart(4) }],
      { count: null, loading: false },
    ],
  ])('%s', (_name, current, actions, expected) => {
    const state = actions.reduce(cartReducer, INITIAL_CART_STATE);
    const shown = visibleCart(state, current);
    expect({ count: shown.cart?.count ?? null, loading: shown.loading }).toEqual(expected);
  });
});
