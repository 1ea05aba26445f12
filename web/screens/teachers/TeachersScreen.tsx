import { OwnDirection } from '@/components/OwnDirection';
import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';

import { ErrorView } from '@/components/ErrorView';
import { choiceProps } from '@/components/a11y/choiceState';
import { LoadingView } from '@/components/LoadingView';
import { PrimaryGradientView } from '@/components/PrimaryGradientView';
import { Screen } from '@/components/Screen';
import { SearchField } from '@/components/SearchField';
import { toPersianDigits } from '@/format';
import { fonts, radius, useIsDesktop, useTheme } from '@/theme';
import { TeacherCard } from './TeacherCard';
import { TeacherGrid } from './TeacherGrid';
import { Heading } from './TeacherHeading';
import { countText } from './teacherRules';
import { useTeachersList } from './useTeachersList';

export function TeachersScreen() {
  const router = useRouter();
  const { colors } = useTheme();
  const desktop = useIsDesktop();
  const list = useTeachersList();
  const { page } = list;

  if (!page) {
    if (list.error && !list.loading) return <ErrorView message={list.error} onRetry={list.reload} />;
    return <LoadingView />;
  }

  const featured = !list.filterActive ? page.featured_teacher : null;
  const chips = [{ id: null as string | null, name: 'همه تخصصها' }].concat(
    page.categories.map((category) => ({ id: String(category.id), name: category.name })),
  );

  return (
    <Screen
      edges={['bottom']}
      refreshing={list.refreshing}
      onRefresh={list.refresh}
      // Typing hides the featured teacher above the field, which scrolls the page.
      dismissKeyboardOnScroll={false}
    >
      <View style={[styles.hero, desktop && styles.heroDesktop, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <PrimaryGradientView style={styles.heroIcon}>
          <Ionicons name="school-outline" size={desktop ? 42 : 34} color={colors.onPrimary} />
        </PrimaryGradientView>
        <View style={[styles.heroText, desktop && styles.fill]}>
          <Text style={[styles.eyebrow, { color: colors.primary }]}>دانش واقعی از متخصصین واقعی</Text>
          <Text style={[styles.heroTitle, { color: colors.text }]}>مدرسین و متخصصین ما</Text>
          <Text style={[styles.body, { color: colors.muted }]}>
            با متخصصان برق خودرو، ECU، دیاگ و عیبیابی حرفهای آشنا شوید و دورههای هر مدرس را ببینید.
          </Text>
        </View>
        <PrimaryGradientView style={styles.countBox}>
          <Text style={[styles.countValue, { color: colors.onPrimary }]} testID="teachers-total">
            {countText(page.total_count)}
          </Text>
          <Text style={[styles.countLabel, { color: colors.onPrimary }]}>مدرس فعال</Text>
        </PrimaryGradientView>
      </View>

      {featured ? (
        <View style={styles.section}>
          <Heading eyebrow="انتخاب ویژه" title="مدرس برتر" />
          <TeacherCard teacher={featured} featured desktop={desktop} style={desktop ? styles.featuredDesktop : undefined} />
        </View>
      ) : null}

      <View style={styles.section}>
        <Heading
          eyebrow="تیم آموزشی"
          title="همه مدرسین"
          side={
            <Text style={[styles.body, { color: colors.muted }]} testID="teachers-count">
              {`${toPersianDigits(page.count)} مدرس و متخصص`}
            </Text>
          }
        />
        <SearchField value={list.typed} onChangeText={list.setTyped} placeholder="جستجوی نام مدرس یا تخصص..." clearLabel="پاک کردن" />
        {/* A right-to-left scroller: the chips start at the right and scroll towards the left. */}
        <ScrollView horizontal showsHorizontalScrollIndicator={false} style={styles.rtl} contentContainerStyle={styles.chips}>
          {chips.map((chip) => {
            const active = chip.id === list.category;
            return (
              <Pressable
                key={chip.id ?? 'all'}
                {...choiceProps('toggle', active)}
                onPress={() => list.setCategory(chip.id)}
                style={[styles.chip, { borderColor: colors.border, backgroundColor: active ? colors.primary : colors.surface }]}
                testID="teacher-chip"
              >
                <Text style={[styles.chipText, { color: active ? colors.onPrimary : colors.text }]}>{chip.name}</Text>
              </Pressable>
            );
          })}
        </ScrollView>
        {list.error ? (
          <Pressable
            accessibilityRole="button"
            onPress={list.reload}
            style={[styles.errorRow, { backgroundColor: colors.dangerSoft }]}
            testID="teachers-error"
          >
            <Ionicons name="refresh-outline" size={18} color={colors.danger} />
            <Text style={[styles.errorText, { color: colors.danger }]}><OwnDirection>{list.error}</OwnDirection></Text>
          </Pressable>
        ) : null}
        {page.results.length > 0 ? (
          <TeacherGrid teachers={page.results} desktop={desktop} />
        ) : (
          <View style={[styles.empty, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="teachers-empty">
            <Ionicons name="person-remove-outline" size={34} color={colors.muted} />
            <Text style={[styles.heroTitle, { color: colors.text }]}>مدرسی با این فیلتر پیدا نشد</Text>
            <Text style={[styles.body, { color: colors.muted }]}>عبارت جستجو یا تخصص انتخابشده را تغییر دهید.</Text>
            <Pressable accessibilityRole="button" onPress={list.showAll} style={[styles.chip, { borderColor: colors.primary }]}>
              <Text style={[styles.chipText, { color: colors.primary }]}>نمایش همه مدرسین</Text>
            </Pressable>
          </View>
        )}
      </View>

      <View style={[styles.join, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <Text style={[styles.eyebrow, { color: colors.primary }]}>تجربهتان را به اشتراک بگذارید</Text>
        <Text style={[styles.heroTitle, { color: colors.text }]}>شما هم میتوانید مدرس ما باشید</Text>
        <Text style={[styles.body, { color: colors.muted }]}>
          اگر در تعمیرات، برق، ECU یا عیبیابی خودرو تجربه عملی دارید، برای همکاری با ما در تماس باشید.
        </Text>
        <Pressable accessibilityRole="button" onPress={() => router.push('/info/contact')}>
          <PrimaryGradientView style={styles.joinButton}>
            <Text style={[styles.chipText, { color: colors.onPrimary }]}>همکاری با ما</Text>
            <Ionicons name="arrow-back" size={16} color={colors.onPrimary} />
          </PrimaryGradientView>
        </Pressable>
      </View>
    </Screen>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  hero: { borderWidth: 1, borderRadius: radius.lg, padding: 16, gap: 14, alignItems: 'flex-end' },
  heroDesktop: { flexDirection: 'row-reverse', alignItems: 'center' },
  heroIcon: { width: 64, height: 64, borderRadius: 20, alignItems: 'center', justifyContent: 'center' },
  heroText: { gap: 4, alignItems: 'flex-end' },
  heroTitle: { fontFamily: fonts.bold, fontSize: 18, textAlign: 'right', writingDirection: 'rtl' },
  body: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  countBox: { borderRadius: 16, paddingHorizontal: 18, paddingVertical: 10, alignItems: 'center' },
  countValue: { fontFamily: fonts.bold, fontSize: 22 },
  countLabel: { fontFamily: fonts.regular, fontSize: 12 },
  section: { gap: 12 },
  featuredDesktop: { width: '48%', alignSelf: 'flex-end' },
  eyebrow: { fontFamily: fonts.bold, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  rtl: { direction: 'rtl' },
  chips: { flexDirection: 'row', gap: 8 },
  chip: { borderWidth: 1, borderRadius: 999, paddingHorizontal: 14, paddingVertical: 7, alignItems: 'center' },
  chipText: { fontFamily: fonts.bold, fontSize: 13, writingDirection: 'rtl' },
  errorRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, borderRadius: 14, padding: 12 },
  errorText: { flex: 1, fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  empty: { borderWidth: 1, borderRadius: radius.lg, padding: 20, alignItems: 'center', gap: 8 },
  join: { borderWidth: 1, borderRadius: radius.lg, padding: 18, gap: 8, alignItems: 'flex-end' },
  joinButton: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6, borderRadius: 14, paddingHorizontal: 18, paddingVertical: 10 },
});
