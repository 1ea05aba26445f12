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
  it.each([
    [0, null, 'سبد خرید'],
    [7, '۷', 'سبد خرید، 7 کالا'],
    [99, '۹۹', 'سبد خرید، 99 کالا'],
    [100, '۹۹+', 'سبد خرید، 100 کالا'],
    [1234, '۹۹+', 'سبد خرید، 1234 کالا'],
  ])('count %i -> badge %p, label %p', (count, badge, label) => {
    expect(countBadgeText(count)).toBe(badge);
    expect(cartButtonLabel(count)).toBe(label);
  });
});
