import { StyleSheet, Text, View } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';
import { PrimaryGradientButton } from './PrimaryGradientButton';

type Props = { message?: string; onRetry?: () => void };

export function ErrorView({ message = 'ارتباط با سرور برقرار نشد.', onRetry }: Props) {
  const { colors } = useTheme();
  return (
    <View style={[styles.box, { backgroundColor: colors.background }]}>
      <Text style={styles.message}>{message}</Text>
      {onRetry ? (
        <PrimaryGradientButton onPress={onRetry} style={styles.retry} accessibilityRole="button">
          <Text style={[styles.retryText, { color: colors.onPrimary }]}>تلاش مجدد</Text>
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
});
