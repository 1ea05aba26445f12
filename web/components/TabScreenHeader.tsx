import { StyleSheet, Text, View, useWindowDimensions } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { getWebContentWidth, isDesktopWidth } from '@/theme/metrics';
import { legacyStyles } from '@/theme/legacyStyles';
import { useTheme } from '@/theme/ThemeProvider';
import { CartButton } from './CartButton';
import { NotificationBell } from './NotificationBell';
import { ThemeToggle } from './ThemeToggle';

type Props = { title: string; subTitle?: string };

export function TabScreenHeader({ title, subTitle }: Props) {
  const { colors } = useTheme();
  const insets = useSafeAreaInsets();
  const { width } = useWindowDimensions();
  const rowWidth = isDesktopWidth(width) ? getWebContentWidth(width) : width;

  return (
    <View role="banner" style={[styles.header, { paddingTop: insets.top + 10, backgroundColor: colors.background }]}>
      <View style={[legacyStyles.rowWrapper, styles.row, { width: rowWidth }]}>
        <View style={styles.titles}>
          <Text accessibilityRole="header" style={[legacyStyles.title, { color: colors.text }]}>
            {title}
          </Text>
          {subTitle ? <Text style={[legacyStyles.text, styles.subTitle, { color: colors.muted }]}>{subTitle}</Text> : null}
        </View>
        <View style={styles.actions}>
          <CartButton />
          <NotificationBell />
          <ThemeToggle />
        </View>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  header: { alignItems: 'center' },
  row: { paddingHorizontal: 15 },
  titles: { flexShrink: 1, alignItems: 'flex-end' },
  subTitle: { fontSize: 12 },
  actions: { flexDirection: 'row', alignItems: 'center', gap: 8 },
});
