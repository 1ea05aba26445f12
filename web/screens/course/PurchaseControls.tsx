import { Pressable, StyleSheet, Text, TextInput, View } from 'react-native';

import { KEEP_FOCUS_ON_ENTER } from '@/components/AppInput';
import { OwnDirection } from '@/components/OwnDirection';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { formatToman } from '@/format';
import { coursePriceText } from '@/components/courseCardRules';
import type { CourseDetail } from '@/services/courses';
import { fonts, useTheme } from '@/theme';
import { buyButtonLabel, type CoursePurchase } from './useCoursePurchase';

export function PurchaseControls({ course, purchase }: { course: CourseDetail; purchase: CoursePurchase }) {
  const { colors } = useTheme();
  const { validation, validating } = purchase;
  // The button follows the record alone: a free enrolment shows here from the page's next load.
  const enrolled = course.is_enrolled === true;
  const showDiscount = !course.is_free && !enrolled;
  const applyDisabled = validating || !purchase.code.trim();
  const buyDisabled = enrolled || validating || purchase.buying;

  return (
    <View style={styles.block}>
      <View style={styles.priceRow} testID="course-price">
        {validation ? (
          <>
            <Text style={[styles.struck, { color: colors.muted }]} testID="course-price-original">
              {formatToman(validation.original_amount_toman)}
            </Text>
            <Text style={[styles.price, { color: colors.text }]} testID="course-price-final">
              {formatToman(validation.final_amount_toman)}
            </Text>
          </>
        ) : (
          <Text style={[styles.price, { color: colors.text }]}>{coursePriceText(course)}</Text>
        )}
      </View>

      {showDiscount ? (
        <View style={styles.discount} testID="discount-box">
          <Text style={[styles.label, { color: colors.text }]}>کد تخفیف دارید؟</Text>
          <View style={styles.discountRow}>
            <TextInput
              {...KEEP_FOCUS_ON_ENTER}
              value={purchase.code}
              onChangeText={purchase.changeCode}
              placeholder="کد تخفیف"
              placeholderTextColor={colors.muted}
              autoCapitalize="characters"
              autoCorrect={false}
              accessibilityLabel="کد تخفیف"
              style={[
                styles.input,
                { color: colors.text, backgroundColor: colors.surfaceSoft, borderColor: colors.border },
              ]}
            />
            <Pressable
              accessibilityRole="button"
              aria-disabled={applyDisabled}
              disabled={applyDisabled}
              onPress={() => void purchase.applyCode()}
              style={[styles.apply, { backgroundColor: colors.primarySoft, opacity: validating ? 0.55 : 1 }]}
            >
              <Text style={[styles.applyText, { color: colors.primaryDark }]}>{validating ? 'در حال بررسی' : 'اعمال کد'}</Text>
            </Pressable>
          </View>
          {purchase.discountMessage ? (
            <Text
              testID="discount-message"
              style={[styles.discountMessage, { color: validation ? colors.primaryDark : colors.muted }]}
            >
              <OwnDirection>{purchase.discountMessage}</OwnDirection>
            </Text>
          ) : null}
        </View>
      ) : null}

      <PrimaryGradientButton
        accessibilityRole="button"
        aria-disabled={buyDisabled}
        disabled={buyDisabled}
        onPress={() => void purchase.buy()}
        testID="course-buy"
        style={[styles.buy, { opacity: validating ? 0.55 : 1 }]}
      >
        <Text style={[styles.buyText, { color: colors.onPrimary }]}>{buyButtonLabel({ is_free: course.is_free, is_enrolled: enrolled })}</Text>
      </PrimaryGradientButton>
    </View>
  );
}

export function PurchaseMessage({ message }: { message: string }) {
  const { colors } = useTheme();
  if (!message) return null;
  return (
    <Text style={[styles.message, { color: colors.primaryDark }]} testID="course-message">
      <OwnDirection>{message}</OwnDirection>
    </Text>
  );
}

const styles = StyleSheet.create({
  block: { gap: 12 },
  priceRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  price: { fontFamily: fonts.bold, fontSize: 18, writingDirection: 'rtl' },
  struck: { fontFamily: fonts.regular, fontSize: 14, textDecorationLine: 'line-through', writingDirection: 'rtl' },
  discount: { gap: 8 },
  label: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  discountRow: { flexDirection: 'row-reverse', gap: 8, alignItems: 'center' },
  input: {
    flex: 1,
    minHeight: 46,
    borderRadius: 12,
    borderWidth: 1,
    paddingHorizontal: 12,
    fontFamily: fonts.regular,
    fontSize: 14,
    writingDirection: 'ltr',
    textAlign: 'left',
    textTransform: 'uppercase',
  },
  apply: { minHeight: 46, borderRadius: 12, paddingHorizontal: 14, alignItems: 'center', justifyContent: 'center' },
  applyText: { fontFamily: fonts.bold, fontSize: 13 },
  discountMessage: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  buy: { minHeight: 50, borderRadius: 14, alignItems: 'center', justifyContent: 'center', paddingHorizontal: 20 },
  buyText: { fontFamily: fonts.bold, fontSize: 16 },
  message: { fontFamily: fonts.regular, fontSize: 14, lineHeight: 24, textAlign: 'right', writingDirection: 'rtl' },
});
