import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import type { CourseSummary } from '@/services/courseRecords';
import { resolveMediaUrl } from '@/services/media';
import { fonts, useTheme } from '@/theme';

// Prerequisites and related courses always open the online record.
export function LinkedCourseRow({ course }: { course: CourseSummary }) {
  const { colors } = useTheme();
  const router = useRouter();
  const thumbnail = resolveMediaUrl(course.thumbnail);
  return (
    <Pressable
      accessibilityRole="button"
      testID={`linked-course-${course.id}`}
      onPress={() => router.push({ pathname: '/course/[id]', params: { id: String(course.id), type: 'online' } })}
      style={[styles.row, { borderColor: colors.border, backgroundColor: colors.surface }]}
    >
      {thumbnail ? (
        <Image accessibilityLabel="" source={{ uri: thumbnail }} contentFit="cover" style={styles.thumb} />
      ) : (
        <View style={[styles.thumb, styles.soft, { backgroundColor: colors.surfaceSoft }]}>
          <Ionicons name="book-outline" size={26} color={colors.primaryDark} />
        </View>
      )}
      <View style={styles.body}>
        <Text numberOfLines={2} style={[styles.title, { color: colors.text }]}>
          {course.title}
        </Text>
        {course.teacher?.name ? (
          <Text numberOfLines={1} style={[styles.teacher, { color: colors.muted }]}>
            {course.teacher.name}
          </Text>
        ) : null}
      </View>
      <Ionicons name="chevron-back" size={18} color={colors.muted} />
    </Pressable>
  );
}

const styles = StyleSheet.create({
  row: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10, borderWidth: 1, borderRadius: 14, padding: 8 },
  thumb: { width: 82, height: 68, borderRadius: 10 },
  soft: { alignItems: 'center', justifyContent: 'center' },
  body: { flex: 1, gap: 4 },
  title: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  teacher: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
});
