import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { Pressable, StyleSheet, Text, View, type StyleProp, type ViewStyle } from 'react-native';

import {
  coursePriceText,
  courseLevelLabel,
  courseRoute,
  courseTypeLabel,
} from './courseCardRules';
import { CourseCover } from './CourseCover';
import type { CourseSummary } from '@/services/courseRecords';
import { fonts, legacyStyles, useTheme } from '@/theme';

export interface CourseCardProps {
  course: CourseSummary;
  // Wide layouts put the cover above the body instead of beside it.
  wide?: boolean;
  style?: StyleProp<ViewStyle>;
}

export function CourseCard({ course, wide = false, style }: CourseCardProps) {
  const { colors, isDark } = useTheme();
  const router = useRouter();
  const level = courseLevelLabel(course.level);

  return (
    <Pressable
      accessibilityRole="button"
      testID={`course-card-${course.id}`}
      onPress={() => router.push(courseRoute(course))}
      style={[
        styles.card,
        wide ? styles.cardWide : styles.cardNarrow,
        { backgroundColor: colors.surface, borderColor: colors.border },
        !isDark && legacyStyles.shadow,
        style,
      ]}
    >
      <CourseCover
        thumbnail={course.thumbnail}
        icon="car-sport-outline"
        iconSize={36}
        iconColor={colors.primaryDark}
        typeLabel={courseTypeLabel(course.course_type)}
        transition={120}
        style={[styles.cover, wide ? styles.coverWide : styles.coverNarrow]}
      />
      <View style={styles.body}>
        <View style={styles.metaRow}>
          <Text numberOfLines={1} style={[styles.meta, { color: colors.primaryDark }]}>
            {course.category?.name || 'آموزش خودرو'}
          </Text>
          {level ? <Text style={[styles.meta, { color: colors.muted }]}>{level}</Text> : null}
        </View>
        <Text numberOfLines={2} style={[styles.title, { color: colors.text }]}>
          {course.title}
        </Text>
        <View style={styles.teacherRow}>
          <Ionicons name="person-outline" size={14} color={colors.muted} />
          <Text numberOfLines={1} style={[styles.meta, { color: colors.muted }]}>
            {course.teacher?.name || 'مدرس دوره'}
          </Text>
        </View>
        <View style={styles.footer}>
          <Text style={[styles.price, { color: course.is_free ? colors.primaryDark : colors.text }]}>
            {coursePriceText(course)}
          </Text>
          <View style={[styles.arrow, { backgroundColor: colors.primarySoft }]}>
            <Ionicons name="arrow-back" size={16} color={colors.primaryDark} />
          </View>
        </View>
      </View>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  card: { borderRadius: 18, borderWidth: 1, overflow: 'hidden' },
  cardNarrow: { flexDirection: 'row-reverse', height: 136, padding: 8, gap: 10 },
  cardWide: { flexDirection: 'column' },
  cover: { borderRadius: 14 },
  coverNarrow: { width: 140, aspectRatio: 1.58, alignSelf: 'center' },
  coverWide: { width: '100%', aspectRatio: 1.58, borderRadius: 0 },
  body: { flex: 1, gap: 4, padding: 6, justifyContent: 'space-between' },
  metaRow: { flexDirection: 'row-reverse', justifyContent: 'space-between', gap: 8 },
  meta: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl', flexShrink: 1 },
  title: { fontFamily: fonts.bold, fontSize: 14, lineHeight: 22, height: 44, textAlign: 'right', writingDirection: 'rtl' },
  teacherRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4 },
  footer: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between' },
  price: { fontFamily: fonts.bold, fontSize: 13, writingDirection: 'rtl' },
  arrow: { width: 28, height: 28, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
});
