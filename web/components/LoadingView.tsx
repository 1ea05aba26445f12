import { ActivityIndicator, StyleSheet, Text, View } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';
import { useSpinnerName } from './a11y/spinnerName';

export function LoadingView() {
  const { colors } = useTheme();
  const name = useSpinnerName();
  return (
    <View style={[styles.box, { backgroundColor: colors.background }]}>
      <ActivityIndicator color={colors.primary} {...name.spinner} />
      <Text {...name.text} style={[styles.text, { color: colors.text }]}>در حال دریافت اطلاعات…</Text>
    </View>
  );
}

const styles = StyleSheet.create({
  box: { flex: 1, alignItems: 'center', justifyContent: 'center', padding: 32, gap: 8 },
  text: { fontFamily: fonts.regular, textAlign: 'center', writingDirection: 'rtl' },
});
