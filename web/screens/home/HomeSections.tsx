import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';

import { CategoryArtwork } from '@/components/CategoryArtwork';
import { CourseCover } from '@/components/CourseCover';
import { EcuModel } from '@/components/EcuModel';
import { toPersianDigits } from '@/format';
import { coursePriceText, courseRoute, courseTypeLabel } from '@/components/courseCardRules';
import type { CourseCategory, CourseSummary } from '@/services/courseRecords';
import type { LibrarySummary } from '@/services/home';
import { spokenIn } from '@/components/a11y/readerOnly';
import { colors as tokens, fonts, radius, useTheme } from '@/theme';
import { libraryProgress } from './homeRules';

const CATEGORY_LIMIT = 8;
const DESKTOP_FEATURED = 4;
const LIBRARY_CARD_LIMIT = 4;
const COURSES_TAB = '/(tabs)/courses';

function SectionHead({ title, action, onAction }: { title: string; action: string; onAction: () => void }) {
  const { colors } = useTheme();
  return (
    <View style={styles.sectionHead}>
      <Text style={[styles.sectionTitle, { color: colors.text }]}>{title}</Text>
      <Pressable accessibilityRole="button" hitSlop={8} onPress={onAction} style={styles.sectionAction}>
        <Text style={[styles.sectionActionText, { color: tokens.primary }]}>{action}</Text>
        <Ionicons name="chevron-back" size={16} color={tokens.primary} />
      </Pressable>
    </View>
  );
}

const metaLine = (course: CourseSummary) => course.teacher?.name || course.category?.name || 'کوروان';

export function CategoriesSection({ categories, desktop }: { categories: CourseCategory[]; desktop: boolean }) {
  const router = useRouter();
  const { colors } = useTheme();
  const size = desktop ? 84 : 72;
  return (
    <View style={styles.section} testID="home-categories">
      <SectionHead title="دستهبندیها" action="مشاهده همه" onAction={() => router.push(COURSES_TAB)} />
      <View style={styles.categoryGrid}>
        {categories.slice(0, CATEGORY_LIMIT).map((category) => (
          <Pressable
            key={String(category.id)}
            accessibilityRole="button"
            onPress={() => router.push({ pathname: COURSES_TAB, params: { category: String(category.id) } })}
            style={[styles.categoryItem, { width: desktop ? '12.5%' : '25%' }]}
            testID="home-category"
          >
            <CategoryArtwork
              category={{ name: String(category.name ?? ''), image: category.image }}
              size={size}
              iconSize={desktop ? 32 : 27}
              backgroundColor={colors.primarySoft}
              iconColor={tokens.primary}
            />
            <Text numberOfLines={2} style={[styles.categoryName, { color: colors.text }]}>
              {category.name}
            </Text>
          </Pressable>
        ))}
      </View>
    </View>
  );
}

function FeaturedCourseCard({ course, style }: { course: CourseSummary; style?: object }) {
  const router = useRouter();
  const { colors } = useTheme();
  return (
    <Pressable
      accessibilityRole="button"
      onPress={() => router.push(courseRoute(course))}
      style={[styles.featuredCard, { backgroundColor: colors.surface, borderColor: colors.border }, style]}
      testID="featured-course"
    >
      <CourseCover
        thumbnail={course.thumbnail}
        icon="school-outline"
        iconSize={34}
        iconColor={tokens.primary}
        typeLabel={courseTypeLabel(course.course_type)}
        transition={120}
        style={styles.featuredCover}
      />
      <View style={styles.featuredBody}>
        <Text numberOfLines={2} style={[styles.featuredTitle, { color: colors.text }]}>
          {course.title}
        </Text>
        <Text numberOfLines={1} style={[styles.meta, { color: colors.muted }]}>
          {metaLine(course)}
        </Text>
        <View style={styles.featuredFooter}>
          <Text style={[styles.price, { color: colors.text }]}>{coursePriceText(course)}</Text>
          <Ionicons name="arrow-back" size={16} color={tokens.primary} />
        </View>
      </View>
    </Pressable>
  );
}

export function FeaturedCoursesSection({ courses, desktop }: { courses: CourseSummary[]; desktop: boolean }) {
  const router = useRouter();
  const key = (course: CourseSummary) => `${course.course_type || 'online'}-${course.id}`;
  return (
    <View style={styles.section} testID="home-featured">
      <SectionHead title="دورههای منتخب" action="همه دورهها" onAction={() => router.push(COURSES_TAB)} />
      {desktop ? (
        <View style={styles.featuredRow}>
          {courses.slice(0, DESKTOP_FEATURED).map((course) => (
            <FeaturedCourseCard key={key(course)} course={course} style={styles.fill} />
          ))}
        </View>
      ) : (
        // The strip reads from the right: a right-to-left scroller starts there and
        // scrolls towards the left; each card keeps its own left-to-right layout.
        <ScrollView horizontal showsHorizontalScrollIndicator={false} style={styles.rtl} contentContainerStyle={styles.strip}>
          {courses.map((course) => (
            <View key={key(course)} style={styles.ltr}>
              <FeaturedCourseCard course={course} style={styles.stripCard} />
            </View>
          ))}
        </ScrollView>
      )}
    </View>
  );
}

