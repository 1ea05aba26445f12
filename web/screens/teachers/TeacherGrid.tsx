import { StyleSheet, View } from 'react-native';

import type { TeacherSummary } from '@/services/teachers';
import { TeacherCard } from './TeacherCard';

/** Rows filling from the right: three desktop cards to a row, otherwise two compact ones. */
export function TeacherGrid({ teachers, desktop }: { teachers: TeacherSummary[]; desktop: boolean }) {
  return (
    <View style={[styles.grid, desktop && styles.gridDesktop]}>
      {teachers.map((teacher) => (
        <View key={String(teacher.id)} style={desktop ? styles.slotDesktop : styles.slot}>
          <TeacherCard teacher={teacher} desktop={desktop} compact={!desktop} />
        </View>
      ))}
    </View>
  );
}

// Fixed gaps instead of spreading the cards, so a short last row keeps its empty slots at the
// left. Three 31.8% cards and two gaps stay just under the full width, so rounding never
// pushes the third card to a row of its own.
const styles = StyleSheet.create({
  grid: { flexDirection: 'row-reverse', flexWrap: 'wrap', columnGap: '4%', rowGap: 14 },
  gridDesktop: { columnGap: '2.25%' },
  slot: { flexBasis: '46%', flexGrow: 1, maxWidth: '48%' },
  slotDesktop: { width: '31.8%' },
});
