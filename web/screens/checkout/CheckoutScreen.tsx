import { OwnDirection } from '@/components/OwnDirection';
import { SPINNER_IN_CONTROL, useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { ActivityIndicator, Pressable, StyleSheet, Text, View } from 'react-native';

import { AppInput } from '@/components/AppInput';
import { arrivalTargetProps, useArrivalFocusOnShow } from '@/components/a11y/arrivalFocus';
import { useChoiceGroup } from '@/components/a11y/useChoiceGroup';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { Screen } from '@/components/Screen';
import { formatPersianNumber, formatToman } from '@/format';
import type { CheckoutDraft, CheckoutForm } from '@/services/shopRecords';
import { fonts, useIsDesktop, useTheme } from '@/theme';
import { canSubmitCheckout, chosenMethod, checkoutTotal, POSTAL_CODE_LENGTH } from './checkoutRules';
import { useCheckout } from './useCheckout';

type Checkout = ReturnType<typeof useCheckout>;

function ErrorLine({ text }: { text: string }) {
  const { colors } = useTheme();
  if (!text) return null;
  return (
    <Text style={[styles.errorLine, { color: colors.danger, backgroundColor: colors.dangerSoft }]} testID="checkout-error">
      <OwnDirection>{text}</OwnDirection>
    </Text>
  );
}

function DetailRow({ label, value }: { label: string; value: string }) {
  const { colors } = useTheme();
  return (
    <View style={styles.row}>
      <Text style={[styles.small, { color: colors.muted }]}>{label}</Text>
      <Text style={[styles.bold, { color: colors.text }]}>{value}</Text>
    </View>
  );
}

function DraftView({ draft, checkout }: { draft: CheckoutDraft; checkout: Checkout }) {
  const { colors } = useTheme();
  const router = useRouter();
  const ordered = draft.is_ordered === true;
  const failed = draft.payment_status === 'failed';
  const number = formatPersianNumber(draft.id);
  // After the form's submit or the gateway's return the focus lands on the result's title.
  useArrivalFocusOnShow();
  return (
    <Screen>
      <View style={[styles.draftCard, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="draft-view">
        <View style={[styles.iconBox, { backgroundColor: ordered ? colors.primarySoft : colors.surfaceSoft }]}>
          <Ionicons
            name={ordered ? 'checkmark-circle' : 'card-outline'}
            size={34}
            color={ordered ? colors.primaryDark : colors.muted}
          />
        </View>
        <Text style={[styles.small, { color: colors.muted }]} testID="draft-number">
          {ordered ? `سفارش ${draft.order_code || number}` : `پیشسفارش شماره ${number}`}
        </Text>
        <Text style={[styles.title, { color: colors.text }]} testID="draft-title" {...arrivalTargetProps}>
          {ordered ? 'سفارش با موفقیت ثبت شد' : 'اطلاعات تحویل ثبت شد'}
        </Text>
        <Text style={[styles.body, { color: colors.muted }]}>
          {ordered
            ? 'پرداخت توسط سرور تأیید شد، موجودی محصولات کسر و سفارش شما نهایی شد.'
            : 'برای نهاییشدن سفارش، پرداخت آزمایشی را انجام دهید. موجودی محصولات هنگام پرداخت دوباره بررسی میشود.'}
        </Text>
        <View style={[styles.details, { backgroundColor: colors.surfaceSoft }]}>
          <DetailRow label="گیرنده" value={draft.receiver ?? ''} />
          <DetailRow label="روش ارسال" value={draft.send_method ?? ''} />
          <DetailRow label="مبلغ قابل پرداخت" value={formatToman(Number(draft.payable_total_toman) || 0)} />
          {draft.order_code ? <DetailRow label="کد سفارش" value={draft.order_code} /> : null}
        </View>
        {checkout.notice ? (
          <Text
            style={[
              styles.notice,
              failed
                ? { color: colors.danger, backgroundColor: colors.dangerSoft }
                : { color: colors.primaryDark, backgroundColor: colors.primarySoft },
            ]}
            testID="payment-notice"
          >
            {checkout.notice}
          </Text>
        ) : null}
        <ErrorLine text={checkout.error} />
        {ordered ? (
          <PrimaryGradientButton accessibilityRole="button" onPress={() => router.replace('/(tabs)/shop')} style={styles.cta}>
            <Text style={[styles.bold, { color: colors.onPrimary }]}>بازگشت به فروشگاه</Text>
          </PrimaryGradientButton>
        ) : (
          <>
            <PrimaryGradientButton
              accessibilityRole="button"
              disabled={checkout.paying}
              onPress={() => void checkout.pay()}
              style={[styles.cta, checkout.paying && styles.dim]}
              testID="pay-button"
            >
              {checkout.paying ? <ActivityIndicator color={colors.onPrimary} {...SPINNER_IN_CONTROL} /> : null}
              <Text style={[styles.bold, { color: colors.onPrimary }]}>
                {failed ? 'تلاش دوباره برای پرداخت' : 'پرداخت آزمایشی و ثبت سفارش'}
              </Text>
            </PrimaryGradientButton>
            <Pressable accessibilityRole="button" onPress={() => router.replace('/cart')} style={styles.textButton}>
              <Text style={[styles.small, { color: colors.primaryDark }]}>بازگشت به سبد خرید</Text>
            </Pressable>
          </>
        )}
      </View>
    </Screen>
  );
}

const SUPPORT_DELIVERY = 'support';

function FormView({ checkout }: { checkout: Checkout }) {
  const { colors } = useTheme();
  const desktop = useIsDesktop();
  const { form, info, setField } = checkout;
  const items = Array.isArray(info?.cart?.items) ? info.cart.items : [];
  const methods = Array.isArray(info?.send_methods) ? info.send_methods : [];
  const method = chosenMethod(methods, form.send_id);
  const enabled = canSubmitCheckout(form) && !checkout.submitting;
  // The support option has no method id; the group names it by a key of its own.
  const delivery = useChoiceGroup<number | typeof SUPPORT_DELIVERY>({
    kind: 'radio',
    keys: [SUPPORT_DELIVERY, ...methods.map((m) => m.id)],
    selected: form.send_id ?? SUPPORT_DELIVERY,
    onChoose: (key) => setField('send_id', key === SUPPORT_DELIVERY ? null : key),
  });
  const input = (key: keyof CheckoutForm, label: string, extra: Record<string, unknown> = {}) => (
    <View style={desktop ? styles.half : undefined}>
      <AppInput
        label={label}
        accessibilityLabel={label}
        value={typeof form[key] === 'string' ? (form[key] as string) : ''}
        onChangeText={(text) => setField(key, text)}
        {...extra}
      />
    </View>
  );
  const choice = (id: number | null, title: string, line: string) => {
    const active = form.send_id === id;
    return (
      <Pressable
        key={id ?? SUPPORT_DELIVERY}
        {...delivery.itemProps(id ?? SUPPORT_DELIVERY)}
        style={[
          styles.choice,
          { backgroundColor: active ? colors.primarySoft : colors.surfaceSoft, borderColor: active ? colors.primary : colors.border },
        ]}
      >
        <Ionicons name={active ? 'radio-button-on' : 'radio-button-off'} size={18} color={colors.primaryDark} />
        <View style={styles.fill}>
          <Text style={[styles.bold, { color: colors.text }]}>{title}</Text>
          <Text style={[styles.small, { color: colors.muted }]}>{line}</Text>
        </View>
      </Pressable>
    );
  };

  return (
    <Screen keepFocusedInputVisible>
      <View style={[styles.hero, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <Ionicons name="car-outline" size={30} color={colors.primaryDark} />
        <View style={styles.fill}>
          <Text style={[styles.small, { color: colors.primaryDark }]}>مرحله پیش از پرداخت</Text>
          <Text style={[styles.title, { color: colors.text }]}>اطلاعات گیرنده و ارسال</Text>
          <Text style={[styles.small, { color: colors.muted }]}>قیمت و موجودی هنگام ثبت دوباره بررسی میشوند.</Text>
        </View>
      </View>
      <ErrorLine text={checkout.error} />
      <View style={[styles.columns, desktop && styles.columnsWide]}>
        <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }, desktop && styles.fill]}>
          <View style={styles.headRow}>
            <Ionicons name="person-outline" size={18} color={colors.primaryDark} />
            <Text style={[styles.bold, { color: colors.text }]}>اطلاعات گیرنده</Text>
          </View>
          <View style={[styles.pairs, desktop && styles.pairsWide]}>
            {input('fname', 'نام')}
            {input('lname', 'نام خانوادگی')}
            {input('phone', 'شماره تماس', { keyboardType: 'phone-pad' })}
            {input('country', 'کشور')}
            {input('province', 'استان')}
            {input('city', 'شهر')}
          </View>
          <AppInput
            label="آدرس کامل"
            accessibilityLabel="آدرس کامل"
            value={form.address}
            onChangeText={(text) => setField('address', text)}
            multiline
            numberOfLines={3}
          />
          <AppInput
            label="کد پستی ۱۰ رقمی"
            accessibilityLabel="کد پستی ۱۰ رقمی"
            value={form.postal_code}
            onChangeText={(text) => setField('postal_code', text.slice(0, POSTAL_CODE_LENGTH))}
            keyboardType="number-pad"
            maxLength={POSTAL_CODE_LENGTH}
          />
          <Text style={[styles.bold, { color: colors.text }]}>روش ارسال</Text>
          <View style={styles.choices} {...delivery.groupProps} accessibilityLabel="روش ارسال">
            {choice(null, 'هماهنگی با پشتیبانی', 'هزینه ارسال بعداً مشخص میشود')}
            {methods.map((m) => choice(m.id, m.name, formatToman(Number(m.price_toman) || 0)))}
          </View>
          <AppInput
            label="توضیحات سفارش (اختیاری)"
            accessibilityLabel="توضیحات سفارش (اختیاری)"
            value={form.description}
            onChangeText={(text) => setField('description', text)}
            multiline
            numberOfLines={3}
          />
          <View style={[styles.headRow, styles.safeNote, { backgroundColor: colors.surfaceSoft }]}>
            <Ionicons name="shield-checkmark-outline" size={16} color={colors.primaryDark} />
            <Text style={[styles.small, { color: colors.muted }]}>این مرحله پرداخت یا کسر موجودی انجام نمیدهد.</Text>
          </View>
          <PrimaryGradientButton
            accessibilityRole="button"
            disabled={!enabled}
            onPress={() => void checkout.submit()}
            style={[styles.cta, !enabled && styles.dim]}
            testID="checkout-submit"
          >
            {checkout.submitting ? <ActivityIndicator color={colors.onPrimary} {...SPINNER_IN_CONTROL} /> : null}
            <Text style={[styles.bold, { color: colors.onPrimary }]}>ثبت اطلاعات ارسال</Text>
          </PrimaryGradientButton>
        </View>
        <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }, desktop && styles.summaryWide]} testID="checkout-summary">
          <View style={styles.headRow}>
            <Ionicons name="receipt-outline" size={18} color={colors.primaryDark} />
            <Text style={[styles.bold, { color: colors.text }]}>خلاصه سفارش</Text>
          </View>
          {items.map((item) => (
            <View key={item.id} style={styles.row}>
              <Text numberOfLines={1} style={[styles.small, styles.fill, { color: colors.text }]}>
                {`${item.product?.name ?? ''}  ×  ${formatPersianNumber(item.quantity)}`}
              </Text>
              <Text style={[styles.small, { color: colors.text }]}>{formatToman(Number(item.line_total_toman) || 0)}</Text>
            </View>
          ))}
          <View style={[styles.separator, { backgroundColor: colors.border }]} />
          <DetailRow label="جمع محصولات" value={formatToman(Number(info?.cart?.items_total_toman) || 0)} />
          <DetailRow label="بستهبندی" value={formatToman(Number(info?.cart?.packing_total_toman) || 0)} />
          <DetailRow label="ارسال" value={method ? formatToman(Number(method.price_toman) || 0) : 'هماهنگی بعدی'} />
          <View testID="checkout-total">
            <DetailRow label="مبلغ تا این مرحله" value={formatToman(checkoutTotal(info, form.send_id))} />
          </View>
        </View>
      </View>
    </Screen>
  );
}

