import { hidesStandaloneToggle } from './ThemeToggle';
import { cartButtonLabel } from './CartButton';
import { countBadgeText } from './countBadge';
import { notificationBellLabel } from './NotificationBell';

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
  // The names say the count as the badge shows it.
  it.each([
    [0, null, 'سبد خرید', 'اعلانها'],
    [7, '۷', 'سبد خرید، ۷ کالا', 'اعلانها، ۷ خوانده نشده'],
    [99, '۹۹', 'سبد خرید، ۹۹ کالا', 'اعلانها، ۹۹ خوانده نشده'],
    [100, '۹۹+', 'سبد خرید، ۹۹+ کالا', 'اعلانها، ۹۹+ خوانده نشده'],
    [1234, '۹۹+', 'سبد خرید، ۹۹+ کالا', 'اعلانها، ۹۹+ خوانده نشده'],
  ])('count %i -> badge %p, labels %p and %p', (count, badge, cart, bell) => {
    expect(countBadgeText(count)).toBe(badge);
    expect(cartButtonLabel(count)).toBe(cart);
    expect(notificationBellLabel(count)).toBe(bell);
  });
});
