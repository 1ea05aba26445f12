import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';

import { ErrorView } from '@/components/ErrorView';
import { LoadingView } from '@/components/LoadingView';
import { ReaderHeading } from '@/components/a11y/readerOnly';
import { Screen } from '@/components/Screen';
import { colors as tokens, fonts, useIsDesktop, useTheme } from '@/theme';
import { HomeBannerCarousel } from './HomeBannerCarousel';
import { CategoriesSection, EcuShowcase, FeaturedCoursesSection, MyCoursesSection } from './HomeSections';
import { HomeTopRow } from './HomeTopRow';
import { LibraryOverviewCard } from './LibraryOverviewCard';
import { useHomeContent } from './useHomeContent';

export const HOME_ERROR_TEXT = 'اطلاعات صفحه اصلی دریافت نشد. اتصال اینترنت را بررسی کنید.';

export function HomeScreen() {
  const router = useRouter();
  const { colors } = useTheme();
  const insets = useSafeAreaInsets();
  const desktop = useIsDesktop();
  const { content, loading, error, reload, user } = useHomeContent();

  if (loading) return <LoadingView />;
  if (error) return <ErrorView message={HOME_ERROR_TEXT} onRetry={() => void reload()} />;

  const { banners, categories, featuredCourses, library, partialFailure } = content;
  return (
    <Screen bottomRoom={insets.bottom + 80}>
      <ReaderHeading>خانه</ReaderHeading>
      <View style={styles.column}>
        <HomeTopRow user={user} />
        <Pressable
          accessibilityRole="button"
          accessibilityLabel="جستوجوی دورهها"
          onPress={() => router.push('/search')}
          style={[styles.search, { backgroundColor: colors.surface, borderColor: colors.border }]}
        >
          <Ionicons name="search-outline" size={19} color={tokens.primary} />
          <Text style={[styles.searchText, { color: colors.muted }]}>جستوجوی دورهها</Text>
          <Ionicons name="options-outline" size={19} color={colors.muted} />
        </Pressable>
        {partialFailure ? (
          <Pressable
            accessibilityRole="button"
            onPress={() => void reload()}
            style={[styles.strip, { backgroundColor: colors.dangerSoft }]}
            testID="home-partial-failure"
          >
            <Ionicons name="cloud-offline-outline" size={18} color={colors.danger} />
            <Text style={[styles.stripText, { color: colors.danger }]}>
              بخشی از محتوا دریافت نشد؛ برای تلاش مجدد لمس کنید.
            </Text>
          </Pressable>
        ) : null}
        {banners.length > 0 ? <HomeBannerCarousel banners={banners} /> : null}
        {library ? <LibraryOverviewCard library={library} /> : null}
        {categories.length > 0 ? <CategoriesSection categories={categories} desktop={desktop} /> : null}
        {featuredCourses.length > 0 ? <FeaturedCoursesSection courses={featuredCourses} desktop={desktop} /> : null}
        <EcuShowcase desktop={desktop} />
        {library ? <MyCoursesSection library={library} /> : null}
      </View>
    </Screen>
  );
}

const styles = StyleSheet.create({
  column: { width: '100%', gap: 24 },
  search: {
    flexDirection: 'row-reverse',
    alignItems: 'center',
    gap: 10,
    borderRadius: 999,
    borderWidth: 1,
    paddingHorizontal: 16,
    minHeight: 48,
  },
  searchText: { flex: 1, fontFamily: fonts.regular, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  strip: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, borderRadius: 14, padding: 12 },
  stripText: { flex: 1, fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
});
