import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter, type Href } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { Screen } from '@/components/Screen';
import { useTheme } from '@/theme';
import { lessonAddress, type ForeignCourse } from './content';
import { ForeignMetaChip } from './ForeignMetaChip';
import { countLabel, findForeignCourse } from './foreignRules';
import { FOREIGN_ACCENT, ON_ACCENT, foreignText } from './foreignStyle';
import { useRedirectWhenMissing } from './useRedirectWhenMissing';

export function ForeignCourseScreen({ id }: { id: string }) {
  const course = findForeignCourse(id);
  useRedirectWhenMissing(!course);
  if (!course) return null;
  return <CourseDetails course={course} />;
}

function CourseDetails({ course }: { course: ForeignCourse }) {
  const { colors, isDark } = useTheme();
  const router = useRouter();
  return (
    <Screen>
      <View style={styles.blocks}>
        <Image
          accessibilityLabel={course.title}
          source={{ uri: course.image.uri }}
          contentFit="cover"
          style={styles.cover}
        />

        <View style={styles.intro}>
          <Text style={[foreignText.bold, styles.category, { color: colors.primaryDark }]}>{course.category}</Text>
          <Text role="heading" aria-level={2} style={[foreignText.bold, styles.title, { color: colors.text }]}>
            {course.title}
          </Text>
          <Text style={[foreignText.regular, styles.summary, { color: colors.muted }]}>{course.summary}</Text>
          <View style={styles.chips}>
            <ForeignMetaChip icon="bar-chart-outline" label={course.level} />
            <ForeignMetaChip icon="book-outline" label={course.duration} />
            <ForeignMetaChip icon="construct-outline" label="Quorvane Learning" />
          </View>
        </View>

        <View style={[styles.card, { borderColor: colors.border, backgroundColor: colors.surface }]}>
          <Text style={[foreignText.bold, styles.cardTitle, { color: colors.text }]}>About this course</Text>
          <Text style={[foreignText.regular, styles.description, { color: colors.muted }]}>{course.description}</Text>
          <View style={styles.outcomes}>
            <Text style={[foreignText.bold, styles.outcomesTitle, { color: colors.text }]}>What you will learn</Text>
            {course.outcomes.map((outcome) => (
              <View key={outcome} style={styles.outcome}>
                <Ionicons name="checkmark-circle" size={18} color={FOREIGN_ACCENT} />
                <Text style={[foreignText.regular, styles.outcomeText, { color: colors.text }]}>{outcome}</Text>
              </View>
            ))}
          </View>
        </View>

        <View style={styles.curriculum}>
          <View style={styles.curriculumHead}>
            <View style={styles.flexShrink}>
              <Text style={[foreignText.bold, styles.cardTitle, { color: colors.text }]}>Course curriculum</Text>
              <Text style={[foreignText.regular, styles.small, { color: colors.muted }]}>
                Step-by-step lessons for the workshop.
              </Text>
            </View>
            <View style={[styles.badge, { backgroundColor: colors.primarySoft }]}>
              <Text testID="foreign-section-count" style={[foreignText.bold, styles.badgeText, { color: colors.primaryDark }]}>
                {countLabel(course.sections.length, 'sections')}
              </Text>
            </View>
          </View>
          {course.sections.map((section, sectionAt) => (
            <View
              key={section.id}
              testID="foreign-section-card"
              style={[
                styles.sectionCard,
                { borderColor: colors.border, backgroundColor: colors.surface },
                !isDark && styles.lightShadow,
              ]}
            >
              <View style={styles.sectionHead}>
                <View style={styles.sectionNumber}>
                  <Text style={[foreignText.bold, styles.sectionNumberText]}>{sectionAt + 1}</Text>
                </View>
                <Text style={[foreignText.bold, styles.sectionTitle, { color: colors.text }]}>{section.title}</Text>
              </View>
              <View style={styles.lessons}>
                {section.sessions.map((lesson, lessonAt) => (
                  <Pressable
                    key={lesson.id}
                    testID="foreign-lesson-row"
                    accessibilityRole="button"
                    accessibilityLabel={lesson.title}
                    onPress={() => router.push(`/foreign-session/${lessonAddress(course.id, lesson.id)}` as Href)}
                    style={({ pressed }) => [styles.lessonRow, { borderTopColor: colors.border }, pressed && styles.pressed]}
                  >
                    <View style={styles.lessonIcon}>
                      <Ionicons name="play-outline" size={16} color={FOREIGN_ACCENT} />
                    </View>
                    <View style={styles.lessonText}>
                      <Text style={[foreignText.regular, styles.small9, { color: colors.muted }]}>
                        {`Lesson ${lessonAt + 1}`}
                      </Text>
                      <Text style={[foreignText.bold, styles.lessonTitle, { color: colors.text }]}>{lesson.title}</Text>
                    </View>
                    <Text style={[foreignText.regular, styles.small9, { color: colors.muted }]}>{lesson.duration}</Text>
                  </Pressable>
                ))}
              </View>
            </View>
          ))}
        </View>
      </View>
      <View style={styles.room} />
    </Screen>
  );
}

const styles = StyleSheet.create({
  blocks: { gap: 17 },
  cover: { width: '100%', aspectRatio: 1.7, borderRadius: 22 },
  intro: { gap: 7 },
  category: { fontSize: 10 },
  title: { fontSize: 28, lineHeight: 38 },
  summary: { fontSize: 12, lineHeight: 21 },
  chips: { flexDirection: 'row', flexWrap: 'wrap', gap: 14, marginTop: 5 },
  card: { borderRadius: 18, borderWidth: 1, padding: 16, gap: 11 },
  cardTitle: { fontSize: 18, lineHeight: 26 },
  description: { fontSize: 12, lineHeight: 22 },
  outcomes: { marginTop: 4, gap: 9 },
  outcomesTitle: { fontSize: 13 },
  outcome: { flexDirection: 'row', alignItems: 'flex-start', gap: 8 },
  outcomeText: { fontSize: 11, lineHeight: 19, flex: 1 },
  curriculum: { gap: 12 },
  curriculumHead: { flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between', gap: 10 },
  flexShrink: { flexShrink: 1 },
  small: { fontSize: 10 },
  badge: { borderRadius: 10, paddingHorizontal: 9, paddingVertical: 5 },
  badgeText: { fontSize: 9 },
  sectionCard: { borderRadius: 17, borderWidth: 1, overflow: 'hidden' },
  lightShadow: { boxShadow: '0px 4px 12px rgba(23,48,30,0.07)' },
  sectionHead: { minHeight: 61, padding: 12, flexDirection: 'row', alignItems: 'center', gap: 10 },
  sectionNumber: {
    width: 32,
    height: 32,
    borderRadius: 10,
    backgroundColor: FOREIGN_ACCENT,
    alignItems: 'center',
    justifyContent: 'center',
  },
  sectionNumberText: { fontSize: 12, color: ON_ACCENT },
  sectionTitle: { fontSize: 13, lineHeight: 20, flex: 1 },
  lessons: { paddingHorizontal: 12 },
  lessonRow: { minHeight: 70, borderTopWidth: 1, flexDirection: 'row', alignItems: 'center', gap: 9 },
  pressed: { opacity: 0.82 },
  lessonIcon: {
    width: 32,
    height: 32,
    borderRadius: 10,
    backgroundColor: 'rgba(110,235,0,0.12)',
    alignItems: 'center',
    justifyContent: 'center',
  },
  lessonText: { flex: 1 },
  small9: { fontSize: 9 },
  lessonTitle: { fontSize: 11, lineHeight: 18 },
  room: { height: 28 - 16 },
});
