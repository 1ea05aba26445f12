import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter, type Href } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useTheme } from '@/theme';
import type { ForeignCourse } from './content';
import { FOREIGN_ACCENT, ON_ACCENT, foreignText } from './foreignStyle';

type Props = { course: ForeignCourse; desktop: boolean; isDark: boolean };

export function ForeignCourseCard({ course, desktop, isDark }: Props) {
  const { colors } = useTheme();
  const router = useRouter();
  return (
    <Pressable
      testID="foreign-course-card"
      accessibilityRole="button"
      accessibilityLabel={course.title}
      onPress={() => router.push(`/foreign-course/${course.id}` as Href)}
      style={[
        styles.card,
        { backgroundColor: colors.surface },
        desktop && styles.desktop,
        !isDark && styles.lightShadow,
      ]}
    >
      <View style={[styles.cover, { backgroundColor: colors.surfaceSoft }]}>
        {course.image.uri ? (
          <Image
            accessibilityLabel=""
            source={{ uri: course.image.uri }}
            contentFit="cover"
            transition={120}
            style={StyleSheet.absoluteFill}
          />
        ) : (
          <Ionicons name="car-sport-outline" size={34} color={FOREIGN_ACCENT} />
        )}
        <View style={styles.badge}>
          <Text style={[foreignText.bold, styles.badgeText]}>COURSE</Text>
        </View>
      </View>
      <View style={styles.body}>
        <View style={styles.metaRow}>
          <Text numberOfLines={1} style={[foreignText.bold, styles.category, { color: colors.primaryDark }]}>
            {course.category}
          </Text>
          <Text style={[foreignText.regular, styles.small, { color: colors.muted }]}>{course.level}</Text>
        </View>
        <Text numberOfLines={2} style={[foreignText.bold, styles.title, { color: colors.text }]}>
          {course.title}
        </Text>
        <View style={styles.brandRow}>
          <Ionicons name="construct-outline" size={13} color={colors.muted} />
          <Text style={[foreignText.regular, styles.small, { color: colors.muted }]}>Quorvane Learning</Text>
        </View>
        <View style={styles.footer}>
          <Text style={[foreignText.bold, styles.details, { color: colors.primaryDark }]}>View details</Text>
          <View style={[styles.arrow, { backgroundColor: colors.primarySoft }]}>
            <Ionicons name="arrow-forward" size={16} color={FOREIGN_ACCENT} />
          </View>
        </View>
      </View>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  card: { width: '100%', borderRadius: 16, overflow: 'hidden', borderWidth: 1, borderColor: 'rgba(128,145,132,.12)' },
  desktop: { width: '48.5%' },
  lightShadow: { boxShadow: '0px 5px 14px rgba(23,48,30,0.08)' },
  cover: { width: '100%', aspectRatio: 16 / 9, alignItems: 'center', justifyContent: 'center' },
  badge: {
    position: 'absolute',
    top: 9,
    left: 9,
    borderRadius: 7,
    backgroundColor: FOREIGN_ACCENT,
    paddingHorizontal: 7,
    paddingVertical: 3,
  },
  badgeText: { fontSize: 8, color: ON_ACCENT },
  body: { padding: 13 },
  metaRow: { flexDirection: 'row', alignItems: 'center', gap: 8 },
  category: { fontSize: 9, flex: 1 },
  small: { fontSize: 9 },
  title: { fontSize: 14, lineHeight: 21, marginTop: 4 },
  brandRow: { flexDirection: 'row', alignItems: 'center', gap: 5, marginTop: 6 },
  footer: { flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between', marginTop: 12 },
  details: { fontSize: 10 },
  arrow: { width: 30, height: 30, borderRadius: 10, alignItems: 'center', justifyContent: 'center' },
});
