import { SPINNER_IN_CONTROL, useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { useEffect, useState } from 'react';
import { ActivityIndicator, Pressable, StyleSheet, Text, View } from 'react-native';

import { AnimatedCard } from '@/components/AnimatedCard';
import { MessageDialog } from '@/components/Dialogs';
import { EmptyView } from '@/components/EmptyView';
import { Screen } from '@/components/Screen';
import { formatJalali, formatToman } from '@/format';
import { getPaymentHistory, type PaymentHistoryItem } from '@/services/courses';
import { downloadCourseInvoice } from '@/services/invoices';
import { amount, list as readList, text } from '@/services/shopReaders';
import { fonts, useTheme } from '@/theme';
import { paymentStatusTone } from './orderRules';
import { useInvoice } from './useInvoice';

function readPayment(value: unknown): PaymentHistoryItem | null {
  const id = (value as { id?: unknown } | null)?.id;
  if (!Number.isInteger(id)) return null;
  return {
    id: id as number,
    course_title: text(value, 'course_title'),
    amount_toman: amount(value, 'amount_toman'),
    paid_at: text(value, 'paid_at') || null,
    created_at: text(value, 'created_at'),
    status: text(value, 'status'),
    status_label: text(value, 'status_label'),
    invoice_available: (value as { invoice_available?: unknown }).invoice_available === true,
  };
}

export function PaymentHistoryScreen() {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  const [payments, setPayments] = useState<PaymentHistoryItem[] | null>(null);
  const invoice = useInvoice(downloadCourseInvoice);

  useEffect(() => {
    let live = true;
    getPaymentHistory().then(
      (list) => live && setPayments(readList(list, readPayment)),
      () => live && setPayments([]),
    );
    return () => {
      live = false;
    };
  }, []);

  if (!payments) {
    return (
      <View style={[styles.center, { backgroundColor: colors.background }]}>
        <ActivityIndicator color={colors.primary} {...spinnerName.spinner} />
        <Text {...spinnerName.text} style={[styles.small, { color: colors.text }]}>در حال بارگذاری تراکنشها...</Text>
      </View>
    );
  }
  if (!payments.length) return <EmptyView message="هنوز تراکنشی ثبت نشده است." />;

  const toneColour = { primary: colors.primaryDark, muted: colors.muted, danger: colors.danger, neutral: colors.text };
  return (
    <Screen>
      <Text style={[styles.title, { color: colors.text }]}>تراکنشها و پرداختها</Text>
      {payments.map((payment, index) => (
        <AnimatedCard key={payment.id} delay={55 * index}>
          <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID={`payment-${payment.id}`}>
            <View style={styles.row}>
              <Ionicons name="receipt-outline" size={22} color={colors.primaryDark} />
              <View style={styles.fill}>
                <Text style={[styles.bold, { color: colors.text }]}>{payment.course_title || 'خرید دوره'}</Text>
                <Text style={[styles.small, { color: colors.muted }]}>{formatJalali(payment.paid_at || payment.created_at)}</Text>
              </View>
              <View>
                <Text style={[styles.bold, { color: colors.text }]}>{formatToman(Number(payment.amount_toman) || 0)}</Text>
                <Text style={[styles.small, { color: toneColour[paymentStatusTone(payment.status)] }]}>{payment.status_label}</Text>
              </View>
            </View>
            {payment.invoice_available ? (
              <Pressable
                accessibilityRole="button"
                disabled={invoice.runningId !== null}
                onPress={() => void invoice.press(payment.id)}
                style={[styles.invoice, { backgroundColor: colors.surfaceSoft }, invoice.runningId !== null && styles.dim]}
              >
                {invoice.runningId === payment.id ? (
                  <ActivityIndicator size="small" color={colors.primaryDark} {...SPINNER_IN_CONTROL} />
                ) : (
                  <Ionicons name="open-outline" size={16} color={colors.primaryDark} />
                )}
                <Text style={[styles.small, { color: colors.primaryDark }]}>دانلود فاکتور</Text>
              </Pressable>
            ) : null}
          </View>
        </AnimatedCard>
      ))}
      <MessageDialog message={invoice.message} onClose={invoice.closeMessage} />
    </Screen>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  center: { flex: 1, alignItems: 'center', justifyContent: 'center', gap: 8 },
  title: { fontFamily: fonts.bold, fontSize: 18, textAlign: 'right', writingDirection: 'rtl' },
  bold: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  small: { fontFamily: fonts.regular, fontSize: 12, lineHeight: 20, textAlign: 'right', writingDirection: 'rtl' },
  card: { borderRadius: 18, borderWidth: StyleSheet.hairlineWidth, padding: 14, gap: 10 },
  row: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  invoice: { alignSelf: 'flex-start', flexDirection: 'row-reverse', alignItems: 'center', gap: 6, borderRadius: 12, paddingHorizontal: 12, paddingVertical: 7 },
  dim: { opacity: 0.6 },
});
