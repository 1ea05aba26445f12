import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { LinearGradient } from 'expo-linear-gradient';
import { useRouter } from 'expo-router';
import { useState, type ReactNode } from 'react';
import { Pressable, StyleSheet, Text, View, useWindowDimensions } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';

import { LoadingView } from '@/components/LoadingView';
import { OwnDirection } from '@/components/OwnDirection';
import { useChoiceGroup } from '@/components/a11y/useChoiceGroup';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { Screen } from '@/components/Screen';
import type { EnrolledCourse } from '@/services/courseRecords';
import { resolveMediaUrl } from '@/services/media';
import type { DownloadedSession } from '@/services/offlineMedia';
import { textOr } from '@/services/replyShapes';
import { fonts, useTheme } from '@/theme';
import {
  GRID_BREAKPOINT,
  MY_COURSE_FILTERS,
  courseActionLabel,
  courseProgressView,
  courseStatusLabel,
  filterMyCourses,
  myCourseCounts,
  type MyCourseFilter,
} from './myCoursesRules';
import { useMyCourses } from './useMyCourses';

const fa = (value: number) => value.toLocaleString('fa-IR');
type IconName = keyof typeof Ionicons.glyphMap;

const FILTER_VALUES = MY_COURSE_FILTERS.map((item) => item.value);

export function MyCoursesScreen() {
  const { colors } = useTheme();
  const router = useRouter();
  const insets = useSafeAreaInsets();
  const { width } = useWindowDimensions();
  const state = useMyCourses();
  const [filter, setFilter] = useState<MyCourseFilter>('all');
  const filterTabs = useChoiceGroup({ kind: 'tab', keys: FILTER_VALUES, selected: filter, onChoose: setFilter });
  const { courses, downloaded, error } = state;

  if (courses === null && downloaded.length === 0) return <LoadingView />;
  if (!state.user) {
    return (
      <StateBox icon="lock-closed-outline" title="برای مشاهده دورههای من وارد شوید">
        <GradientAction label="ورود به حساب" onPress={() => router.push('/auth/sign-in')} />
      </StateBox>
    );
  }
  const list = courses ?? [];
  if (error && list.length === 0 && downloaded.length === 0) {
    return (
      <StateBox icon="cloud-offline-outline" title="دورههای من بارگذاری نشد" text={error}>
        <GradientAction label="تلاش مجدد" icon="refresh-outline" onPress={state.refresh} />
      </StateBox>
    );
  }

  const counts = myCourseCounts(list);
  const filtered = filterMyCourses(list, filter);
  const grid = width >= GRID_BREAKPOINT;

  return (
    <Screen refreshing={state.refreshing} onRefresh={state.refresh} bottomRoom={insets.bottom + 92}>
      {error ? (
        <Pressable
          accessibilityRole="button"
          onPress={state.refresh}
          testID="my-courses-warning"
          style={[styles.warning, { backgroundColor: colors.dangerSoft, borderColor: colors.danger }]}
        >
          <Ionicons name="warning-outline" size={20} color={colors.danger} />
          <Text style={[styles.warningText, { color: colors.danger }]}>
            <OwnDirection>{error}</OwnDirection>
          </Text>
          <Ionicons name="refresh-outline" size={20} color={colors.danger} />
        </Pressable>
      ) : null}

      {list.length > 0 ? <SummaryCard {...counts} /> : null}

      {list.length > 0 ? (
        <View style={styles.library} testID="my-library">
          <View style={styles.libraryHead}>
            <Text style={[styles.heading, { color: colors.text }]}>کتابخانه من</Text>
            <Text style={[styles.muted, { color: colors.muted }]} testID="my-library-count">{`${fa(filtered.length)} دوره`}</Text>
          </View>
          <View style={[styles.filters, { backgroundColor: colors.surfaceSoft }]} {...filterTabs.groupProps}>
            {MY_COURSE_FILTERS.map((item) => {
              const chosen = item.value === filter;
              return (
                <Pressable
                  key={item.value}
                  {...filterTabs.itemProps(item.value)}
                  testID={`my-filter-${item.value}`}
                  style={[styles.filter, chosen && { backgroundColor: colors.surface }]}
                >
                  <Text style={[chosen ? styles.filterChosen : styles.filterText, { color: colors.text }]}>{item.label}</Text>
                </Pressable>
              );
            })}
          </View>
          {filtered.length > 0 ? (
            <View style={grid ? styles.grid : styles.column} testID="my-course-list">
              {filtered.map((course) => (
                <CourseCard key={course.id} course={course} style={grid ? styles.gridCell : undefined} />
              ))}
            </View>
          ) : (
            <View style={styles.emptyFilter}>
              <Ionicons name="file-tray-outline" size={30} color={colors.muted} />
              <Text style={[styles.muted, { color: colors.muted }]}>دورهای در این وضعیت وجود ندارد.</Text>
            </View>
          )}
        </View>
      ) : null}

      {list.length === 0 && downloaded.length === 0 && !error ? (
        <StateBox
          inline
          icon="library-outline"
          title="هنوز دورهای نداری"
          text="اولین دورهات را انتخاب کن تا مسیر یادگیری از همین صفحه شروع شود."
        >
          <GradientAction label="مشاهده دورهها" icon="arrow-back" onPress={() => router.push('/(tabs)/courses')} />
        </StateBox>
      ) : null}

      {downloaded.length > 0 ? <DownloadedList sessions={downloaded} /> : null}

    </Screen>
  );
}

