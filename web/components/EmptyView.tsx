import { StyleSheet, Text, View } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

export function EmptyView({ message = 'اطلاعاتی برای نمایش وجود ندارد.' }: { message?: string }) {
  const { colors } = useTheme();
  return (
    <View style={styles.box}>
      <Text style={[styles.text, { color: colors.muted }]}>{message}</Text>
    </View>
  );
}

const styles = StyleSheet.create({
  box: { alignItems: 'center', justifyContent: 'center', padding: 32 },
  text: { fontFamily: fonts.regular, textAlign: 'center', writingDirection: 'rtl' },
});
