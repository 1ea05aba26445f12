import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { useCallback, useEffect, useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { AnimatedCard } from '@/components/AnimatedCard';
import { EmptyView } from '@/components/EmptyView';
import { ErrorView } from '@/components/ErrorView';
import { LoadingView } from '@/components/LoadingView';
import { Screen } from '@/components/Screen';
import { formatJalali, formatToman, toPersianDigits } from '@/format';
import { apiError } from '@/services/api';
import type { ShopOrderSummary } from '@/services/shopRecords';
import { getShopOrders } from '@/services/shopOrders';
import { fonts, useTheme } from '@/theme';
import { ORDER_TEXT, orderStatusTone } from './orderRules';

export function ShopOrdersScreen() {
  const { colors } = useTheme();
  const router = useRouter();
  const [orders, setOrders] = useState<ShopOrderSummary[] | null>(null);
  const [error, setError] = useState('');

  const load = useCallback(() => {
    setError('');
    getShopOrders().then(setOrders, (failure) => setError(apiError(failure, ORDER_TEXT.listFailed)));
  }, []);
  useEffect(load, [load]);

  if (error) return <ErrorView message={error} onRetry={load} />;
  if (!orders) return <LoadingView />;
  if (!orders.length) return <EmptyView message="هنوز سفارشی ثبت نکردهاید." />;

  const chip = {
    primary: { color: colors.primaryDark, backgroundColor: colors.primarySoft },
    danger: { color: colors.danger, backgroundColor: colors.dangerSoft },
    neutral: { color: colors.text, backgroundColor: colors.surfaceSoft },
    muted: { color: colors.muted, backgroundColor: colors.surfaceSoft },
  };
  return (
    <Screen>
      <View style={styles.block}>
        <Text style={[styles.small, { color: colors.primaryDark }]}>خریدهای فروشگاه</Text>
        <Text style={[styles.title, { color: colors.text }]}>سفارشهای من</Text>
        <Text style={[styles.small, { color: colors.muted }]}>وضعیت، مبلغ و اقلام سفارشهای خود را مشاهده کنید.</Text>
      </View>
      {orders.map((order, index) => {
        const names = Array.isArray(order.item_names) ? order.item_names.filter((n) => typeof n === 'string') : [];
        return (
          <AnimatedCard key={order.id} delay={45 * index} style={styles.block}>
            <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID={`order-${order.id}`}>
              <View style={styles.row}>
                <Text style={[styles.bold, { color: colors.text }]}>{`کد سفارش ${order.order_code}`}</Text>
                <Text style={[styles.chip, chip[orderStatusTone(order.status)]]}>{order.status_label}</Text>
              </View>
              <View style={styles.row}>
                <Ionicons name="cube-outline" size={18} color={colors.primaryDark} />
                <View style={styles.fill}>
                  <Text numberOfLines={2} style={[styles.body, { color: colors.text }]}>{names.join('، ')}</Text>
                  <Text style={[styles.small, { color: colors.muted }]}>
                    {`${toPersianDigits(order.item_quantity)} کالا در ${toPersianDigits(order.line_count)} ردیف`}
                  </Text>
                </View>
              </View>
              <View style={[styles.row, styles.box, { backgroundColor: colors.surfaceSoft }]}>
                <View>
                  <Text style={[styles.small, { color: colors.muted }]}>تاریخ ثبت</Text>
                  <Text style={[styles.bold, { color: colors.text }]}>{formatJalali(order.created_at)}</Text>
                </View>
                <View>
                  <Text style={[styles.small, { color: colors.muted }]}>مبلغ نهایی</Text>
                  <Text style={[styles.bold, { color: colors.text }]}>{formatToman(Number(order.total_toman) || 0)}</Text>
                </View>
              </View>
              <Pressable
                accessibilityRole="button"
                onPress={() => router.push({ pathname: '/account/shop-orders/[id]', params: { id: String(order.id) } })}
                style={[styles.details, { borderColor: colors.border }]}
              >
                <Text style={[styles.bold, { color: colors.primaryDark }]}>مشاهده جزئیات</Text>
              </Pressable>
            </View>
          </AnimatedCard>
        );
      })}
    </Screen>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  block: { width: '100%', maxWidth: 760, alignSelf: 'center' },
  title: { fontFamily: fonts.bold, fontSize: 18, textAlign: 'right', writingDirection: 'rtl' },
  bold: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  body: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  small: { fontFamily: fonts.regular, fontSize: 12, lineHeight: 20, textAlign: 'right', writingDirection: 'rtl' },
  card: { borderRadius: 18, borderWidth: StyleSheet.hairlineWidth, padding: 14, gap: 10 },
  row: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between', gap: 10 },
  chip: { fontFamily: fonts.bold, fontSize: 12, borderRadius: 10, paddingHorizontal: 8, paddingVertical: 3, overflow: 'hidden' },
  box: { borderRadius: 12, padding: 10 },
  details: { alignItems: 'center', borderWidth: 1, borderRadius: 12, paddingVertical: 8 },
});
