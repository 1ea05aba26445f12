import { useMemo } from 'react';
import { StyleSheet, Text, View } from 'react-native';

import { Screen } from '@/components/Screen';
import type { CourseDetail } from '@/services/courses';
import { resolveMediaUrl } from '@/services/media';
import { fonts, useTheme } from '@/theme';
import { CourseAttachments } from './CourseAttachments';
import { CourseCertificateCard } from './CourseCertificateCard';
import { CourseCoverImage } from './CourseCoverImage';
import { CourseExamCard } from './CourseExamCard';
import { CourseReviews } from './CourseReviews';
import { CourseSectionTabs, type CourseSection } from './CourseSectionTabs';
import { DetailCard } from './DetailCard';
import { ExpandableDescription } from './ExpandableDescription';
import { IntroVideoPlayer } from './IntroVideoPlayer';
import { LinkedCourseRow } from './LinkedCourseRow';
import { ProductShowcase } from './ProductShowcase';
import { PurchaseControls, PurchaseMessage } from './PurchaseControls';
import { SyllabusTree } from './SyllabusTree';
import { useCoursePurchase } from './useCoursePurchase';
import { useCourseSectionTabs } from './useCourseSectionTabs';

interface Props {
  course: CourseDetail;
  courseId: number;
  paymentStatus?: string;
}

export function OnlineCourseView({ course, courseId, paymentStatus }: Props) {
  const { colors } = useTheme();
  const { scrollRef, activeKey, floatingTabs, sectionRef, tabBarRef, onScrollY, selectTab, ...tabCopies } =
    useCourseSectionTabs();
  const purchase = useCoursePurchase({ course, courseId, paymentStatus });

  const prerequisites = Array.isArray(course.prerequisite_courses) ? course.prerequisite_courses : [];
  const sections = useMemo<CourseSection[]>(
    () => [
      { key: 'syllabus', label: 'سرفصلها' },
      { key: 'overview', label: 'معرفی دوره' },
      { key: 'downloads', label: 'فایلها' },
      ...(prerequisites.length > 0 ? [{ key: 'prerequisites', label: 'پیشنیازها' }] : []),
      { key: 'reviews', label: 'نظرات' },
    ],
    [prerequisites.length],
  );

  const hasIntro = Boolean(resolveMediaUrl(course.intro_video));
  const progress = course.progress;

  return (
    <Screen
      edges={['bottom']}
      scrollRef={scrollRef}
      onScrollY={onScrollY}
      floatingHeader={
        floatingTabs ? (
          <View style={[styles.floating, { backgroundColor: colors.background }]}>
            <CourseSectionTabs
              sections={sections}
              activeKey={activeKey}
              onSelect={selectTab}
              testID="course-tabs-floating"
              handle={tabCopies.floatingTabsHandle}
              floating
            />
          </View>
        ) : undefined
      }
    >
      <Text style={[styles.pageLabel, { color: colors.muted }]}>دورههای آموزشی</Text>
      <CourseCoverImage thumbnail={course.thumbnail} title={course.title} />
      <View style={styles.head}>
        {course.category?.name ? (
          <Text style={[styles.category, { color: colors.primaryDark }]}>{course.category.name}</Text>
        ) : null}
        <Text style={[styles.title, { color: colors.text }]} testID="course-title">
          {course.title}
        </Text>
        {course.teacher?.name ? (
          <Text style={[styles.teacher, { color: colors.muted }]}>{`مدرس: ${course.teacher.name}`}</Text>
        ) : null}
        <PurchaseControls course={course} purchase={purchase} />
        {progress ? (
          <View style={styles.progress} testID="course-progress">
            <View style={styles.progressHead}>
              <Text style={[styles.progressLabel, { color: colors.text }]}>پیشرفت دوره</Text>
              <Text style={[styles.progressLabel, { color: colors.primaryDark }]}>
                {`${Number(progress.percentage ?? 0).toLocaleString('fa-IR')}٪`}
              </Text>
            </View>
            <View style={[styles.track, { backgroundColor: colors.surfaceSoft }]}>
              <View
                style={[
                  styles.fill,
                  { backgroundColor: colors.primary, width: `${Math.min(100, Math.max(0, progress.percentage ?? 0))}%` },
                ]}
              />
            </View>
          </View>
        ) : null}
        <PurchaseMessage message={purchase.message} />
      </View>
      {hasIntro ? (
        <DetailCard title="ویدیوی معرفی">
          <IntroVideoPlayer
            video={course.intro_video}
            sources={course.intro_video_sources}
            cover={course.intro_video_cover}
          />
        </DetailCard>
      ) : null}
      <View ref={tabBarRef}>
        <CourseSectionTabs
          sections={sections}
          activeKey={activeKey}
          onSelect={selectTab}
          testID="course-tabs"
          covered={floatingTabs}
          handle={tabCopies.inlineTabs}
        />
      </View>
      <View ref={sectionRef('overview')} testID="section-overview">
        <DetailCard title="درباره این دوره">
          <ExpandableDescription html={course.description} />
        </DetailCard>
      </View>
      <View ref={sectionRef('downloads')} testID="section-downloads">
        <CourseAttachments attachments={course.attachments} courseId={courseId} />
      </View>
      {prerequisites.length > 0 ? (
        <View ref={sectionRef('prerequisites')} style={styles.prerequisites} testID="section-prerequisites">
          <Text style={[styles.heading, { color: colors.text }]}>دورههای پیشنیاز</Text>
          <Text style={[styles.note, { color: colors.muted }]}>
            پیشنهاد میکنیم پیش از شروع این دوره، دورههای زیر را بگذرانید.
          </Text>
          {prerequisites.map((item) => (
            <LinkedCourseRow key={item.id} course={item} />
          ))}
        </View>
      ) : null}
      {/* The syllabus section is the tree under its heading: both stand in the column itself, where
          section positions are measured. */}
      <Text style={[styles.heading, styles.syllabusHeading, { color: colors.text }]}>سرفصلهای دوره</Text>
      <View ref={sectionRef('syllabus')} testID="section-syllabus">
        <SyllabusTree sections={course.sections} courseId={courseId} enrolled={Boolean(course.is_enrolled)} />
      </View>
      {course.exam ? <CourseExamCard exam={course.exam} enrolled={Boolean(course.is_enrolled)} /> : null}
      {course.certificate ? <CourseCertificateCard certificate={course.certificate} /> : null}
      <ProductShowcase products={course.related_products} />
      <View ref={sectionRef('reviews')} testID="section-reviews">
        <CourseReviews courseId={courseId} inPerson={false} />
      </View>
    </Screen>
  );
}

const styles = StyleSheet.create({
  floating: { paddingHorizontal: 16, paddingVertical: 6 },
  pageLabel: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  head: { gap: 8 },
  category: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  title: { fontFamily: fonts.bold, fontSize: 20, lineHeight: 32, textAlign: 'right', writingDirection: 'rtl' },
  teacher: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  progress: { gap: 6 },
  progressHead: { flexDirection: 'row-reverse', justifyContent: 'space-between' },
  progressLabel: { fontFamily: fonts.bold, fontSize: 13 },
  track: { height: 5, borderRadius: 3, overflow: 'hidden', flexDirection: 'row-reverse' },
  fill: { height: 5, borderRadius: 3 },
  prerequisites: { gap: 10 },
  heading: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'right', writingDirection: 'rtl' },
  note: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  // 10 from the tree, not the column's 16.
  syllabusHeading: { marginBottom: -6 },
});