function SummaryCard({ total, online, packs }: { total: number; online: number; packs: number }) {
  const { colors, isDark } = useTheme();
  const gradient = isDark ? (['#0B2A44', '#0E3B52', '#0B4A45'] as const) : (['#E6F6FF', '#E9FBF6', '#F3F0FF'] as const);
  const figures: [number, string, IconName][] = [
    [total, 'دورهها', 'library-outline'],
    [online, 'دوره آنلاین', 'play-outline'],
    [packs, 'پک آموزشی', 'albums-outline'],
  ];
  return (
    <LinearGradient colors={gradient} start={{ x: 0, y: 0 }} end={{ x: 1, y: 1 }} style={styles.summary}>
      <View style={styles.summaryHead} testID="my-summary">
        <Ionicons name="stats-chart-outline" size={22} color={colors.primaryDark} />
        <View style={styles.flex}>
          <Text style={[styles.heading, { color: colors.text }]}>کتابخانه آموزشی من</Text>
          <Text style={[styles.muted, { color: colors.muted }]}>دورهها و پکهای خریداریشده</Text>
        </View>
      </View>
      <View style={styles.figures}>
        {figures.map(([value, label, icon], index) => (
          <View key={label} style={[styles.figure, index > 0 && { borderRightWidth: 1, borderRightColor: colors.border }]}>
            <Ionicons name={icon} size={18} color={colors.primaryDark} />
            <Text style={[styles.figureValue, { color: colors.text }]} testID={`my-summary-${index}`}>{fa(value)}</Text>
            <Text style={[styles.muted, { color: colors.muted }]}>{label}</Text>
          </View>
        ))}
      </View>
    </LinearGradient>
  );
}

