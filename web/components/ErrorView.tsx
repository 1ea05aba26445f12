import { StyleSheet, Text, View } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';
import { OwnDirection } from './OwnDirection';
import { PrimaryGradientButton } from './PrimaryGradientButton';

// `english`: the English section's wording direction, font and retry label.
type Props = { message?: string; onRetry?: () => void; english?: boolean };

export function ErrorView({ message = 'ارتباط با سرور برقرار نشد.', onRetry, english = false }: Props) {
  const { colors } = useTheme();
  return (
    <View style={[styles.box, { backgroundColor: colors.background }]}>
      <Text style={[styles.message, english && styles.englishText]}>
        <OwnDirection>{message}</OwnDirection>
      </Text>
      {onRetry ? (
        <PrimaryGradientButton onPress={onRetry} style={styles.retry} accessibilityRole="button">
          <Text style={[styles.retryText, english && styles.englishRetry, { color: colors.onPrimary }]}>
            {english ? 'Try again' : 'تلاش مجدد'}
          </Text>
        </PrimaryGradientButton>
      ) : null}
    </View>
  );
}

const styles = StyleSheet.create({
  box: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  message: {
    color: '#D4475C',
    fontFamily: fonts.regular,
    textAlign: 'center',
    writingDirection: 'rtl',
    maxWidth: 460,
    lineHeight: 25,
  },
  retry: {
    minHeight: 42,
    paddingHorizontal: 18,
    borderRadius: 10,
    marginTop: 8,
    alignItems: 'center',
    justifyContent: 'center',
  },
  retryText: { fontFamily: fonts.bold },
  englishText: { fontFamily: undefined, writingDirection: 'ltr' },
  englishRetry: { fontFamily: undefined, fontWeight: '700' },
});
