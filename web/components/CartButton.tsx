import { useRouter } from 'expo-router';
import { useAuth } from '@/providers/AuthProvider';
import { useCart } from '@/providers/CartProvider';
import { BadgedIconButton } from './BadgedIconButton';
import { countBadgeText } from './countBadge';

// The name says the whole count in ASCII digits (the badge shows Persian digits, "۹۹+" above 99).
export function cartButtonLabel(count: number): string {
  return count > 0 ? `سبد خرید، ${count} کالا` : 'سبد خرید';
}

export function CartButton() {
  const { user } = useAuth();
  const { cart } = useCart();
  const router = useRouter();
  const count = cart?.count ?? 0;

  return (
    <BadgedIconButton
      icon="cart-outline"
      label={cartButtonLabel(count)}
      badge={countBadgeText(count)}
      onPress={() => router.push(user ? '/cart' : '/auth/sign-in')}
    />
  );
}
