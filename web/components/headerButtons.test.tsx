import { hidesStandaloneToggle } from './ThemeToggle';
import { cartButtonLabel } from './CartButton';
import { countBadgeText } from './countBadge';

describe('hidesStandaloneToggle', () => {
  it.each([
    [['(tabs)'], true],
    [['course', '[id]'], true],
    [['blog', '[id]'], true],
    [['info', '[page]'], true],
    [['account', 'orders'], true],
    [['session', '[id]'], true],
    [['(tabs)', 'courses'], false],
    [['(foreign)'], false],
    [['(foreign)', 'courses'], false],
    [['cart'], false],
    [[], false],
  ])('%j -> %p', (segments, hidden) => {
    expect(hidesStandaloneToggle(segments)).toBe(hidden);
  });
});

describe('header button badges', () => {
  // The badge shows the count in Persian digits up to 99; the cart's name says the whole count
  // in ASCII digits, and the bell's name never changes.
  it.each([
    [0, null, 'سبد خرید'],
    [7, '۷', 'سبد خرید، 7 کالا'],
    [99, '۹۹', 'سبد خرید، 99 کالا'],
    [100, '۹۹+', 'سبد خرید، 100 کالا'],
    [1234, '۹۹+', 'سبد خرید، 1234 کالا'],
  ])('count %i -> badge %p, cart name %p', (count, badge, cart) => {
    expect(countBadgeText(count)).toBe(badge);
    expect(cartButtonLabel(count)).toBe(cart);
  });
});
