import { SPINNER_IN_CONTROL, useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useFocusEffect, useRouter } from 'expo-router';
import { useCallback, useRef, useState } from 'react';
import { ActivityIndicator, Pressable, StyleSheet, Text, View } from 'react-native';

import { useKeptFocus } from '@/components/a11y/useKeptFocus';
import { EmptyView } from '@/components/EmptyView';
import { OwnDirection } from '@/components/OwnDirection';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { PrimaryGradientView } from '@/components/PrimaryGradientView';
import { Screen } from '@/components/Screen';
import { formatPersianNumber, formatToman } from '@/format';
import { useAuth } from '@/providers/AuthProvider';
import { useCart } from '@/providers/CartProvider';
import { apiError } from '@/services/api';
import type { Cart, CartItem } from '@/services/shopRecords';
import { fonts, useIsDesktop, useTheme } from '@/theme';

export const CART_TEXT = {
  loadFailed: 'دریافت سبد خرید انجام نشد.',
  updateFailed: 'بروزرسانی سبد خرید انجام نشد.',
  removeFailed: 'حذف محصول انجام نشد.',
} as const;

/** Whether a quantity change of a line to `quantity` may run. */
export function canChangeQuantity(item: Pick<CartItem, 'quantity_limit'>, quantity: number, busy: boolean): boolean {
  return !busy && quantity >= 1 && quantity <= item.quantity_limit;
}

function ItemCard({ item, busyId, onChange, onRemove }: {
  item: CartItem;
  busyId: number | null;
  onChange: (item: CartItem, quantity: number) => void;
  onRemove: (item: CartItem) => void;
}) {
  const { colors } = useTheme();
  const router = useRouter();
  const busy = busyId !== null;
  const openProduct = () => router.push({ pathname: '/product/[id]', params: { id: String(item.product?.id) } });
  const plusDisabled = busy || item.quantity >= item.quantity_limit;
  const minusDisabled = busy || item.quantity <= 1;
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID={`cart-item-${item.id}`}>
      <View style={styles.itemRow}>
        <Pressable
          accessibilityRole="button"
          accessibilityLabel={`مشاهده محصول ${item.product?.name ?? ''}`}
          onPress={openProduct}
          style={[styles.imageBox, { backgroundColor: colors.surfaceSoft }]}
        >
          {item.product?.image ? (
            <Image
              accessibilityLabel={item.product?.name ?? ''}
              source={{ uri: item.product.image }}
              style={StyleSheet.absoluteFill}
              contentFit="cover"
            />
          ) : (
            <Ionicons name="construct-outline" size={30} color={colors.muted} />
          )}
        </Pressable>
        <Pressable accessibilityRole="button" onPress={openProduct} style={styles.fill}>
          <Text numberOfLines={2} style={[styles.name, { color: colors.text }]}>
            {item.product?.name}
          </Text>
          <Text style={[styles.small, { color: colors.muted }]}>{item.product?.category}</Text>
          {item.variant ? (
            <Text style={[styles.small, { color: colors.primaryDark }]}>{item.variant.summary}</Text>
          ) : null}
        </Pressable>
        <Pressable
          accessibilityRole="button"
          accessibilityLabel="حذف محصول"
          onPress={() => onRemove(item)}
          style={[styles.remove, { backgroundColor: colors.dangerSoft }]}
        >
          {busyId === item.id ? (
            <ActivityIndicator size="small" color={colors.danger} {...SPINNER_IN_CONTROL} />
          ) : (
            <Ionicons name="trash-outline" size={18} color={colors.danger} />
          )}
        </Pressable>
      </View>
      <View style={styles.itemFoot}>
        <View style={styles.counter}>
          <Pressable
            accessibilityRole="button"
            accessibilityLabel="افزایش تعداد"
            disabled={plusDisabled}
            onPress={() => onChange(item, item.quantity + 1)}
            style={[styles.counterButton, { backgroundColor: colors.surfaceSoft }, plusDisabled && styles.dim]}
          >
            <Ionicons name="add" size={16} color={colors.primaryDark} />
          </Pressable>
          <Text style={[styles.bold, { color: colors.text }]} testID={`cart-quantity-${item.id}`}>
            {formatPersianNumber(item.quantity)}
          </Text>
          <Pressable
            accessibilityRole="button"
            accessibilityLabel="کاهش تعداد"
            disabled={minusDisabled}
            onPress={() => onChange(item, item.quantity - 1)}
            style={[styles.counterButton, { backgroundColor: colors.surfaceSoft }, minusDisabled && styles.dim]}
          >
            <Ionicons name="remove" size={16} color={colors.primaryDark} />
          </Pressable>
        </View>
        <View style={styles.priceBlock}>
          {item.original_unit_price_toman > item.unit_price_toman ? (
            <Text style={[styles.struck, { color: colors.muted }]}>{formatToman(item.original_unit_price_toman)}</Text>
          ) : null}
          <Text style={[styles.bold, { color: colors.text }]} testID={`cart-line-total-${item.id}`}>
            {formatToman(item.line_total_toman)}
          </Text>
        </View>
      </View>
    </View>
  );
}