export function EcuShowcase({ desktop }: { desktop: boolean }) {
  const router = useRouter();
  const { colors } = useTheme();
  return (
    <View style={styles.section} testID="home-ecu">
      <View style={[styles.ecuStage, { height: desktop ? 258 : 222, backgroundColor: colors.surfaceSoft }]}>
        <View style={styles.ecuLabel}>
          <View style={[styles.ecuDot, { backgroundColor: tokens.primary }]} />
          <Text {...spokenIn('en')} style={[styles.ecuLabelText, { color: colors.muted }]}>
            ECU Model
          </Text>
        </View>
        <View style={desktop ? styles.ecuBoxDesktop : styles.ecuBox}>
          <EcuModel />
        </View>
        <View style={[styles.ecuGround, { backgroundColor: colors.borderStrong }]} />
        <View style={styles.ecuTurn}>
          <Ionicons name="sync-outline" size={14} color={tokens.primary} />
          <Text style={[styles.ecuTurnText, { color: colors.muted }]}>۳۶۰°</Text>
        </View>
      </View>
      <View style={styles.ecuText}>
        <View style={styles.eyebrowRow}>
          <View style={[styles.eyebrowLine, { backgroundColor: tokens.primary }]} />
          <Text style={[styles.eyebrow, { color: tokens.primary }]}>تجربهی کوروان</Text>
        </View>
        <Text style={[styles.ecuTitle, { color: colors.text }]}>از نشانه تا علت، مرحلهبهمرحله</Text>
        <Text style={[styles.ecuBody, { color: colors.muted }]}>
          عیبیابی را مثل یک سناریوی واقعی تعمیرگاه یاد بگیر؛ نشانه را تحلیل کن، مسیر تست را بساز و به علت درست برس.
        </Text>
        <View style={styles.ecuFooter}>
          <View style={styles.ecuFooterNote}>
            <Ionicons name="flash-outline" size={15} color={tokens.primary} />
            <Text style={[styles.meta, { color: colors.muted }]}>آموزش عملی، مسئلهمحور و قابل اجرا</Text>
          </View>
          <Pressable accessibilityRole="button" onPress={() => router.push(COURSES_TAB)} style={styles.sectionAction}>
            <Text style={[styles.sectionActionText, { color: tokens.primary }]}>دورههای تخصصی</Text>
            <Ionicons name="arrow-back" size={15} color={tokens.primary} />
          </Pressable>
        </View>
      </View>
    </View>
  );
}

