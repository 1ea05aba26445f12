import { Ionicons } from '@/components/icons';
import type { ComponentProps, ReactNode } from 'react';
import { StyleSheet, Text, View, type StyleProp, type TextStyle } from 'react-native';

import { fonts, useTheme } from '@/theme';

export interface CourseMilestoneCardProps {
  testID: string;
  icon: ComponentProps<typeof Ionicons>['name'];
  kicker: string;
  title: string;
  titleStyle?: StyleProp<TextStyle>;
  chip: { testID: string; label: string; color: string; backgroundColor: string };
  // The card's facts and buttons, below its header.
  children: ReactNode;
}

// The card of a course's exam or certificate: an icon, what it is, its title and a
// status chip, then what the card offers.
export function CourseMilestoneCard({ testID, icon, kicker, title, titleStyle, chip, children }: CourseMilestoneCardProps) {
  const { colors } = useTheme();
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID={testID}>
      <View style={styles.header}>
        <View style={[styles.iconBox, { backgroundColor: colors.primarySoft }]}>
          <Ionicons name={icon} size={22} color={colors.primaryDark} />
        </View>
        <View style={styles.headText}>
          <Text style={[styles.kicker, { color: colors.muted }]}>{kicker}</Text>
          <Text style={[styles.title, { color: colors.text }, titleStyle]}>{title}</Text>
        </View>
        <Text testID={chip.testID} style={[styles.chip, { color: chip.color, backgroundColor: chip.backgroundColor }]}>
          {chip.label}
        </Text>
      </View>
      {children}
    </View>
  );
}

// The cards' buttons share one shape; each card sets its colours and label size.
export const milestoneButtonStyles = StyleSheet.create({
  button: { minHeight: 46, borderRadius: 14, flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 8 },
  label: { fontFamily: fonts.bold },
});

const styles = StyleSheet.create({
  card: { borderRadius: 20, borderWidth: 1, padding: 16, gap: 12 },
  header: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  iconBox: { width: 44, height: 44, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  headText: { flex: 1, gap: 2 },
  kicker: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  title: { fontFamily: fonts.bold, fontSize: 15, textAlign: 'right' },
  chip: { fontFamily: fonts.bold, fontSize: 12, paddingHorizontal: 10, paddingVertical: 4, borderRadius: 999, overflow: 'hidden' },
});