function CourseCard({ course, style }: { course: EnrolledCourse; style?: object }) {
  const { colors, isDark } = useTheme();
  const router = useRouter();
  const view = courseProgressView(course.progress);
  const thumbnail = resolveMediaUrl(course.thumbnail);
  return (
    <Pressable
      accessibilityRole="button"
      testID={`my-course-${course.id}`}
      onPress={() => router.push(`/course/${encodeURIComponent(String(course.id))}`)}
      style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }, style]}
    >
      <View style={[styles.thumb, { backgroundColor: colors.surfaceSoft }]}>
        {thumbnail ? (
          <Image accessibilityLabel="" source={{ uri: thumbnail }} contentFit="cover" style={StyleSheet.absoluteFill} />
        ) : (
          <Ionicons name="school-outline" size={34} color={colors.primaryDark} />
        )}
        <View
          style={[
            styles.badge,
            view.complete ? { backgroundColor: '#0A233D' } : { backgroundColor: isDark ? '#E8F1F8' : '#FFFFFF' },
          ]}
        >
          <Ionicons name={view.complete ? 'checkmark' : 'play'} size={11} color={view.complete ? '#FFFFFF' : '#0A233D'} />
          <Text style={[styles.badgeText, { color: view.complete ? '#FFFFFF' : '#0A233D' }]} testID={`my-course-${course.id}-status`}>
            {courseStatusLabel(view)}
          </Text>
        </View>
      </View>
      <View style={styles.cardBody}>
        <Text style={[styles.category, { color: colors.primaryDark }]}>{textOr(course.category?.name) || 'آموزش خودرو'}</Text>
        <Text numberOfLines={2} style={[styles.cardTitle, { color: colors.text }]}>
          {textOr(course.title)}
        </Text>
        <View style={styles.progressHead}>
          <Text style={[styles.muted, { color: colors.muted }]}>{`${fa(view.completed)} از ${fa(view.total)} جلسه`}</Text>
          <Text style={[styles.percent, { color: colors.primaryDark }]} testID={`my-course-${course.id}-percent`}>
            {`${fa(view.percent)}٪`}
          </Text>
        </View>
        <View style={[styles.track, { backgroundColor: colors.surfaceSoft }]}>
          <View style={[styles.fill, { width: `${view.percent}%`, backgroundColor: colors.primary }]} />
        </View>
        <View style={styles.action}>
          <Text style={[styles.actionText, { color: colors.primaryDark }]}>{courseActionLabel(view)}</Text>
          <View style={[styles.actionIcon, { backgroundColor: colors.primarySoft }]}>
            <Ionicons name="arrow-back" size={14} color={colors.primaryDark} />
          </View>
        </View>
      </View>
    </Pressable>
  );
}

function DownloadedList({ sessions }: { sessions: DownloadedSession[] }) {
  const { colors } = useTheme();
  const router = useRouter();
  return (
    <View style={styles.library} testID="downloaded-list">
      <View style={styles.downloadedHead}>
        <Ionicons name="cloud-done-outline" size={20} color={colors.primaryDark} />
        <Text style={[styles.heading, { color: colors.text }]}>جلسههای دانلودشده</Text>
      </View>
      {sessions.map((session) => (
        <Pressable
          key={`${session.courseId}:${session.sessionId}`}
          accessibilityRole="button"
          testID={`downloaded-${session.sessionId}`}
          onPress={() =>
            router.push({
              pathname: '/session/[id]',
              params: { id: String(session.sessionId), courseId: String(session.courseId) },
            })
          }
          style={[styles.downloaded, { backgroundColor: colors.surface, borderColor: colors.border }]}
        >
          <Ionicons name="download-outline" size={20} color={colors.primaryDark} />
          <View style={styles.flex}>
            <Text numberOfLines={2} style={[styles.cardTitle, { color: colors.text }]}>
              {textOr(session.title)}
            </Text>
            <Text style={[styles.muted, { color: colors.muted }]}>{`${fa(session.fileCount)} فایل آماده پخش بدون اینترنت`}</Text>
          </View>
          <Ionicons name="chevron-back-outline" size={18} color={colors.muted} />
        </Pressable>
      ))}
    </View>
  );
}

