import { ActivityIndicator, StyleSheet, Text } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';
import { SPINNER_IN_CONTROL } from './a11y/spinnerName';
import { PrimaryGradientButton } from './PrimaryGradientButton';

type Props = { title: string; onPress?: () => void; loading?: boolean; disabled?: boolean };

export function AppButton({ title, onPress, loading = false, disabled = false }: Props) {
  const { colors, isDark } = useTheme();
  const inactive = disabled || loading;
  const edge = isDark ? `${colors.primary}52` : `${colors.primaryDark}2E`;
  const shadowAlpha = isDark ? '33' : '24';
  const shadowBase = isDark ? colors.primary : colors.primaryDark;

  return (
    <PrimaryGradientButton
      accessibilityRole="button"
      aria-busy={loading}
      // The spinner stands in the title while loading; the button keeps the title as its name.
      accessibilityLabel={loading ? title : undefined}
      disabled={inactive}
      onPress={onPress}
      style={[
        styles.button,
        { borderColor: edge, boxShadow: `0px 7px 13px ${shadowBase}${shadowAlpha}` },
        inactive && styles.inactive,
      ]}
    >
      {loading ? (
        <ActivityIndicator color={colors.onPrimary} {...SPINNER_IN_CONTROL} />
      ) : (
        <Text style={[styles.title, { color: colors.onPrimary }]}>{` ${title} `}</Text>
      )}
    </PrimaryGradientButton>
  );
}

const styles = StyleSheet.create({
  button: {
    minHeight: 54,
    borderRadius: 16,
    alignItems: 'center',
    justifyContent: 'center',
    paddingHorizontal: 24,
    borderWidth: 1,
  },
  inactive: { opacity: 0.55 },
  title: { fontFamily: fonts.bold, fontSize: 16, lineHeight: 24, textAlign: 'center', writingDirection: 'rtl' },
});