export function MyCoursesSection({ library }: { library: LibrarySummary }) {
  const router = useRouter();
  const { colors, isDark } = useTheme();
  const cardColour = isDark ? colors.surfaceElevated : '#FFFFFF';
  const hasCourses = library.courses.length > 0;
  return (
    <View style={styles.section} testID="home-my-courses">
      <SectionHead
        title="دورههای من"
        action={hasCourses ? 'دورههای من' : 'مشاهده دورهها'}
        onAction={() => router.push(hasCourses ? '/(tabs)/my-courses' : COURSES_TAB)}
      />
      {hasCourses ? (
        library.courses.slice(0, LIBRARY_CARD_LIMIT).map(({ course }) => {
          const progress = libraryProgress(course);
          return (
            <Pressable
              key={`${course.course_type || 'online'}-${course.id}`}
              accessibilityRole="button"
              onPress={() => router.push(courseRoute(course))}
              style={[styles.libraryCard, { backgroundColor: cardColour, borderColor: colors.border }]}
              testID="library-card"
            >
              <CourseCover
                thumbnail={course?.thumbnail}
                icon="school-outline"
                iconSize={28}
                iconColor={tokens.primary}
                style={styles.libraryCover}
              >
                <View style={styles.progressBadge}>
                  <Text style={styles.progressBadgeText} testID="library-progress">
                    {`${toPersianDigits(progress)}٪`}
                  </Text>
                </View>
              </CourseCover>
              <View style={styles.libraryBody}>
                <Text numberOfLines={2} style={[styles.libraryTitle, { color: colors.text }]}>
                  {course.title}
                </Text>
                <View style={styles.libraryRow}>
                  <Text style={[styles.meta, { color: colors.muted }]}>پیشرفت دوره</Text>
                  <View style={styles.sectionAction}>
                    <Text style={[styles.sectionActionText, { color: tokens.primary }]}>مشاهده دوره</Text>
                    <Ionicons name="arrow-back" size={14} color={tokens.primary} />
                  </View>
                </View>
                <View style={[styles.progressTrack, { backgroundColor: colors.border }]}>
                  <View style={[styles.progressFill, { width: `${progress}%`, backgroundColor: tokens.primary }]} testID="library-progress-bar" />
                </View>
              </View>
            </Pressable>
          );
        })
      ) : (
        <Pressable
          accessibilityRole="button"
          onPress={() => router.push(COURSES_TAB)}
          style={[styles.libraryCard, { backgroundColor: cardColour, borderColor: colors.border }]}
          testID="library-empty"
        >
          <View style={styles.libraryBody}>
            <Text style={[styles.libraryTitle, { color: colors.text }]}>شروع یک مسیر تازه</Text>
            <Text style={[styles.meta, { color: colors.muted }]}>
              هنوز دورهای در کتابخانه شما نیست. از بین دورهها یکی را انتخاب کنید.
            </Text>
          </View>
          <View style={[styles.emptyArrow, { backgroundColor: colors.primarySoft }]}>
            <Ionicons name="arrow-back" size={18} color={tokens.primary} />
          </View>
        </Pressable>
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  section: { gap: 12 },
  sectionHead: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between' },
  sectionTitle: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'right', writingDirection: 'rtl' },
  sectionAction: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4 },
  sectionActionText: { fontFamily: fonts.regular, fontSize: 13, writingDirection: 'rtl' },
  categoryGrid: { flexDirection: 'row-reverse', flexWrap: 'wrap', rowGap: 14 },
  categoryItem: { alignItems: 'center', gap: 6, paddingHorizontal: 4 },
  categoryName: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'center', writingDirection: 'rtl' },
  featuredRow: { flexDirection: 'row-reverse', gap: 14 },
  strip: { gap: 12, flexDirection: 'row' },
  rtl: { direction: 'rtl' },
  ltr: { direction: 'ltr' },
  stripCard: { width: 240 },
  featuredCard: { borderRadius: 18, borderWidth: 1, overflow: 'hidden' },
  featuredCover: { width: '100%', aspectRatio: 1.58 },
  featuredBody: { padding: 10, gap: 4 },
  featuredTitle: { fontFamily: fonts.bold, fontSize: 14, lineHeight: 22, minHeight: 44, textAlign: 'right', writingDirection: 'rtl' },
  meta: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  featuredFooter: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between', marginTop: 4 },
  price: { fontFamily: fonts.bold, fontSize: 13, writingDirection: 'rtl' },
  ecuStage: { borderRadius: radius.lg, overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
  ecuLabel: { position: 'absolute', top: 12, right: 14, flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  ecuDot: { width: 6, height: 6, borderRadius: 3 },
  ecuLabelText: { fontSize: 12, fontWeight: '600' },
  ecuBox: { width: 270, height: 188 },
  ecuBoxDesktop: { width: 340, height: 228 },
  ecuGround: { width: 160, height: 2, borderRadius: 1, opacity: 0.6, marginTop: -6 },
  ecuTurn: { position: 'absolute', bottom: 12, left: 14, flexDirection: 'row', alignItems: 'center', gap: 4 },
  ecuTurnText: { fontFamily: fonts.regular, fontSize: 12 },
  ecuText: { alignItems: 'flex-end', gap: 6 },
  eyebrowRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  eyebrowLine: { width: 18, height: 2, borderRadius: 1 },
  eyebrow: { fontFamily: fonts.bold, fontSize: 12, writingDirection: 'rtl' },
  ecuTitle: { fontFamily: fonts.bold, fontSize: 18, textAlign: 'right', writingDirection: 'rtl' },
  ecuBody: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 24, textAlign: 'right', writingDirection: 'rtl' },
  ecuFooter: { alignSelf: 'stretch', flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between', gap: 8 },
  ecuFooterNote: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4, flexShrink: 1 },
  libraryCard: { flexDirection: 'row-reverse', alignItems: 'center', gap: 12, borderRadius: 18, borderWidth: 1, padding: 10 },
  libraryCover: { width: 92, height: 82, borderRadius: 14 },
  progressBadge: { position: 'absolute', bottom: 6, left: 6, backgroundColor: 'rgba(3, 12, 20, 0.72)', borderRadius: 8, paddingHorizontal: 6, paddingVertical: 1 },
  progressBadgeText: { color: '#FFFFFF', fontFamily: fonts.bold, fontSize: 11 },
  libraryBody: { flex: 1, gap: 6, alignItems: 'stretch' },
  libraryTitle: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  libraryRow: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between' },
  progressTrack: { height: 4, borderRadius: 2, overflow: 'hidden', flexDirection: 'row-reverse' },
  progressFill: { height: 4, borderRadius: 2 },
  emptyArrow: { width: 36, height: 36, borderRadius: 18, alignItems: 'center', justifyContent: 'center' },
});
