import { useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { useState } from 'react';
import { ActivityIndicator, Pressable, StyleSheet, Text, View, useWindowDimensions } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';

import { CourseCard } from '@/components/CourseCard';
import { EmptyView } from '@/components/EmptyView';
import { LoadingView } from '@/components/LoadingView';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { Screen } from '@/components/Screen';
import { fonts, useTheme } from '@/theme';
import { CatalogPagination } from './CatalogPagination';
import { CategoryRail } from './CategoryRail';
import { activeFilterCount } from './catalogFilters';
import { DiscoveryBlock } from './DiscoveryBlock';
import { FilterButton, FilterPanel } from './FilterPanel';
import { useCatalog } from './useCatalog';

// The catalogue's own grid threshold, wider than the desktop breakpoint.
export const CATALOG_GRID_MIN_WIDTH = 920;

export function CoursesScreen({ categoryParam }: { categoryParam?: string }) {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  const insets = useSafeAreaInsets();
  const { width } = useWindowDimensions();
  const catalog = useCatalog(categoryParam);
  const [panelOpen, setPanelOpen] = useState(false);
  const { filters, dispatch } = catalog;
  const activeCount = activeFilterCount(filters);
  const wide = width >= CATALOG_GRID_MIN_WIDTH;

  if (catalog.firstLoad && catalog.courses.length === 0) return <LoadingView />;

  if (catalog.error && catalog.courses.length === 0) {
    return (
      <Screen>
        <View style={styles.stateBox}>
          <Ionicons name="cloud-offline-outline" size={44} color={colors.muted} />
          <Text style={[styles.stateTitle, { color: colors.text }]}>دورهها در دسترس نیستند</Text>
          <Text style={[styles.stateText, { color: colors.muted }]}>{catalog.error}</Text>
          <PrimaryGradientButton
            accessibilityRole="button"
            onPress={() => void catalog.requestCatalog()}
            style={styles.retry}
          >
            <Ionicons name="refresh-outline" size={18} color={colors.onPrimary} />
            <Text style={[styles.retryText, { color: colors.onPrimary }]}>تلاش مجدد</Text>
          </PrimaryGradientButton>
        </View>
      </Screen>
    );
  }

  return (
    <Screen refreshing={catalog.refreshing} onRefresh={catalog.refresh} bottomRoom={insets.bottom + 92}>
      <DiscoveryBlock
        query={filters.typedQuery}
        onChangeQuery={(text) => dispatch({ type: 'typeQuery', text })}
        type={filters.type}
        onChangeType={(value) => dispatch({ type: 'setCourseType', value })}
      />
      {catalog.error ? (
        <Pressable
          accessibilityRole="button"
          onPress={catalog.refresh}
          style={[styles.warning, { backgroundColor: colors.dangerSoft }]}
          testID="catalog-warning"
        >
          <Ionicons name="warning-outline" size={18} color={colors.danger} />
          <Text style={[styles.warningText, { color: colors.danger }]}>{catalog.error}</Text>
          <Ionicons name="refresh-outline" size={18} color={colors.danger} />
        </Pressable>
      ) : null}
      {catalog.categories.length > 0 ? (
        <CategoryRail
          categories={catalog.categories}
          selected={filters.category}
          onSelect={(value) => dispatch({ type: 'setCategory', value })}
        />
      ) : null}
      <View style={styles.resultsHead}>
        <View>
          <Text style={[styles.resultsTitle, { color: colors.text }]}>آموزشها</Text>
          <Text style={[styles.count, { color: colors.muted }]} testID="catalog-count">
            {`${catalog.count.toLocaleString('fa-IR')} نتیجه`}
          </Text>
        </View>
        <FilterButton open={panelOpen} activeCount={activeCount} onPress={() => setPanelOpen((open) => !open)} />
      </View>
      {panelOpen ? (
        <FilterPanel filters={filters} groups={catalog.filterGroups} activeCount={activeCount} dispatch={dispatch} />
      ) : null}
      {catalog.loading ? (
        <View style={styles.loadingRow} testID="catalog-loading">
          <ActivityIndicator size="small" color={colors.primary} {...spinnerName.spinner} />
          <Text {...spinnerName.text} style={[styles.loadingText, { color: colors.muted }]}>در حال دریافت نتایج…</Text>
        </View>
      ) : null}
      {catalog.courses.length > 0 ? (
        <View style={wide ? styles.gridWide : styles.gridNarrow} testID="catalog-grid">
          {catalog.courses.map((course) => (
            <View key={`${course.course_type || 'online'}-${course.id}`} style={wide ? styles.slotWide : undefined}>
              <CourseCard course={course} wide={wide} style={wide ? styles.fill : undefined} />
            </View>
          ))}
        </View>
      ) : (
        <EmptyView message="دورهای با این فیلترها پیدا نشد." />
      )}
      {catalog.pageCount > 1 ? (
        <CatalogPagination
          page={filters.page}
          pageCount={catalog.pageCount}
          disabled={catalog.loading}
          onChange={(page) => dispatch({ type: 'setPage', page })}
        />
      ) : null}
    </Screen>
  );
}

const styles = StyleSheet.create({
  stateBox: { alignItems: 'center', justifyContent: 'center', gap: 10, paddingVertical: 48 },
  stateTitle: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'center' },
  stateText: { fontFamily: fonts.regular, fontSize: 14, textAlign: 'center', writingDirection: 'rtl' },
  retry: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6, minHeight: 44, paddingHorizontal: 18, borderRadius: 12 },
  retryText: { fontFamily: fonts.bold, fontSize: 14 },
  warning: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, borderRadius: 14, padding: 12 },
  warningText: { flex: 1, fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  resultsHead: { flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center' },
  resultsTitle: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'right' },
  count: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  loadingRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, justifyContent: 'center' },
  loadingText: { fontFamily: fonts.regular, fontSize: 13, writingDirection: 'rtl' },
  gridNarrow: { gap: 12 },
  gridWide: { flexDirection: 'row-reverse', flexWrap: 'wrap', columnGap: 16, rowGap: 16 },
  slotWide: { width: '31.8%' },
  fill: { flex: 1 },
});
