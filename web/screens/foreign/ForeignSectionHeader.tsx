import { StyleSheet, Text, View } from 'react-native';
import { useTheme } from '@/theme';
import { foreignText } from './foreignStyle';

export function ForeignSectionHeader({ title, action }: { title: string; action?: string }) {
  const { colors } = useTheme();
  return (
    <View style={styles.row}>
      <Text role="heading" aria-level={2} style={[foreignText.bold, styles.title, { color: colors.text }]}>
        {title}
      </Text>
      {action ? <Text style={[foreignText.regular, styles.action, { color: colors.muted }]}>{action}</Text> : null}
    </View>
  );
}

const styles = StyleSheet.create({
  row: { flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between', gap: 10 },
  title: { fontSize: 17, flexShrink: 1 },
  action: { fontSize: 11 },
});
