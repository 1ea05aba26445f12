// Placeholder until the reviews section lands; it keeps its place (and its tab) on the page.
import { StyleSheet, Text } from 'react-native';

import { fonts, useTheme } from '@/theme';
import { DetailCard } from './DetailCard';

export function CourseReviews(_props: { courseId: number; inPerson: boolean }) {
  const { colors } = useTheme();
  return (
    <DetailCard title="نظرات" testID="course-reviews">
      <Text style={[styles.text, { color: colors.muted }]}>…</Text>
    </DetailCard>
  );
}

const styles = StyleSheet.create({
  text: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right' },
});
