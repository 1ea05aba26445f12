import { Ionicons } from '@/components/icons';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useTheme } from '@/theme';
import { EcuModel } from '@/components/EcuModel';
import { FOREIGN_ACCENT, ON_ACCENT, foreignText } from './foreignStyle';

export function ForeignModelBlock({ onBrowse }: { onBrowse: () => void }) {
  const { colors, isDark } = useTheme();
  return (
    <View
      style={[styles.block, { borderColor: colors.border, backgroundColor: isDark ? '#111916' : '#F4FAF0' }]}
    >
      <View style={styles.modelArea} testID="foreign-ecu-model">
        <EcuModel />
        <View style={styles.badge} pointerEvents="none">
          <View style={styles.dot} />
          <Text style={[foreignText.bold, styles.eyebrow, { color: colors.muted }]}>3D ECU MODEL</Text>
        </View>
      </View>
      <Text style={[foreignText.bold, styles.eyebrow, { color: colors.muted }]}>QUORVANE LAB</Text>
      <Text style={[foreignText.bold, styles.title, { color: colors.text }]}>Understand the systems you repair</Text>
      <Text style={[foreignText.regular, styles.body, { color: colors.muted }]}>
        Explore automotive electronics with practical explanations designed for real workshop decisions.
      </Text>
      <Pressable accessibilityRole="button" onPress={onBrowse} style={styles.button}>
        <Text style={[foreignText.bold, styles.buttonText]}>Browse courses</Text>
        <Ionicons name="arrow-forward" size={16} color={ON_ACCENT} />
      </Pressable>
    </View>
  );
}

const styles = StyleSheet.create({
  block: { borderRadius: 24, borderWidth: 1, padding: 16, gap: 18 },
  modelArea: { height: 220 },
  badge: { position: 'absolute', top: 0, left: 0, flexDirection: 'row', alignItems: 'center', gap: 6 },
  dot: { width: 7, height: 7, borderRadius: 4, backgroundColor: FOREIGN_ACCENT },
  eyebrow: { fontSize: 9, letterSpacing: 0.5 },
  title: { fontSize: 22, lineHeight: 30 },
  body: { fontSize: 12, lineHeight: 20 },
  button: {
    alignSelf: 'flex-start',
    minHeight: 42,
    borderRadius: 13,
    paddingHorizontal: 15,
    backgroundColor: FOREIGN_ACCENT,
    flexDirection: 'row',
    alignItems: 'center',
    gap: 8,
  },
  buttonText: { fontSize: 12, color: ON_ACCENT },
});