function SummaryRow({ label, value, tone, strong }: { label: string; value: string; tone?: string; strong?: boolean }) {
  const { colors } = useTheme();
  return (
    <View style={styles.summaryRow}>
      <Text style={[strong ? styles.bold : styles.small, { color: colors.text }]}>{label}</Text>
      <Text style={[strong ? styles.bold : styles.small, { color: tone ?? colors.text }]}>{value}</Text>
    </View>
  );
}

function CartSummary({ cart }: { cart: Cart }) {
  const { colors } = useTheme();
  const router = useRouter();
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="cart-summary">
      <View style={styles.summaryHead}>
        <Ionicons name="receipt-outline" size={18} color={colors.primaryDark} />
        <Text style={[styles.bold, { color: colors.text }]}>خلاصه سبد خرید</Text>
      </View>
      <SummaryRow label="قیمت اصلی محصولات" value={formatToman(cart.original_total_toman)} />
      {cart.discount_total_toman !== 0 ? (
        <SummaryRow label="تخفیف محصولات" value={`− ${formatToman(cart.discount_total_toman)}`} tone={colors.primaryDark} />
      ) : null}
      <SummaryRow label="جمع محصولات" value={formatToman(cart.items_total_toman)} />
      <SummaryRow label="بستهبندی" value={formatToman(cart.packing_total_toman)} />
      <SummaryRow label="مبلغ فعلی سبد" value={formatToman(cart.payable_total_toman)} strong />
      <Text style={[styles.small, { color: colors.muted }]}>هزینه ارسال پس از انتخاب روش ارسال محاسبه میشود.</Text>
      <PrimaryGradientButton accessibilityRole="button" onPress={() => router.push('/checkout')} style={styles.cta}>
        <Text style={[styles.bold, { color: colors.onPrimary }]}>ادامه و ثبت اطلاعات ارسال</Text>
        <Ionicons name="arrow-back" size={18} color={colors.onPrimary} />
      </PrimaryGradientButton>
    </View>
  );
}

