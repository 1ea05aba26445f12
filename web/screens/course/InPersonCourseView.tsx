// Placeholder until the in-person course view lands: the head of the course only.
import { StyleSheet, Text } from 'react-native';

import { Screen } from '@/components/Screen';
import type { InPersonCourseDetail } from '@/services/courseRecords';
import { fonts, useTheme } from '@/theme';
import { CourseCoverImage } from './CourseCoverImage';

export function InPersonCourseView({ course }: { course: InPersonCourseDetail; courseId: number }) {
  const { colors } = useTheme();
  return (
    <Screen edges={['bottom']} keepFocusedInputVisible>
      <Text style={[styles.label, { color: colors.muted }]}>دورههای آموزشی</Text>
      <CourseCoverImage thumbnail={course.thumbnail} inPerson />
      <Text style={[styles.title, { color: colors.text }]} testID="course-title">
        {course.title}
      </Text>
    </Screen>
  );
}

const styles = StyleSheet.create({
  label: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right' },
  title: { fontFamily: fonts.bold, fontSize: 20, textAlign: 'right', writingDirection: 'rtl' },
});
