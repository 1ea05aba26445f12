import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useMemo, type ReactNode, type Ref } from 'react';
import { StyleSheet, Text, View } from 'react-native';

import { PressableLink } from '@/components/PressableLink';
import { RichContent } from '@/components/rich/RichContent';
import { Screen } from '@/components/Screen';
import { formatJalali } from '@/format';
import { coursePriceText, inPersonLevelLabel } from '@/components/courseCardRules';
import type {
  CourseFaq,
  CourseSummary,
  InPersonCourseDetail,
  SummaryItem,
  SyllabusItem,
  TestimonialVideo,
} from '@/services/courseRecords';
import { resolveMediaUrl } from '@/services/media';
import { textOr } from '@/services/replyShapes';
import { openHttpUrlInNewWindow } from '@/shell/httpLinks';
import { fonts, useTheme } from '@/theme';
import { CourseCoverImage } from './CourseCoverImage';
import { CourseReviews } from './CourseReviews';
import { CourseSectionTabs } from './CourseSectionTabs';
import { DetailCard } from './DetailCard';
import { ExpandableDescription } from './ExpandableDescription';
import { hoursText, inPersonSections, metricText, recordsOf } from './inPersonSections';
import { IntroVideoPlayer } from './IntroVideoPlayer';
import { LinkedCourseRow } from './LinkedCourseRow';
import { ProductShowcase } from './ProductShowcase';
import { RegistrationRequestForm } from './RegistrationRequestForm';
import { useRichColors } from './richColors';
import { useCourseSectionTabs } from './useCourseSectionTabs';

const END_KEYS = ['registration', 'reviews'];

const HTML_BLOCKS: [keyof InPersonCourseDetail, string][] = [
  ['target_audience', 'این دوره برای چه کسانی مناسب است؟'],
  ['prerequisites', 'پیشنیاز دوره'],
  ['learning_outcomes', 'در پایان دوره چه مهارتهایی کسب میکنید؟'],
  ['course_difference', 'تفاوت این دوره کوروان'],
  ['training_equipment', 'تجهیزات و ابزارهای آموزشی'],
];

