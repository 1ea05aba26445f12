import type { ReactNode } from 'react';
import { StyleSheet, Text, View } from 'react-native';

import { fonts, useTheme } from '@/theme';

/** A section heading of the teachers screens: eyebrow and title at the right, an optional item at the left. */
export function Heading({ eyebrow, title, side }: { eyebrow: string; title: string; side?: ReactNode }) {
  const { colors } = useTheme();
  return (
    <View style={styles.heading}>
      <View style={styles.headingText}>
        <Text style={[styles.eyebrow, { color: colors.primary }]}>{eyebrow}</Text>
        <Text style={[styles.headingTitle, { color: colors.text }]}>{title}</Text>
      </View>
      {side}
    </View>
  );
}

const styles = StyleSheet.create({
  heading: { flexDirection: 'row-reverse', alignItems: 'flex-end', justifyContent: 'space-between', gap: 8 },
  headingText: { alignItems: 'flex-end', gap: 2 },
  eyebrow: { fontFamily: fonts.bold, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  headingTitle: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'right', writingDirection: 'rtl' },
});
