import type { ShopProduct, VariantResolution } from '@/services/shopRecords';
import {
  canOrder,
  cartRequest,
  chooseOption,
  INITIAL_VARIANT_STATE,
  productIdFromRoute,
  productLoaded,
  quantityLimit,
  resolutionArrived,
  resolutionFailed,
  shownPrices,
  startLoad,
  TEXT,
  type VariantState,
} from './productRules';

const cable: ShopProduct = {
  id: 7,
  name: 'cable',
  has_variants: true,
  is_available: true,
  price_toman: 100,
  original_price_toman: 120,
  quantity_limit: 9,
  galleries: [{ id: 1, image: 'https://cdn/1.svg' }],
  variety_groups: [
    { id: 10, name: 'length', options: [{ id: 11, value: '1' }, { id: 12, value: '2' }] },
    { id: 20, name: 'colour', options: [{ id: 21, value: 'black' }] },
  ],
};
const plain: ShopProduct = { id: 8, name: 'plain', has_variants: false, is_available: true, quantity_limit: 3, price_toman: 50 };

const resolution = (fields: Partial<VariantResolution>): VariantResolution => ({
  available: true,
  variant_id: 500,
  price_toman: 150,
  original_price_toman: null,
  quantity_limit: 4,
  message: '',
  gallery_id: null,
  gallery_url: '',
  ...fields,
});

type Step =
  | ['choose', number, number]
  | ['reply', 'first' | 'second', Partial<VariantResolution>]
  | ['fail', 'first' | 'second']
  | ['reload'];

// Runs choices and replies in order; a reply names which of the requests sent so far it answers.
function run(steps: Step[]): { state: VariantState; sent: number[][] } {
  let state = productLoaded(startLoad(INITIAL_VARIANT_STATE), cable);
  const tickets: number[] = [];
  const sent: number[][] = [];
  for (const step of steps) {
    if (step[0] === 'choose') {
      const next = chooseOption(state, cable, step[1], step[2]);
      state = next.state;
      if (next.request) {
        tickets.push(next.request.ticket);
        sent.push(next.request.details);
      }
    } else if (step[0] === 'reply') {
      state = resolutionArrived(state, cable, tickets[step[1] === 'first' ? 0 : 1], resolution(step[2]));
    } else if (step[0] === 'fail') {
      state = resolutionFailed(state, tickets[step[1] === 'first' ? 0 : 1], TEXT.resolveFailed);
    } else {
      state = productLoaded(startLoad(state), cable);
    }
  }
  return { state, sent };
}

describe('variant resolution state', () => {
  it.each<[string, Step[], { availability: string; message: string; sent: number[][]; variant: number | null }]>([
    ['one of two groups chosen asks nothing', [['choose', 20, 21]], { availability: 'waiting', message: TEXT.chooseAll, sent: [], variant: null }],
    [
      'both chosen sends ids in group order',
      [['choose', 20, 21], ['choose', 10, 12], ['reply', 'first', {}]],
      { availability: 'available', message: 'حداکثر ۴ عدد در هر سفارش', sent: [[12, 21]], variant: 500 },
    ],
    [
      'a late reply to an earlier choice is dropped',
      [['choose', 20, 21], ['choose', 10, 11], ['choose', 10, 12], ['reply', 'second', { variant_id: 2 }], ['reply', 'first', { variant_id: 1 }]],
      { availability: 'available', message: 'حداکثر ۴ عدد در هر سفارش', sent: [[11, 21], [12, 21]], variant: 2 },
    ],
    [
      'an earlier failure after the newest reply changes nothing',
      [['choose', 20, 21], ['choose', 10, 11], ['choose', 10, 12], ['reply', 'second', {}], ['fail', 'first']],
      { availability: 'available', message: 'حداکثر ۴ عدد در هر سفارش', sent: [[11, 21], [12, 21]], variant: 500 },
    ],
    [
      'an unavailable combination shows the reply message',
      [['choose', 10, 11], ['choose', 20, 21], ['reply', 'first', { available: false, variant_id: null, message: 'نیست' }]],
      { availability: 'unavailable', message: 'نیست', sent: [[11, 21]], variant: null },
    ],
    [
      'a null limit allows one unit',
      [['choose', 10, 11], ['choose', 20, 21], ['reply', 'first', { quantity_limit: null }]],
      { availability: 'available', message: 'حداکثر ۱ عدد در هر سفارش', sent: [[11, 21]], variant: 500 },
    ],
    [
      'a reload forgets the choice, and the old reply is dropped',
      [['choose', 10, 11], ['choose', 20, 21], ['reload'], ['reply', 'first', {}]],
      { availability: 'waiting', message: TEXT.chooseVariant, sent: [[11, 21]], variant: null },
    ],
  ])('%s', (_name, steps, expected) => {
    const { state, sent } = run(steps);
    expect(state.availability.state).toBe(expected.availability);
    expect(state.availability.message).toBe(expected.message);
    expect(sent).toEqual(expected.sent);
    expect(state.resolution?.variant_id ?? null).toBe(expected.variant);
  });

  it('a reload clears the chosen options so nothing of the previous product is sent', () => {
    const { state } = run([['choose', 10, 11], ['choose', 20, 21], ['reply', 'first', {}], ['reload']]);
    expect(state.chosen).toEqual({});
    expect(cartRequest(cable, state)).toEqual({ product_id: 7, detail_ids: [], quantity: 1 });
  });

  it('shows the combination picture, else the first gallery image', () => {
    const withPicture = run([['choose', 10, 11], ['choose', 20, 21], ['reply', 'first', { gallery_url: 'https://cdn/x.svg' }]]);
    expect(withPicture.state.image).toEqual({ id: -1, image: 'https://cdn/x.svg' });
    const without = run([['choose', 10, 11], ['choose', 20, 21], ['reply', 'first', { gallery_url: '' }]]);
    expect(without.state.image).toEqual({ id: 1, image: 'https://cdn/1.svg' });
  });
});

describe('ordering rules', () => {
  it.each<[string, ShopProduct, VariantResolution | null, { order: boolean; limit: number; price: number; original: number; from: boolean }]>([
    ['variants, nothing resolved', cable, null, { order: false, limit: 1, price: 100, original: 120, from: true }],
    ['variants, resolved', cable, resolution({}), { order: true, limit: 4, price: 150, original: 150, from: false }],
    ['variants, available without variant id', cable, resolution({ variant_id: null }), { order: false, limit: 4, price: 150, original: 150, from: false }],
    ['variants, unavailable', cable, resolution({ available: false }), { order: false, limit: 4, price: 100, original: 120, from: true }],
    ['plain, available', plain, null, { order: true, limit: 3, price: 50, original: 50, from: false }],
    ['plain, not available', { ...plain, is_available: false }, null, { order: false, limit: 3, price: 50, original: 50, from: false }],
  ])('%s', (_name, product, held, expected) => {
    const prices = shownPrices(product, held);
    expect({ order: canOrder(product, held), limit: quantityLimit(product, held), price: prices.price, original: prices.original, from: prices.from }).toEqual(expected);
  });

  it('a product without variants goes to the cart without a variant id and with no details', () => {
    expect(cartRequest(plain, productLoaded(INITIAL_VARIANT_STATE, plain))).toEqual({ product_id: 8, detail_ids: [], quantity: 1 });
  });

  it.each([['12', 12], ['0', null], ['-1', null], ['1.5', null], ['x', null], [undefined, null]])('route id %p -> %p', (value, expected) => {
    expect(productIdFromRoute(value)).toBe(expected);
  });
});