function StateBox({
  icon,
  title,
  text,
  children,
  inline = false,
}: {
  icon: IconName;
  title: string;
  text?: string;
  children?: ReactNode;
  inline?: boolean;
}) {
  const { colors } = useTheme();
  const box = (
    <View style={[styles.stateBox, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="my-courses-state">
      <Ionicons name={icon} size={40} color={colors.primaryDark} />
      <Text style={[styles.stateTitle, { color: colors.text }]}>{title}</Text>
      {text ? (
        <Text style={[styles.stateText, { color: colors.muted }]}>
          <OwnDirection>{text}</OwnDirection>
        </Text>
      ) : null}
      {children}
    </View>
  );
  if (inline) return box;
  return (
    <View style={[styles.statePage, { backgroundColor: colors.background }]}>{box}</View>
  );
}

function GradientAction({ label, icon, onPress }: { label: string; icon?: IconName; onPress: () => void }) {
  const { colors } = useTheme();
  return (
    <PrimaryGradientButton accessibilityRole="button" onPress={onPress} style={styles.stateButton}>
      <View style={styles.stateButtonRow}>
        <Text style={[styles.stateButtonText, { color: colors.onPrimary }]}>{label}</Text>
        {icon ? <Ionicons name={icon} size={18} color={colors.onPrimary} /> : null}
      </View>
    </PrimaryGradientButton>
  );
}

const styles = StyleSheet.create({
  flex: { flex: 1 },
  warning: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10, borderWidth: 1, borderRadius: 14, padding: 12 },
  warningText: { flex: 1, fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  summary: { borderRadius: 22, padding: 16, gap: 14 },
  summaryHead: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  figures: { flexDirection: 'row-reverse' },
  figure: { flex: 1, alignItems: 'center', gap: 2 },
  figureValue: { fontFamily: fonts.bold, fontSize: 20 },
  heading: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  muted: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  library: { gap: 12 },
  libraryHead: { flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center' },
  filters: { flexDirection: 'row-reverse', borderRadius: 14, padding: 4, gap: 4 },
  filter: { flex: 1, minHeight: 38, borderRadius: 10, alignItems: 'center', justifyContent: 'center' },
  filterText: { fontFamily: fonts.regular, fontSize: 13 },
  filterChosen: { fontFamily: fonts.bold, fontSize: 13 },
  column: { gap: 12 },
  grid: { flexDirection: 'row-reverse', flexWrap: 'wrap', justifyContent: 'space-between', rowGap: 12 },
  gridCell: { width: '49%' },
  emptyFilter: { alignItems: 'center', gap: 8, padding: 24 },
  card: { flexDirection: 'row-reverse', gap: 12, borderWidth: 1, borderRadius: 18, padding: 10 },
  thumb: { width: 130, aspectRatio: 1.58, borderRadius: 14, overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
  badge: {
    position: 'absolute',
    bottom: 6,
    right: 6,
    flexDirection: 'row-reverse',
    alignItems: 'center',
    gap: 3,
    borderRadius: 999,
    paddingHorizontal: 7,
    paddingVertical: 2,
  },
  badgeText: { fontFamily: fonts.bold, fontSize: 10 },
  cardBody: { flex: 1, gap: 5 },
  category: { fontFamily: fonts.bold, fontSize: 11, textAlign: 'right', writingDirection: 'rtl' },
  cardTitle: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  progressHead: { flexDirection: 'row-reverse', justifyContent: 'space-between' },
  percent: { fontFamily: fonts.bold, fontSize: 12 },
  track: { height: 4, borderRadius: 2, overflow: 'hidden', flexDirection: 'row-reverse' },
  fill: { height: 4, borderRadius: 2 },
  action: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6, marginTop: 2 },
  actionText: { fontFamily: fonts.bold, fontSize: 12 },
  actionIcon: { width: 22, height: 22, borderRadius: 7, alignItems: 'center', justifyContent: 'center' },
  downloadedHead: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8 },
  downloaded: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10, borderWidth: 1, borderRadius: 14, padding: 12 },
  statePage: { flex: 1, justifyContent: 'center', padding: 16 },
  stateBox: { borderWidth: 1, borderRadius: 22, padding: 24, alignItems: 'center', gap: 10 },
  stateTitle: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'center', writingDirection: 'rtl' },
  stateText: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'center', writingDirection: 'rtl' },
  stateButton: { minHeight: 46, borderRadius: 14, paddingHorizontal: 22, alignItems: 'center', justifyContent: 'center' },
  stateButtonRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8 },
  stateButtonText: { fontFamily: fonts.bold, fontSize: 15 },
});
