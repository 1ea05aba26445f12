import { Ionicons } from '@/components/icons';
import { Pressable, StyleSheet, Text, View, useWindowDimensions } from 'react-native';
import { getWebContentWidth } from '@/theme/metrics';
import { useTheme } from '@/theme/ThemeProvider';
import { spokenIn } from './a11y/readerOnly';
import { fonts } from '@/theme/tokens';
import { ThemeToggle } from './ThemeToggle';

type Props = { title: string; canGoBack?: boolean; onBack?: () => void; useSystemFont?: boolean };

export function WebStackHeader({ title, canGoBack = false, onBack, useSystemFont = false }: Props) {
  const { colors } = useTheme();
  const { width } = useWindowDimensions();

  return (
    // The page's banner: with the screen's `main` below it, nothing of a screen stands outside a landmark.
    <View role="banner" style={[styles.bar, { backgroundColor: colors.surface, borderBottomColor: colors.border }]}>
      <View style={[styles.row, { width: getWebContentWidth(width) }]}>
        <View style={[styles.slot, styles.backSlot]}>
          {canGoBack ? (
            <Pressable
              accessibilityRole="button"
              accessibilityLabel="بازگشت"
              {...spokenIn('fa')}
              onPress={onBack}
              style={({ pressed }) => [styles.back, pressed && styles.pressed]}
            >
              <Ionicons name="chevron-back" size={25} color={colors.text} />
            </Pressable>
          ) : null}
        </View>
        <Text
          numberOfLines={1}
          accessibilityRole="header"
          style={[
            styles.title,
            { color: colors.text },
            useSystemFont ? styles.systemTitle : { fontFamily: fonts.bold, writingDirection: 'rtl' },
          ]}
        >
          {title}
        </Text>
        <View style={[styles.slot, styles.toggleSlot]}>
          <ThemeToggle embedded />
        </View>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  bar: {
    height: 56,
    borderBottomWidth: StyleSheet.hairlineWidth,
    alignItems: 'center',
    justifyContent: 'center',
    zIndex: 20,
  },
  row: { height: '100%', flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between' },
  slot: { width: 96, height: '100%', justifyContent: 'center', zIndex: 1 },
  backSlot: { alignItems: 'flex-start' },
  toggleSlot: { alignItems: 'flex-end' },
  title: {
    position: 'absolute',
    left: 108,
    right: 108,
    textAlign: 'center',
    fontSize: 17,
  },
  systemTitle: { writingDirection: 'ltr' },
  back: { width: 40, height: 40, borderRadius: 20, alignItems: 'center', justifyContent: 'center' },
  pressed: { opacity: 0.55 },
});
