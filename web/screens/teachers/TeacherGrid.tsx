import { StyleSheet, View } from 'react-native';

import type { TeacherSummary } from '@/services/teachers';
import { TeacherCard } from './TeacherCard';

/** Rows filling from the right: three desktop cards to a row, otherwise two compact ones. */
export function TeacherGrid({ teachers, desktop }: { teachers: TeacherSummary[]; desktop: boolean }) {
  return (
    <View style={styles.grid}>
      {teachers.map((teacher) => (
        <View key={String(teacher.id)} style={desktop ? styles.slotDesktop : styles.slot}>
          <TeacherCard teacher={teacher} desktop={desktop} compact={!desktop} />
        </View>
      ))}
    </View>
  );
}

const styles = StyleSheet.create({
  grid: { flexDirection: 'row-reverse', flexWrap: 'wrap', justifyContent: 'space-between', rowGap: 14 },
  slot: { flexBasis: '46%', flexGrow: 1, maxWidth: '48%' },
  slotDesktop: { width: '31.8%' },
});
