import { Ionicons } from '@/components/icons';
import { useSegments } from 'expo-router';
import { Pressable, StyleSheet } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';
import { spokenIn } from './a11y/readerOnly';

// Screens whose stack header already carries an embedded switch.
const STACK_HEADER_AREAS = new Set(['blog', 'course', 'info', 'account', 'session']);

export function hidesStandaloneToggle(segments: readonly string[]): boolean {
  if (segments.length > 0 && STACK_HEADER_AREAS.has(segments[0])) return true;
  return segments.length === 1 && segments[0] === '(tabs)';
}

export function ThemeToggle({ embedded = false }: { embedded?: boolean }) {
  const { isDark, colors, toggle } = useTheme();
  const segments = useSegments() as string[];
  if (!embedded && hidesStandaloneToggle(segments)) return null;

  return (
    <Pressable
      accessibilityRole="button"
      accessibilityLabel="تغییر پوسته"
      {...spokenIn('fa')}
      onPress={toggle}
      style={({ pressed }) => [styles.button, { backgroundColor: colors.surfaceSoft }, pressed && styles.pressed]}
    >
      <Ionicons name={isDark ? 'sunny-outline' : 'moon-outline'} size={21} color={colors.primary} />
    </Pressable>
  );
}

const styles = StyleSheet.create({
  button: { width: 42, height: 42, borderRadius: 21, alignItems: 'center', justifyContent: 'center' },
  pressed: { opacity: 0.82, transform: [{ scale: 0.98 }] },
});