export function InPersonCourseView({ course, courseId }: { course: InPersonCourseDetail; courseId: number }) {
  const { colors } = useTheme();
  const { scrollRef, activeKey, floatingTabs, sectionRef, tabBarRef, onScrollY, selectTab, ...tabCopies } =
    useCourseSectionTabs(END_KEYS);
  const rich = useRichColors();

  const sections = useMemo(() => inPersonSections(course), [course]);
  const summaries = recordsOf<SummaryItem>(course.summaries);
  const syllabus = recordsOf<SyllabusItem>(course.syllabus_items);
  const faqs = recordsOf<CourseFaq>(course.faqs);
  const testimonials = recordsOf<TestimonialVideo>(course.testimonial_videos);
  const linked = recordsOf<CourseSummary>(course.linked_courses);

  const startDate = course.start_date ? formatJalali(course.start_date) : '';
  const hasIntro = Boolean(resolveMediaUrl(course.intro_video));

  return (
    <Screen
      edges={['bottom']}
      keepFocusedInputVisible
      scrollRef={scrollRef}
      onScrollY={onScrollY}
      floatingHeader={
        floatingTabs ? (
          <View style={[styles.floating, { backgroundColor: colors.background }]}>
            <CourseSectionTabs
              sections={sections}
              activeKey={activeKey}
              onSelect={selectTab}
              inPerson
              testID="course-tabs-floating"
              handle={tabCopies.floatingTabsHandle}
              floating
            />
          </View>
        ) : undefined
      }
    >
      <View>
        <CourseCoverImage thumbnail={course.thumbnail} title={course.title} inPerson />
        <Text style={[styles.badge, { backgroundColor: colors.primary, color: colors.onPrimary }]}>دوره حضوری</Text>
      </View>
      <View style={styles.head}>
        {textOr(course.category?.name) ? (
          <Text style={[styles.category, { color: colors.primaryDark }]}>{textOr(course.category?.name)}</Text>
        ) : null}
        <Text style={[styles.title, { color: colors.text }]} testID="course-title">
          {textOr(course.title)}
        </Text>
        {textOr(course.teacher?.name) ? (
          <Text style={[styles.muted, { color: colors.muted }]}>{`مدرس: ${textOr(course.teacher?.name)}`}</Text>
        ) : null}
      </View>
      <View style={styles.metrics}>
        <MetricTag icon="calendar-outline" label="مدت دوره" value={`${metricText(course.duration_days)} روز`} />
        <MetricTag icon="time-outline" label="ساعت آموزش" value={hoursText(course.duration_hours)} />
        <MetricTag icon="bar-chart-outline" label="سطح دوره" value={inPersonLevelLabel(course.level)} />
      </View>
      {startDate ? (
        <Text style={[styles.line, { color: colors.text }]} testID="in-person-start">{`تاریخ شروع: ${startDate}`}</Text>
      ) : null}
      <Text style={[styles.price, { color: colors.text }]} testID="course-price">{`هزینه دوره: ${coursePriceText(course)}`}</Text>
      <Text style={[styles.muted, { color: colors.muted }]}>
        ثبتنام دوره حضوری از طریق فرم درخواست انجام میشود؛ پرداخت آنلاین ندارد.
      </Text>
      {hasIntro ? (
        <DetailCard title="ویدیوی معرفی">
          <IntroVideoPlayer video={course.intro_video} sources={course.intro_video_sources} cover={course.intro_video_cover} />
        </DetailCard>
      ) : null}
      <View ref={tabBarRef}>
        <CourseSectionTabs
          sections={sections}
          activeKey={activeKey}
          onSelect={selectTab}
          inPerson
          testID="course-tabs"
          covered={floatingTabs}
          handle={tabCopies.inlineTabs}
        />
      </View>

      <Section ref={sectionRef('overview')} testID="section-overview">
        <DetailCard title="معرفی دوره">
          <ExpandableDescription html={course.description} />
        </DetailCard>
        {HTML_BLOCKS.map(([field, title]) => {
          const html = textOr(course[field]);
          return html.trim() ? (
            <DetailCard key={field} title={title}>
              <RichContent html={html} {...rich} />
            </DetailCard>
          ) : null;
        })}
      </Section>

      {summaries.length > 0 ? (
        <Section ref={sectionRef('summaries')} testID="section-summaries">
          <Text style={[styles.heading, { color: colors.text }]}>خلاصههای دوره</Text>
          {summaries.map((item) => {
            const image = resolveMediaUrl(item.image);
            return (
              <DetailCard key={item.id} title={textOr(item.title)}>
                {image ? (
                  <Image
                    accessibilityLabel={textOr(item.title)}
                    source={{ uri: image }}
                    contentFit="cover"
                    style={styles.summaryImage}
                  />
                ) : null}
                {textOr(item.description) ? (
                  <Text style={[styles.body, { color: colors.text }]}>{textOr(item.description)}</Text>
                ) : null}
              </DetailCard>
            );
          })}
        </Section>
      ) : null}

      {syllabus.length > 0 ? (
        <Section ref={sectionRef('syllabus')} testID="section-syllabus">
          <Text style={[styles.heading, { color: colors.text }]}>سرفصلهای دوره</Text>
          {syllabus.map((item, index) => {
            const image = resolveMediaUrl(item.image);
            const link = textOr(item.external_url);
            return (
              <DetailCard key={item.id} title={`${index + 1}. ${textOr(item.title)}`}>
                {image ? (
                  <Image
                    accessibilityLabel={textOr(item.title)}
                    source={{ uri: image }}
                    contentFit="cover"
                    style={styles.syllabusImage}
                  />
                ) : null}
                <RichContent html={textOr(item.description)} {...rich} />
                {link ? (
                  <PressableLink
                    testID={`syllabus-link-${item.id}`}
                    onPress={() => openHttpUrlInNewWindow(link)}
                    style={styles.linkRow}
                  >
                    <Ionicons name="open-outline" size={16} color={colors.primaryDark} />
                    <Text style={[styles.link, { color: colors.primaryDark }]}>مشاهده لینک مرتبط</Text>
                  </PressableLink>
                ) : null}
              </DetailCard>
            );
          })}
        </Section>
      ) : null}

      {faqs.length > 0 ? (
        <Section ref={sectionRef('faq')} testID="section-faq">
          <Text style={[styles.heading, { color: colors.text }]}>پرسشهای متداول</Text>
          {faqs.map((item) => (
            <DetailCard key={item.id} title={textOr(item.question)}>
              <RichContent html={textOr(item.answer)} {...rich} />
            </DetailCard>
          ))}
        </Section>
      ) : null}

      {testimonials.length > 0 ? (
        <Section testID="section-testimonials">
          <Text style={[styles.heading, { color: colors.text }]}>ویدئوهای رضایت دانشپذیران</Text>
          {testimonials.map((item) => (
            <DetailCard key={item.id} title={textOr(item.title)}>
              {textOr(item.student_name) ? (
                <Text style={[styles.student, { color: colors.primaryDark }]}>{textOr(item.student_name)}</Text>
              ) : null}
              {resolveMediaUrl(item.video) ? (
                <IntroVideoPlayer video={item.video} sources={item.video_sources} cover={item.video_cover} />
              ) : null}
              {textOr(item.description) ? (
                <Text style={[styles.body, { color: colors.text }]}>{textOr(item.description)}</Text>
              ) : null}
            </DetailCard>
          ))}
        </Section>
      ) : null}

      {linked.length > 0 ? (
        <Section ref={sectionRef('related')} testID="section-related">
          <Text style={[styles.heading, { color: colors.text }]}>دورههای مرتبط</Text>
          {linked.map((item) => (
            <LinkedCourseRow key={item.id} course={item} />
          ))}
        </Section>
      ) : null}

      <ProductShowcase products={course.related_products} />

      <Section ref={sectionRef('reviews')} testID="section-reviews">
        <CourseReviews courseId={courseId} inPerson />
      </Section>
      <Section ref={sectionRef('registration')} testID="section-registration">
        <RegistrationRequestForm courseId={courseId} />
      </Section>
    </Screen>
  );
}

