import {
  canSubmitCheckout,
  checkoutTotal,
  EMPTY_CHECKOUT_FORM,
  formWithDefaults,
  isFailedReturn,
} from './checkoutRules';

const filled = {
  ...EMPTY_CHECKOUT_FORM,
  fname: 'سارا',
  lname: 'محمدی',
  phone: '0912',
  province: 'تهران',
  city: 'تهران',
  address: 'آزادی',
  postal_code: '1234567890',
};

describe('checkout enable rule', () => {
  it.each([
    ['all filled', {}, true],
    ['postal code of 9 characters', { postal_code: '123456789' }, false],
    ['postal code of any 10 characters', { postal_code: 'abcdefghij' }, true],
    ['an empty required field', { city: '' }, false],
    ['a field of spaces counts as filled', { address: '   ' }, true],
    ['country and description may be empty', { country: '', description: '' }, true],
    ['no shipping method chosen', { send_id: null }, true],
  ])('%s', (_name, change, expected) => {
    expect(canSubmitCheckout({ ...filled, ...change })).toBe(expected);
  });

  it.each([
    ['null texts count as empty', { fname: 'سارا', lname: null, postal_code: null, province: 'تهران' }, { fname: 'سارا', lname: '', postal_code: '', province: 'تهران' }],
    ['absent keys keep the initial value', {}, { country: 'ایران', send_id: null }],
    ['a numeric postal code becomes text', { postal_code: 1234567890 }, { postal_code: '1234567890' }],
    ['a shipping id that is not a whole number is none', { send_id: 'x' }, { send_id: null }],
    ['further keys are kept', { company: 'کوروان' }, { company: 'کوروان' }],
  ])('defaults: %s', (_name, defaults, expected) => {
    const form = formWithDefaults(EMPTY_CHECKOUT_FORM, defaults);
    expect(form).toMatchObject(expected);
    expect(() => canSubmitCheckout(form)).not.toThrow();
  });

  it('ignores defaults that are not a record and keys that would reach the prototype', () => {
    expect(formWithDefaults(EMPTY_CHECKOUT_FORM, null)).toEqual(EMPTY_CHECKOUT_FORM);
    const form = formWithDefaults(EMPTY_CHECKOUT_FORM, JSON.parse('{"__proto__": {"polluted": true}}'));
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect(Object.getPrototypeOf(form)).toBe(Object.prototype);
  });
});

describe('checkout total and route values', () => {
  const info = {
    cart: { payable_total_toman: 1000 },
    send_methods: [
      { id: 1, name: 'post', price_toman: 85 },
      { id: 2, name: 'courier', price_toman: 150 },
    ],
  };
  it.each([
    [null, 1000],
    [2, 1150],
    [9, 1000],
  ])('shipping %p -> %p', (sendId, expected) => {
    expect(checkoutTotal(info, sendId)).toBe(expected);
  });

  it.each([['success', false], ['failed', true], ['cancelled', true], ['', false], [undefined, false]])('return %p failed: %p', (status, expected) => {
    expect(isFailedReturn(status)).toBe(expected);
  });
});
