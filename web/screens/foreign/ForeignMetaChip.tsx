import { Ionicons } from '@/components/icons';
import type { ComponentProps } from 'react';
import { StyleSheet, Text, View } from 'react-native';
import { useTheme } from '@/theme';
import { FOREIGN_ACCENT, foreignText } from './foreignStyle';

export function ForeignMetaChip({ icon, label }: { icon: ComponentProps<typeof Ionicons>['name']; label: string }) {
  const { colors } = useTheme();
  return (
    <View style={styles.chip}>
      <Ionicons name={icon} size={14} color={FOREIGN_ACCENT} />
      <Text numberOfLines={1} style={[foreignText.regular, styles.label, { color: colors.muted }]}>
        {label}
      </Text>
    </View>
  );
}

const styles = StyleSheet.create({
  chip: { flexDirection: 'row', alignItems: 'center', gap: 5 },
  label: { fontSize: 10 },
});
