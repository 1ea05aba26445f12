import { OwnDirection } from '@/components/OwnDirection';
import { SPINNER_IN_CONTROL, useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { ActivityIndicator, Pressable, StyleSheet, Text, TextInput, View, useWindowDimensions } from 'react-native';

import { KEEP_FOCUS_ON_ENTER } from '@/components/AppInput';
import { useFocusFirstAdded } from '@/components/a11y/useFocusFirstAdded';
import { EmptyView } from '@/components/EmptyView';
import { ErrorView } from '@/components/ErrorView';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { PrimaryGradientView } from '@/components/PrimaryGradientView';
import { ProductCard } from '@/components/ProductCard';
import { Screen } from '@/components/Screen';
import { formatPersianNumber } from '@/format';
import { fonts, useTheme, WEB_DESKTOP_BREAKPOINT } from '@/theme';
import { PriceFilterPanel } from './PriceFilterPanel';
import { CategoryChips, CategorySidebar } from './ShopCategories';
import { categoryTree } from './shopFilters';
import { useShopCatalog } from './useShopCatalog';

function StatusPanel({ checking }: { checking: boolean }) {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  return (
    <Screen>
      <View style={styles.statusBox} testID={checking ? 'shop-checking' : 'shop-closed'}>
        {checking ? (
          <ActivityIndicator color={colors.primary} {...spinnerName.spinner} />
        ) : (
          <Ionicons name="storefront-outline" size={48} color={colors.muted} />
        )}
        <Text {...spinnerName.text} style={[styles.statusTitle, { color: colors.text }]}>
          {checking ? 'در حال بررسی وضعیت فروشگاه' : 'فروشگاه موقتاً بسته است'}
        </Text>
        <Text style={[styles.muted, { color: colors.muted }]}>
          {checking ? 'لطفاً کمی صبر کنید.' : 'لطفاً بعداً دوباره مراجعه کنید.'}
        </Text>
      </View>
    </Screen>
  );
}

export function ShopScreen({ categoryParam }: { categoryParam?: string }) {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  const { width } = useWindowDimensions();
  const desktop = width >= WEB_DESKTOP_BREAKPOINT;
  const shop = useShopCatalog(categoryParam);
  const tree = categoryTree(shop.categories, shop.filters.category);
  const added = useFocusFirstAdded(shop.products.length, shop.loadingMore);

  if (shop.closed !== false) return <StatusPanel checking={shop.closed === null} />;
  if (shop.error && shop.products.length === 0 && !shop.loading) {
    return <ErrorView message={shop.error} onRetry={shop.reload} />;
  }

  const title = tree.selected?.name ?? (shop.filters.appliedQuery ? 'نتایج جستوجو' : 'محصولات فروشگاه');
  const columns = desktop ? 3 : 2;
  const pricePanel = (
    <PriceFilterPanel
      minText={shop.priceTexts.min}
      maxText={shop.priceTexts.max}
      onChangeMin={shop.setMinText}
      onChangeMax={shop.setMaxText}
      onApply={shop.applyPrices}
      onClear={shop.clearFilters}
    />
  );

  const results = (
    <View style={styles.results}>
      <View style={styles.resultHead}>
        <Text style={[styles.resultTitle, { color: colors.text }]} testID="shop-result-title">
          {title}
        </Text>
        {shop.activeFilterCount !== 0 ? (
          <Pressable accessibilityRole="button" onPress={shop.clearFilters}>
            <Text style={[styles.link, { color: colors.danger }]}>پاککردن فیلترها</Text>
          </Pressable>
        ) : null}
        {!shop.loading ? (
          <Text style={[styles.muted, { color: colors.muted }]} testID="shop-count">
            {`${formatPersianNumber(shop.count)} محصول`}
          </Text>
        ) : null}
      </View>
      {shop.loading ? (
        <View style={styles.loadingRow}>
          <ActivityIndicator color={colors.primary} {...spinnerName.spinner} />
          <Text {...spinnerName.text} style={[styles.muted, { color: colors.muted }]}>در حال دریافت محصولات…</Text>
        </View>
      ) : shop.products.length ? (
        <View ref={added.listRef} style={styles.grid} testID="shop-grid">
          {shop.products.map((product) => (
            <View key={product.id} style={{ width: `${100 / columns}%`, padding: 5 }}>
              <ProductCard product={product} desktop={desktop} />
            </View>
          ))}
        </View>
      ) : (
        <EmptyView message="محصولی با این فیلترها پیدا نشد." />
      )}
      {shop.error && shop.products.length ? (
        <Text style={[styles.errorLine, { color: colors.danger }]} testID="shop-error-line">
          <OwnDirection>{shop.error}</OwnDirection>
        </Text>
      ) : null}
      {!shop.loading && shop.currentPage < shop.totalPages ? (
        <PrimaryGradientButton
          accessibilityRole="button"
          disabled={shop.loadingMore}
          onPress={() => {
            added.press();
            void shop.loadMore();
          }}
          style={styles.more}
        >
          {shop.loadingMore ? (
            <ActivityIndicator color={colors.onPrimary} {...SPINNER_IN_CONTROL} />
          ) : (
            <Ionicons name="add-circle-outline" size={18} color={colors.onPrimary} />
          )}
          <Text style={[styles.moreText, { color: colors.onPrimary }]}>
            {shop.loadingMore ? 'در حال دریافت' : 'نمایش محصولات بیشتر'}
          </Text>
        </PrimaryGradientButton>
      ) : null}
    </View>
  );

  return (
    <Screen bottomRoom={94}>
      <View style={[styles.hero, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <View style={styles.heroText}>
          <Text style={[styles.muted, { color: colors.primaryDark }]}>فروشگاه تخصصی خودرو</Text>
          <Text style={[styles.heroTitle, { color: colors.text }]}>ابزار و تجهیزات مناسب را سریعتر پیدا کنید</Text>
          <Text style={[styles.muted, { color: colors.muted }]}>محصولات مرتبط با آموزشها، عیبیابی و نگهداری خودرو</Text>
        </View>
        <PrimaryGradientView style={[styles.heroIcon, desktop && styles.heroIconWide]}>
          <Ionicons name="bag-handle-outline" size={desktop ? 40 : 28} color={colors.onPrimary} />
        </PrimaryGradientView>
      </View>

      <View style={[styles.search, { backgroundColor: colors.surfaceSoft, borderColor: colors.border }]}>
        <Ionicons name="search-outline" size={18} color={colors.muted} />
        <TextInput
          {...KEEP_FOCUS_ON_ENTER}
          value={shop.typedQuery}
          onChangeText={shop.setTypedQuery}
          placeholder="جستوجوی نام محصول یا برند"
          placeholderTextColor={colors.muted}
          returnKeyType="search"
          style={[styles.searchInput, { color: colors.text }]}
        />
        {shop.typedQuery ? (
          <Pressable accessibilityRole="button" accessibilityLabel="پاک کردن جستوجو" onPress={() => shop.setTypedQuery('')}>
            <Ionicons name="close-circle" size={18} color={colors.muted} />
          </Pressable>
        ) : null}
      </View>

      {!desktop ? (
        <>
          <CategoryChips tree={tree} selectedId={shop.filters.category} onSelect={shop.selectCategory} />
          <Pressable
            accessibilityRole="button"
            onPress={shop.togglePanel}
            style={[styles.toggle, { backgroundColor: colors.surface, borderColor: colors.border }]}
          >
            <Ionicons name="options-outline" size={18} color={colors.primaryDark} />
            <Text style={[styles.toggleText, { color: colors.text }]}>فیلتر بازه قیمت</Text>
            {shop.activeFilterCount !== 0 ? (
              <PrimaryGradientView style={styles.badge}>
                <Text style={[styles.badgeText, { color: colors.onPrimary }]} testID="shop-filter-count">
                  {formatPersianNumber(shop.activeFilterCount)}
                </Text>
              </PrimaryGradientView>
            ) : null}
            <View style={styles.spacer} />
            <Ionicons name={shop.panelOpen ? 'chevron-up' : 'chevron-down'} size={18} color={colors.muted} />
          </Pressable>
          {shop.panelOpen ? pricePanel : null}
          {results}
        </>
      ) : (
        <View style={styles.catalogRow}>
          <View style={styles.sidebar}>
            <CategorySidebar tree={tree} selectedId={shop.filters.category} onSelect={shop.selectCategory} />
            {pricePanel}
          </View>
          <View style={styles.fill}>{results}</View>
        </View>
      )}
    </Screen>
  );
}

const styles = StyleSheet.create({
  statusBox: { alignItems: 'center', justifyContent: 'center', gap: 10, paddingVertical: 80 },
  statusTitle: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'center', writingDirection: 'rtl' },
  muted: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  hero: { flexDirection: 'row-reverse', alignItems: 'center', gap: 14, borderRadius: 20, borderWidth: StyleSheet.hairlineWidth, padding: 16 },
  heroText: { flex: 1, gap: 4 },
  heroTitle: { fontFamily: fonts.bold, fontSize: 17, lineHeight: 28, textAlign: 'right', writingDirection: 'rtl' },
  heroIcon: { width: 56, height: 56, borderRadius: 18, alignItems: 'center', justifyContent: 'center' },
  heroIconWide: { width: 80, height: 80, borderRadius: 24 },
  search: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, borderRadius: 16, borderWidth: StyleSheet.hairlineWidth, paddingHorizontal: 12 },
  searchInput: { flex: 1, minHeight: 46, fontFamily: fonts.regular, textAlign: 'right', writingDirection: 'rtl' },
  toggle: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, borderRadius: 14, borderWidth: StyleSheet.hairlineWidth, padding: 12 },
  toggleText: { fontFamily: fonts.bold, fontSize: 13 },
  badge: { minWidth: 20, height: 20, borderRadius: 10, alignItems: 'center', justifyContent: 'center', paddingHorizontal: 5 },
  badgeText: { fontFamily: fonts.bold, fontSize: 11 },
  spacer: { flex: 1 },
  catalogRow: { flexDirection: 'row-reverse', gap: 16, alignItems: 'flex-start' },
  sidebar: { width: 250, gap: 16 },
  fill: { flex: 1 },
  results: { gap: 10 },
  resultHead: { gap: 4, alignItems: 'flex-end' },
  resultTitle: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  link: { fontFamily: fonts.regular, fontSize: 12 },
  loadingRow: { alignItems: 'center', gap: 8, paddingVertical: 30 },
  grid: { flexDirection: 'row-reverse', flexWrap: 'wrap', marginHorizontal: -5 },
  errorLine: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'center', writingDirection: 'rtl' },
  more: { alignSelf: 'center', flexDirection: 'row-reverse', alignItems: 'center', gap: 8, minHeight: 44, paddingHorizontal: 20, borderRadius: 14 },
  moreText: { fontFamily: fonts.bold },
});
