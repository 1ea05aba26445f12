import Ionicons from '@expo/vector-icons/Ionicons';
import { useRouter } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useAuth } from '@/providers/AuthProvider';
import { useCart } from '@/providers/CartProvider';
import { useTheme } from '@/theme/ThemeProvider';
import { countBadgeText } from './countBadge';

export function cartButtonLabel(count: number): string {
  return count > 0 ? `سبد خرید، ${count} کالا` : 'سبد خرید';
}

export function CartButton() {
  const { colors } = useTheme();
  const { user } = useAuth();
  const { cart } = useCart();
  const router = useRouter();
  const count = cart?.count ?? 0;
  const badge = countBadgeText(count);

  return (
    <Pressable
      accessibilityRole="button"
      accessibilityLabel={cartButtonLabel(count)}
      onPress={() => router.push(user ? '/cart' : '/auth/sign-in')}
      style={({ pressed }) => [styles.button, { backgroundColor: colors.surfaceSoft }, pressed && styles.pressed]}
    >
      <Ionicons name="cart-outline" size={21} color={colors.primaryDark} />
      {badge ? (
        <View style={styles.badge}>
          <Text style={styles.badgeText}>{badge}</Text>
        </View>
      ) : null}
    </Pressable>
  );
}

const styles = StyleSheet.create({
  button: { width: 40, height: 40, borderRadius: 20, alignItems: 'center', justifyContent: 'center' },
  pressed: { opacity: 0.58 },
  badge: {
    position: 'absolute',
    top: -4,
    right: -4,
    minWidth: 18,
    height: 18,
    borderRadius: 9,
    paddingHorizontal: 4,
    backgroundColor: '#DC2626',
    alignItems: 'center',
    justifyContent: 'center',
  },
  badgeText: { color: '#FFFFFF', fontWeight: '700', fontSize: 8 },
});