export function CheckoutScreen({ draftId, paymentStatus }: { draftId?: string; paymentStatus?: string }) {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  const router = useRouter();
  const checkout = useCheckout(draftId, paymentStatus);

  if (!checkout.signedIn) {
    return (
      <View style={[styles.center, { backgroundColor: colors.background }]}>
        <Text style={[styles.body, styles.centerText, { color: colors.text }]}>
          برای تکمیل خرید، ابتدا وارد حساب کاربری شوید؛ اگر حساب ندارید از همان صفحه ثبتنام کنید.
        </Text>
        <PrimaryGradientButton accessibilityRole="button" onPress={() => router.push('/auth/sign-in')} style={styles.cta}>
          <Text style={[styles.bold, { color: colors.onPrimary }]}>ورود به حساب کاربری</Text>
        </PrimaryGradientButton>
      </View>
    );
  }
  if (checkout.loading) {
    return (
      <View style={[styles.center, { backgroundColor: colors.background }]}>
        <ActivityIndicator color={colors.primary} {...spinnerName.spinner} />
        <Text {...spinnerName.text} style={[styles.small, { color: colors.text }]}>در حال آمادهسازی فرم…</Text>
      </View>
    );
  }
  if (checkout.draft) return <DraftView draft={checkout.draft} checkout={checkout} />;
  if (Array.isArray(checkout.info?.cart?.items) && checkout.info.cart.items.length > 0) return <FormView checkout={checkout} />;
  return (
    <View style={[styles.center, { backgroundColor: colors.background }]}>
      <ErrorLine text={checkout.error} />
      <Text style={[styles.body, styles.centerText, { color: colors.text }]}>سبد خرید شما خالی است.</Text>
      <PrimaryGradientButton accessibilityRole="button" onPress={() => router.replace('/(tabs)/shop')} style={styles.cta}>
        <Text style={[styles.bold, { color: colors.onPrimary }]}>مشاهده فروشگاه</Text>
      </PrimaryGradientButton>
    </View>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  center: { flex: 1, alignItems: 'center', justifyContent: 'center', gap: 12, padding: 24 },
  centerText: { textAlign: 'center' },
  hero: { flexDirection: 'row-reverse', alignItems: 'center', gap: 12, borderRadius: 20, borderWidth: StyleSheet.hairlineWidth, padding: 16 },
  title: { fontFamily: fonts.bold, fontSize: 18, lineHeight: 30, textAlign: 'center', writingDirection: 'rtl' },
  body: { fontFamily: fonts.regular, fontSize: 14, lineHeight: 24, textAlign: 'center', writingDirection: 'rtl' },
  small: { fontFamily: fonts.regular, fontSize: 12, lineHeight: 20, textAlign: 'right', writingDirection: 'rtl' },
  bold: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  errorLine: { fontFamily: fonts.regular, fontSize: 13, borderRadius: 12, padding: 10, textAlign: 'right', writingDirection: 'rtl', alignSelf: 'stretch' },
  columns: { gap: 16 },
  columnsWide: { flexDirection: 'row-reverse', alignItems: 'flex-start' },
  card: { borderRadius: 20, borderWidth: StyleSheet.hairlineWidth, padding: 16, gap: 12 },
  summaryWide: { width: 355 },
  headRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8 },
  pairs: { gap: 12 },
  pairsWide: { flexDirection: 'row-reverse', flexWrap: 'wrap', justifyContent: 'space-between' },
  half: { width: '48.5%' },
  choices: { gap: 8 },
  choice: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10, borderWidth: 1, borderRadius: 14, padding: 12 },
  safeNote: { borderRadius: 12, padding: 10 },
  cta: { minHeight: 48, borderRadius: 14, flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 8, alignSelf: 'stretch', paddingHorizontal: 18 },
  dim: { opacity: 0.45 },
  row: { flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center', gap: 8 },
  separator: { height: StyleSheet.hairlineWidth },
  draftCard: { alignSelf: 'center', width: '100%', maxWidth: 620, borderRadius: 22, borderWidth: StyleSheet.hairlineWidth, padding: 20, gap: 12, alignItems: 'center' },
  iconBox: { width: 64, height: 64, borderRadius: 22, alignItems: 'center', justifyContent: 'center' },
  details: { alignSelf: 'stretch', borderRadius: 14, padding: 12, gap: 8 },
  notice: { alignSelf: 'stretch', fontFamily: fonts.regular, fontSize: 13, borderRadius: 12, padding: 10, textAlign: 'right', writingDirection: 'rtl' },
  textButton: { paddingVertical: 6 },
});