function Section({ children, ref, testID }: { children: ReactNode; ref?: Ref<View>; testID: string }) {
  return (
    <View ref={ref} style={styles.section} testID={testID}>
      {children}
    </View>
  );
}

function MetricTag({ icon, label, value }: { icon: keyof typeof Ionicons.glyphMap; label: string; value: string }) {
  const { colors } = useTheme();
  return (
    <View style={[styles.metric, { backgroundColor: colors.surface, borderColor: colors.border }]}>
      <View style={[styles.metricIcon, { backgroundColor: colors.primarySoft }]}>
        <Ionicons name={icon} size={16} color={colors.primaryDark} />
      </View>
      <View>
        <Text style={[styles.metricLabel, { color: colors.muted }]}>{label}</Text>
        <Text style={[styles.metricValue, { color: colors.text }]}>{value}</Text>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  floating: { paddingHorizontal: 16, paddingVertical: 6 },
  badge: {
    position: 'absolute',
    top: 10,
    right: 10,
    fontFamily: fonts.bold,
    fontSize: 12,
    paddingHorizontal: 10,
    paddingVertical: 4,
    borderRadius: 999,
    overflow: 'hidden',
  },
  head: { gap: 6 },
  category: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  title: { fontFamily: fonts.bold, fontSize: 20, lineHeight: 32, textAlign: 'right', writingDirection: 'rtl' },
  muted: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  metrics: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 8 },
  metric: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, borderWidth: 1, borderRadius: 14, padding: 8 },
  metricIcon: { width: 30, height: 30, borderRadius: 10, alignItems: 'center', justifyContent: 'center' },
  metricLabel: { fontFamily: fonts.regular, fontSize: 11, textAlign: 'right', writingDirection: 'rtl' },
  metricValue: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  line: { fontFamily: fonts.regular, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  price: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  section: { gap: 12 },
  heading: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'right', writingDirection: 'rtl' },
  body: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  summaryImage: { width: '100%', height: 160, borderRadius: 14 },
  syllabusImage: { width: '100%', height: 180, borderRadius: 14 },
  linkRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  link: { fontFamily: fonts.bold, fontSize: 13 },
  student: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
});