export function CartScreen() {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  const router = useRouter();
  const desktop = useIsDesktop();
  const { user } = useAuth();
  const { cart, loading, refresh, updateItem, removeItem } = useCart();
  const [error, setError] = useState('');
  const [busyId, setBusyId] = useState<number | null>(null);
  const busyRef = useRef(false);
  const holdFocus = useKeptFocus(busyId === null);
  const userId = user?.id;

  useFocusEffect(
    useCallback(() => {
      if (userId === undefined) return;
      refresh().catch((failure) => setError(apiError(failure, CART_TEXT.loadFailed)));
    }, [refresh, userId]),
  );

  const run = async (item: CartItem, operation: () => Promise<unknown>, fallback: string) => {
    if (busyRef.current) return;
    busyRef.current = true;
    holdFocus();
    setBusyId(item.id);
    setError('');
    try {
      await operation();
    } catch (failure) {
      setError(apiError(failure, fallback));
    } finally {
      busyRef.current = false;
      setBusyId(null);
    }
  };
  const change = (item: CartItem, quantity: number) => {
    if (!canChangeQuantity(item, quantity, busyRef.current)) return;
    void run(item, () => updateItem(item.id, quantity), CART_TEXT.updateFailed);
  };
  const remove = (item: CartItem) => void run(item, () => removeItem(item.id), CART_TEXT.removeFailed);

  if (!user) {
    return (
      <Screen>
        <EmptyView message="برای مشاهده و ادامه خرید، ابتدا وارد حساب کاربری شوید." />
        <PrimaryGradientButton accessibilityRole="button" onPress={() => router.push('/auth/sign-in')} style={styles.cta}>
          <Text style={[styles.bold, { color: colors.onPrimary }]}>ورود به حساب کاربری</Text>
        </PrimaryGradientButton>
      </Screen>
    );
  }
  if (loading && !cart) {
    return (
      <View style={[styles.center, { backgroundColor: colors.background }]}>
        <ActivityIndicator color={colors.primary} {...spinnerName.spinner} />
        <Text {...spinnerName.text} style={[styles.small, { color: colors.text }]}>در حال دریافت سبد خرید…</Text>
      </View>
    );
  }

  const items = Array.isArray(cart?.items) ? cart.items : [];
  return (
    <Screen>
      <View style={[styles.hero, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <PrimaryGradientView style={styles.heroIcon}>
          <Ionicons name="cart-outline" size={26} color={colors.onPrimary} />
        </PrimaryGradientView>
        <View style={styles.fill}>
          <Text style={[styles.small, { color: colors.primaryDark }]}>فروشگاه تخصصی خودرو</Text>
          <Text style={[styles.title, { color: colors.text }]}>سبد خرید شما</Text>
          <Text style={[styles.small, { color: colors.muted }]}>موجودی و قیمت هنگام تغییر تعداد دوباره بررسی میشود.</Text>
        </View>
      </View>
      {error ? (
        <Text style={[styles.errorLine, { color: colors.danger, backgroundColor: colors.dangerSoft }]} testID="cart-error">
          <OwnDirection>{error}</OwnDirection>
        </Text>
      ) : null}
      {cart && items.length ? (
        <View style={[styles.layout, desktop && styles.layoutWide]}>
          <View style={[styles.items, desktop && styles.fill]}>
            {items.map((item) => (
              <ItemCard key={item.id} item={item} busyId={busyId} onChange={change} onRemove={remove} />
            ))}
          </View>
          <View style={desktop ? styles.summaryWide : undefined}>
            <CartSummary cart={cart} />
          </View>
        </View>
      ) : (
        <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}>
          <EmptyView message="سبد خرید شما خالی است." />
          <PrimaryGradientButton accessibilityRole="button" onPress={() => router.push('/(tabs)/shop')} style={styles.cta}>
            <Ionicons name="bag-handle-outline" size={18} color={colors.onPrimary} />
            <Text style={[styles.bold, { color: colors.onPrimary }]}>مشاهده فروشگاه</Text>
          </PrimaryGradientButton>
        </View>
      )}
    </Screen>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  center: { flex: 1, alignItems: 'center', justifyContent: 'center', gap: 8 },
  hero: { flexDirection: 'row-reverse', alignItems: 'center', gap: 12, borderRadius: 20, borderWidth: StyleSheet.hairlineWidth, padding: 16 },
  heroIcon: { width: 52, height: 52, borderRadius: 16, alignItems: 'center', justifyContent: 'center' },
  title: { fontFamily: fonts.bold, fontSize: 18, textAlign: 'right', writingDirection: 'rtl' },
  small: { fontFamily: fonts.regular, fontSize: 12, lineHeight: 20, textAlign: 'right', writingDirection: 'rtl' },
  bold: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  name: { fontFamily: fonts.bold, fontSize: 14, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  errorLine: { fontFamily: fonts.regular, fontSize: 13, borderRadius: 12, padding: 10, textAlign: 'right', writingDirection: 'rtl' },
  layout: { gap: 16 },
  layoutWide: { flexDirection: 'row-reverse', alignItems: 'flex-start' },
  items: { gap: 12 },
  summaryWide: { width: 350 },
  card: { borderRadius: 20, borderWidth: StyleSheet.hairlineWidth, padding: 14, gap: 10 },
  itemRow: { flexDirection: 'row-reverse', gap: 12, alignItems: 'flex-start' },
  imageBox: { width: 94, height: 94, borderRadius: 16, overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
  remove: { width: 36, height: 36, borderRadius: 18, alignItems: 'center', justifyContent: 'center' },
  itemFoot: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between' },
  counter: { flexDirection: 'row-reverse', alignItems: 'center', gap: 12 },
  counterButton: { width: 32, height: 32, borderRadius: 16, alignItems: 'center', justifyContent: 'center' },
  dim: { opacity: 0.45 },
  priceBlock: { alignItems: 'flex-start' },
  struck: { fontFamily: fonts.regular, fontSize: 12, textDecorationLine: 'line-through' },
  summaryHead: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8 },
  summaryRow: { flexDirection: 'row-reverse', justifyContent: 'space-between' },
  cta: { minHeight: 48, borderRadius: 14, flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 8, alignSelf: 'stretch' },
});
