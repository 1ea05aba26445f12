import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter } from 'expo-router';
import type { ComponentProps } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { CourseCover } from '@/components/CourseCover';
import { ErrorView } from '@/components/ErrorView';
import { LoadingView } from '@/components/LoadingView';
import { PressableLink } from '@/components/PressableLink';
import { Screen } from '@/components/Screen';
import { coursePriceText } from '@/components/courseCardRules';
import type { CourseSummary } from '@/services/courseRecords';
import { resolveMediaUrl } from '@/services/media';
import { fonts, radius, useIsDesktop, useTheme } from '@/theme';
import { TeacherGrid } from './TeacherGrid';
import { Heading } from './TeacherHeading';
import { bioText, experienceText, figureText, nameInitial } from './teacherRules';
import { useTeacherProfile } from './useTeacherProfile';

type IconName = ComponentProps<typeof Ionicons>['name'];

export function TeacherProfileScreen({ id }: { id: string | undefined }) {
  const router = useRouter();
  const { colors } = useTheme();
  const desktop = useIsDesktop();
  const { profile, error, retry } = useTeacherProfile(id);

  if (error) return <ErrorView message={error} onRetry={retry} />;
  if (!profile) return <LoadingView />;

  const avatar = resolveMediaUrl(profile.avatar);
  const figures: { icon: IconName; value: string; label: string }[] = [
    { icon: 'trophy-outline', value: experienceText(profile.experience_years), label: 'سال تجربه' },
    { icon: 'people-outline', value: figureText(profile.student_count), label: 'هنرجو فعال' },
    { icon: 'book-outline', value: figureText(profile.lesson_count), label: 'درس منتشرشده' },
    { icon: 'time-outline', value: figureText(profile.training_hours), label: 'ساعت آموزش' },
  ];

  return (
    <Screen edges={['bottom']}>
      <View style={styles.breadcrumb}>
        <PressableLink onPress={() => router.replace('/teachers')}>
          <Text style={[styles.crumbLink, { color: colors.primary }]}>مدرسین</Text>
        </PressableLink>
        <Ionicons name="chevron-back" size={14} color={colors.muted} />
        <Text numberOfLines={1} style={[styles.crumb, { color: colors.muted }]}>
          {profile.name}
        </Text>
      </View>

      <View style={[styles.hero, desktop && styles.heroDesktop, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <View style={[styles.frame, desktop ? styles.frameDesktop : styles.frameMobile, { backgroundColor: colors.primarySoft }]}>
          {avatar ? (
            <Image
              accessibilityLabel={profile.name}
              source={{ uri: avatar }}
              style={StyleSheet.absoluteFill}
              contentFit="cover"
              transition={160}
            />
          ) : (
            <View style={styles.initialBox}>
              <Text style={[styles.initial, { color: colors.primary }]}>{nameInitial(profile.name)}</Text>
              <Ionicons name="person-outline" size={26} color={colors.primary} />
            </View>
          )}
        </View>
        <View style={[styles.heroText, desktop && styles.fill]}>
          <Text style={[styles.eyebrow, { color: colors.primary }]}>مدرس Quorvane</Text>
          <View style={styles.nameRow}>
            <Ionicons name="checkmark-circle" size={desktop ? 22 : 18} color={colors.primary} />
            <Text style={[styles.name, desktop && styles.nameDesktop, { color: colors.text }]} testID="teacher-name">
              {profile.name}
            </Text>
          </View>
          <Text style={[styles.body, { color: colors.muted }]}>{profile.headline}</Text>
          <Text style={[styles.body, { color: colors.text }]} testID="teacher-bio">
            {bioText(profile)}
          </Text>
          {profile.specialties.length > 0 ? (
            <View style={styles.tags}>
              {profile.specialties.map((tag) => (
                <Text key={tag} style={[styles.tag, { backgroundColor: colors.surfaceSoft, color: colors.text }]}>
                  {tag}
                </Text>
              ))}
            </View>
          ) : null}
        </View>
      </View>

      <View style={styles.figures}>
        {figures.map((figure) => (
          <View
            key={figure.label}
            style={[styles.figure, desktop ? styles.figureDesktop : styles.figureMobile, { backgroundColor: colors.surface, borderColor: colors.border }]}
            testID="teacher-figure"
          >
            <Ionicons name={figure.icon} size={20} color={colors.primary} />
            <Text style={[styles.figureValue, { color: colors.text }]}>{figure.value}</Text>
            <Text style={[styles.figureLabel, { color: colors.muted }]}>{figure.label}</Text>
          </View>
        ))}
      </View>

      <View style={styles.section}>
        <Heading
          eyebrow="آموزشها"
          title={`دورههای ${profile.name}`}
          side={
            <Pressable accessibilityRole="button" onPress={() => router.push('/(tabs)/courses')} style={styles.action}>
              <Text style={[styles.actionText, { color: colors.primary }]}>همه دورهها</Text>
              <Ionicons name="arrow-back" size={15} color={colors.primary} />
            </Pressable>
          }
        />
        {profile.courses.length > 0 ? (
          <View style={styles.courseGrid}>
            {profile.courses.map((course) => (
              <TeacherCourseCard key={String(course.id)} course={course} desktop={desktop} />
            ))}
          </View>
        ) : (
          <View style={[styles.empty, { backgroundColor: colors.surface, borderColor: colors.border }]}>
            <Ionicons name="book-outline" size={30} color={colors.muted} />
            <Text style={[styles.name, { color: colors.text }]}>هنوز دورهای منتشر نشده است</Text>
            <Text style={[styles.body, { color: colors.muted }]}>
              دورههای جدید این مدرس پس از انتشار در این بخش نمایش داده میشوند.
            </Text>
          </View>
        )}
      </View>

      {profile.other_teachers.length > 0 ? (
        <View style={styles.section}>
          <Heading
            eyebrow="تیم آموزشی"
            title="مدرسین دیگر"
            side={
              <Pressable accessibilityRole="button" onPress={() => router.replace('/teachers')} style={styles.action}>
                <Text style={[styles.actionText, { color: colors.primary }]}>همه مدرسین</Text>
                <Ionicons name="arrow-back" size={15} color={colors.primary} />
              </Pressable>
            }
          />
          <TeacherGrid teachers={profile.other_teachers} desktop={desktop} />
        </View>
      ) : null}
    </Screen>
  );
}

function TeacherCourseCard({ course, desktop }: { course: CourseSummary; desktop: boolean }) {
  const router = useRouter();
  const { colors } = useTheme();
  return (
    <Pressable
      accessibilityRole="button"
      // Opened by id alone: the course page then loads it as an online course.
      onPress={() => router.push({ pathname: '/course/[id]', params: { id: String(course.id) } })}
      style={[styles.courseCard, desktop && styles.courseCardDesktop, { backgroundColor: colors.surface, borderColor: colors.border }]}
      testID="teacher-course"
    >
      <CourseCover
        thumbnail={course.thumbnail}
        icon="book-outline"
        iconSize={34}
        iconColor={colors.primary}
        transition={140}
        style={[styles.courseCover, { height: desktop ? 250 : 220 }]}
      />
      <View style={styles.courseBody}>
        <Text style={[styles.eyebrow, { color: colors.muted }]}>{course.category?.name ?? ''}</Text>
        <Text numberOfLines={2} style={[styles.courseTitle, { color: colors.text }]}>
          {course.title}
        </Text>
        <View style={styles.courseFooter}>
          <Text style={[styles.price, { color: course.is_free ? colors.primaryDark : colors.text }]}>{coursePriceText(course)}</Text>
          <View style={[styles.arrow, { backgroundColor: colors.primarySoft }]}>
            <Ionicons name="arrow-back" size={15} color={colors.primary} />
          </View>
        </View>
      </View>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  breadcrumb: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  crumbLink: { fontFamily: fonts.bold, fontSize: 13 },
  crumb: { flexShrink: 1, fontFamily: fonts.regular, fontSize: 13, writingDirection: 'rtl' },
  hero: { borderWidth: 1, borderRadius: radius.lg, overflow: 'hidden' },
  heroDesktop: { flexDirection: 'row-reverse' },
  frame: { alignItems: 'center', justifyContent: 'center', overflow: 'hidden' },
  frameMobile: { height: 300, width: '100%' },
  frameDesktop: { width: '36%', minHeight: 380 },
  initialBox: { alignItems: 'center', gap: 6 },
  initial: { fontFamily: fonts.bold, fontSize: 64 },
  heroText: { padding: 16, gap: 8, alignItems: 'flex-end' },
  eyebrow: { fontFamily: fonts.bold, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  nameRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  name: { fontFamily: fonts.bold, fontSize: 18, textAlign: 'right', writingDirection: 'rtl' },
  nameDesktop: { fontSize: 24 },
  body: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 23, textAlign: 'right', writingDirection: 'rtl' },
  tags: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 6 },
  tag: { fontFamily: fonts.regular, fontSize: 12, borderRadius: 999, paddingHorizontal: 10, paddingVertical: 3, overflow: 'hidden' },
  figures: { flexDirection: 'row-reverse', flexWrap: 'wrap', justifyContent: 'space-between', rowGap: 10 },
  figure: { borderWidth: 1, borderRadius: 16, padding: 12, alignItems: 'center', gap: 4 },
  figureMobile: { width: '48.5%' },
  figureDesktop: { width: '23.8%' },
  figureValue: { fontFamily: fonts.bold, fontSize: 18 },
  figureLabel: { fontFamily: fonts.regular, fontSize: 12, writingDirection: 'rtl' },
  section: { gap: 12 },
  action: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4 },
  actionText: { fontFamily: fonts.regular, fontSize: 13 },
  // A fixed gap, as in the teacher grid: a short last row leaves its empty slots at the left.
  courseGrid: { flexDirection: 'row-reverse', flexWrap: 'wrap', columnGap: '2.25%', rowGap: 14 },
  courseCard: { width: '100%', borderWidth: 1, borderRadius: 18, overflow: 'hidden' },
  courseCardDesktop: { width: '31.8%' },
  courseCover: { width: '100%' },
  courseBody: { padding: 12, gap: 6 },
  courseTitle: { fontFamily: fonts.bold, fontSize: 15, textAlign: 'right', writingDirection: 'rtl' },
  courseFooter: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between' },
  price: { fontFamily: fonts.bold, fontSize: 14, writingDirection: 'rtl' },
  arrow: { width: 30, height: 30, borderRadius: 15, alignItems: 'center', justifyContent: 'center' },
  empty: { borderWidth: 1, borderRadius: radius.lg, padding: 20, alignItems: 'center', gap: 8 },
});
