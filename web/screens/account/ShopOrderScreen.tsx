import { Ionicons } from '@/components/icons';
import { useCallback, useEffect, useRef, useState, type ComponentProps, type ReactNode } from 'react';
import { StyleSheet, Text, View } from 'react-native';

import { MessageDialog } from '@/components/Dialogs';
import { ErrorView } from '@/components/ErrorView';
import { LoadingView } from '@/components/LoadingView';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { numericRouteId } from '@/components/routeId';
import { Screen } from '@/components/Screen';
import { formatJalali, formatToman, toPersianDigits } from '@/format';
import { apiError } from '@/services/api';
import { downloadShopInvoice } from '@/services/invoices';
import type { ShopOrder } from '@/services/shopRecords';
import { getShopOrder } from '@/services/shopOrders';
import { fonts, useTheme } from '@/theme';
import { ORDER_TEXT, orderAddressLine } from './orderRules';
import { useInvoice } from './useInvoice';

function Section({ icon, title, children }: { icon: ComponentProps<typeof Ionicons>['name']; title: string; children: ReactNode }) {
  const { colors } = useTheme();
  return (
    <View style={[styles.block, styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}>
      <View style={styles.row}>
        <Ionicons name={icon} size={18} color={colors.primaryDark} />
        <Text style={[styles.bold, styles.fill, { color: colors.text }]}>{title}</Text>
      </View>
      {children}
    </View>
  );
}

function Row({ label, value, strong }: { label: string; value: string; strong?: boolean }) {
  const { colors } = useTheme();
  return (
    <View style={[styles.row, strong && { backgroundColor: colors.primarySoft, borderRadius: 10, padding: 8 }]}>
      <Text style={[styles.small, { color: colors.muted }]}>{label}</Text>
      <Text style={[strong ? styles.bold : styles.body, { color: colors.text }]}>{value || '—'}</Text>
    </View>
  );
}

export function ShopOrderScreen({ id }: { id?: string }) {
  const { colors } = useTheme();
  const [order, setOrder] = useState<ShopOrder | null>(null);
  const [error, setError] = useState('');
  const [retry, setRetry] = useState(0);
  const invoice = useInvoice(downloadShopInvoice);
  const ticket = useRef(0);

  useEffect(() => {
    const mine = ++ticket.current;
    const orderId = numericRouteId(id);
    if (orderId === null) {
      setOrder(null);
      setError(ORDER_TEXT.invalidId);
      return;
    }
    setError('');
    setOrder(null);
    getShopOrder(orderId).then(
      (loaded) => mine === ticket.current && setOrder(loaded),
      (failure) => mine === ticket.current && setError(apiError(failure, ORDER_TEXT.detailFailed)),
    );
  }, [id, retry]);
  const reload = useCallback(() => setRetry((n) => n + 1), []);

  if (error) return <ErrorView message={error} onRetry={reload} />;
  if (!order) return <LoadingView />;

  const items = Array.isArray(order.items) ? order.items : [];
  const amount = (value: unknown) => formatToman(Number(value) || 0);
  return (
    <Screen>
      <View style={styles.block}>
        <Text style={[styles.small, { color: colors.primaryDark }]}>جزئیات سفارش</Text>
        <Text style={[styles.title, { color: colors.text }]}>{order.order_code}</Text>
        <Text style={[styles.small, { color: colors.muted }]}>{formatJalali(order.created_at)}</Text>
      </View>
      {order.is_paid ? (
        <PrimaryGradientButton
          accessibilityRole="button"
          disabled={invoice.runningId !== null}
          onPress={() => void invoice.press(order.id)}
          style={[styles.block, styles.cta]}
        >
          <Ionicons name="open-outline" size={18} color={colors.onPrimary} />
          <Text style={[styles.bold, { color: colors.onPrimary }]}>
            {invoice.runningId !== null ? 'در حال باز کردن...' : 'دانلود فاکتور از وبسایت'}
          </Text>
        </PrimaryGradientButton>
      ) : null}
      <Section icon="car-outline" title="وضعیت و تحویل">
        <Row label="وضعیت سفارش" value={order.status_label} />
        <Row label="وضعیت پرداخت" value={order.is_paid ? 'پرداخت شده' : 'در انتظار پرداخت'} />
        <Row label="گیرنده" value={order.receiver} />
        <Row label="شماره تماس" value={order.phone} />
        <Row label="روش ارسال" value={order.send_method} />
        <Row label="نشانی" value={orderAddressLine(order)} />
        {order.postal_code ? <Row label="کد پستی" value={order.postal_code} /> : null}
        {order.tracking_code ? <Row label="کد رهگیری" value={order.tracking_code} /> : null}
      </Section>
      <Section icon="cube-outline" title="اقلام سفارش">
        {items.map((item) => (
          <View key={item.id} style={styles.row}>
            <View style={[styles.iconBox, { backgroundColor: colors.surfaceSoft }]}>
              <Ionicons name="cube-outline" size={16} color={colors.primaryDark} />
            </View>
            <View style={styles.fill}>
              <Text style={[styles.bold, { color: colors.text }]}>{item.product_name}</Text>
              {item.variant_summary ? <Text style={[styles.small, { color: colors.muted }]}>{item.variant_summary}</Text> : null}
              <Text style={[styles.small, { color: colors.muted }]}>
                {`${toPersianDigits(item.quantity)} عدد × ${amount(item.unit_price_toman)}`}
              </Text>
            </View>
            <Text style={[styles.bold, { color: colors.text }]}>{amount(item.line_total_toman)}</Text>
          </View>
        ))}
      </Section>
      <Section icon="receipt-outline" title="خلاصه مبلغ">
        <Row label="جمع اقلام" value={amount(order.items_total_toman)} />
        {Number(order.discount_toman) ? <Row label="تخفیف اقلام" value={`- ${amount(order.discount_toman)}`} /> : null}
        {Number(order.packing_total_toman) ? <Row label="بستهبندی" value={amount(order.packing_total_toman)} /> : null}
        <Row label="ارسال" value={amount(order.send_total_toman)} />
        <Row label="مبلغ نهایی" value={amount(order.total_toman)} strong />
      </Section>
      <MessageDialog message={invoice.message} onClose={invoice.closeMessage} />
    </Screen>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  block: { width: '100%', maxWidth: 760, alignSelf: 'center' },
  card: { borderRadius: 18, borderWidth: StyleSheet.hairlineWidth, padding: 14, gap: 10 },
  title: { fontFamily: fonts.bold, fontSize: 18, textAlign: 'right', writingDirection: 'rtl' },
  bold: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  body: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  small: { fontFamily: fonts.regular, fontSize: 12, lineHeight: 20, textAlign: 'right', writingDirection: 'rtl' },
  row: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between', gap: 10 },
  iconBox: { width: 34, height: 34, borderRadius: 10, alignItems: 'center', justifyContent: 'center' },
  cta: { minHeight: 48, borderRadius: 14, flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 8 },
});
