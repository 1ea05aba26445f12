import { readCart, readDraft, readProduct, readProductSummary } from './shopReaders';

const odd = JSON.parse('{"__proto__": {"polluted": true}, "constructor": "odd"}');

describe('shop readers', () => {
  it.each([
    ['no id', { name: 'x' }, null],
    ['a text id', { id: '5', name: 'x' }, null],
    [
      'odd fields become empty values',
      { ...odd, id: 5, name: 7, image: { url: 'a' }, category: { name: 3 }, brand: 'Bosch', price_toman: '10x', is_available: 'yes' },
      { id: 5, name: '7', image: null, category: { name: '3' }, brand: null, price_toman: 0, original_price_toman: 0, discount_percent: 0, is_available: false },
    ],
  ])('product summary: %s', (_name, input, expected) => {
    expect(readProductSummary(input)).toEqual(expected);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });

  it('keeps only usable gallery images, groups and options of a product', () => {
    const product = readProduct({
      id: 1,
      galleries: [null, { id: 2, image: 'https://x/a.svg' }, { id: 3, image: { url: 'b' } }, 'text'],
      variety_groups: [{ id: 4, name: 'رنگ', options: [null, { id: 0, value: 'zero' }, { id: 5, value: 'مشکی', color_code: 9 }] }, {}],
      category_breadcrumbs: 'none',
      description: { html: 'x' },
    });
    expect(product?.galleries).toEqual([{ id: 2, image: 'https://x/a.svg' }]);
    expect(product?.variety_groups).toEqual([
      { id: 4, name: 'رنگ', has_color: false, options: [{ id: 5, value: 'مشکی', color_code: '9' }] },
    ]);
    expect(product?.category_breadcrumbs).toEqual([]);
    expect(product?.description).toBe('');
  });

  it.each([
    ['not a record', [1, 2], null],
    ['items with nulls and junk', { count: 2, items: [null, { id: 'x' }, { id: 3, product: null, quantity: 0 }] }, 1],
  ])('cart: %s', (_name, input, items) => {
    const cart = readCart(input);
    if (items === null) expect(cart).toBeNull();
    else {
      expect(cart?.items).toHaveLength(items);
      expect(cart?.items[0]).toMatchObject({ id: 3, product: { id: 0, name: '' }, quantity: 1, variant: null });
    }
  });

  it('a draft without an order code holds null, and odd flags are false', () => {
    expect(readDraft({ id: 4, is_ordered: 'true', order_code: '', payable_total_toman: '5' })).toEqual({
      id: 4,
      is_ordered: false,
      payment_status: '',
      order_code: null,
      receiver: '',
      send_method: '',
      payable_total_toman: 0,
    });
  });
});
