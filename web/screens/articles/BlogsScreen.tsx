import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { useCallback, useEffect, useMemo, useState } from 'react';
import { Pressable, ScrollView, StyleSheet, Text, View, useWindowDimensions } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';

import { EmptyView } from '@/components/EmptyView';
import { useChoiceGroup } from '@/components/a11y/useChoiceGroup';
import { LoadingView } from '@/components/LoadingView';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { Screen } from '@/components/Screen';
import { SearchField } from '@/components/SearchField';
import { getArticles, type Article } from '@/services/articles';
import { colors as tokens, fonts, useTheme } from '@/theme';
import { ArticleCard, FeaturedArticle } from './ArticleCards';
import { ARTICLE_GRID_MIN_WIDTH, articleCategories, matchArticles } from './articleRules';

export const ARTICLES_ERROR_TEXT = 'دریافت مقالهها انجام نشد. اتصال اینترنت را بررسی کنید.';

export function BlogsScreen() {
  const { colors } = useTheme();
  const router = useRouter();
  const insets = useSafeAreaInsets();
  const { width } = useWindowDimensions();
  const wide = width >= ARTICLE_GRID_MIN_WIDTH;
  const [articles, setArticles] = useState<Article[] | null>(null);
  const [search, setSearch] = useState('');
  const [category, setCategory] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [refreshing, setRefreshing] = useState(false);

  const firstLoad = useCallback(async () => {
    setArticles(null);
    setError(null);
    try {
      setArticles(await getArticles());
    } catch {
      setArticles([]);
      setError(ARTICLES_ERROR_TEXT);
    }
  }, []);

  const refresh = useCallback(async () => {
    setRefreshing(true);
    setError(null);
    try {
      setArticles(await getArticles());
    } catch {
      setError(ARTICLES_ERROR_TEXT);
    } finally {
      setRefreshing(false);
    }
  }, []);

  useEffect(() => {
    void firstLoad();
  }, [firstLoad]);

  const categories = useMemo(() => articleCategories(articles ?? []), [articles]);
  const matches = useMemo(() => matchArticles(articles ?? [], search, category), [articles, search, category]);
  // The rail's items by position: "همه" first, then each category.
  const categoryTabs = useChoiceGroup({
    kind: 'tab',
    keys: [null, ...categories].map((_, index) => index),
    selected: category === null ? 0 : categories.indexOf(category) + 1,
    onChoose: (index) => setCategory(index === 0 ? null : categories[index - 1]),
  });
  const open = (article: Article) => router.push({ pathname: '/blog/[id]', params: { id: article.id } });

  if (articles === null) return <LoadingView />;

  if (error && articles.length === 0) {
    return (
      <Screen>
        <View style={styles.stateBox}>
          <Ionicons name="cloud-offline-outline" size={44} color={colors.muted} />
          <Text style={[styles.stateTitle, { color: colors.text }]}>مجله در دسترس نیست</Text>
          <Text style={[styles.stateText, { color: colors.muted }]}>{error}</Text>
          <PrimaryGradientButton accessibilityRole="button" onPress={() => void firstLoad()} style={styles.retry}>
            <Ionicons name="refresh-outline" size={18} color={colors.onPrimary} />
            <Text style={[styles.retryText, { color: colors.onPrimary }]}>تلاش مجدد</Text>
          </PrimaryGradientButton>
        </View>
      </Screen>
    );
  }

  const [featured, ...rest] = matches;
  return (
    <Screen edges={['bottom']} refreshing={refreshing} onRefresh={() => void refresh()} bottomRoom={insets.bottom + 80}>
      {error ? (
        <Pressable
          accessibilityRole="button"
          onPress={() => void refresh()}
          style={[styles.warning, { backgroundColor: colors.dangerSoft }]}
          testID="articles-warning"
        >
          <Ionicons name="warning-outline" size={18} color={colors.danger} />
          <Text style={[styles.warningText, { color: colors.danger }]}>{error}</Text>
          <Ionicons name="refresh-outline" size={18} color={colors.danger} />
        </Pressable>
      ) : null}
      <SearchField
        value={search}
        onChangeText={setSearch}
        placeholder="جستوجوی مقاله"
        clearLabel="پاک کردن جستوجو"
        background="surfaceSoft"
      />
      {categories.length > 0 ? (
        <ScrollView horizontal showsHorizontalScrollIndicator={false} style={styles.railScroll} contentContainerStyle={styles.rail} {...categoryTabs.groupProps}>
          {[null, ...categories].map((value, index) => {
            const active = value === category;
            return (
              <Pressable
                key={value ?? ''}
                {...categoryTabs.itemProps(index)}
                style={[styles.pill, { borderColor: colors.border, backgroundColor: active ? colors.primarySoft : colors.surface }]}
              >
                {active ? <View style={styles.dot} /> : null}
                <Text style={[styles.pillText, { color: colors.text }, active && styles.pillActive]}>{value ?? 'همه'}</Text>
              </Pressable>
            );
          })}
        </ScrollView>
      ) : null}
      {featured ? <FeaturedArticle article={featured} onPress={() => open(featured)} /> : <EmptyView message="مقالهای با این مشخصات پیدا نشد." />}
      {matches.length >= 2 ? (
        <>
          <View style={styles.heading}>
            <Text style={[styles.headingText, { color: colors.text }]}> تازهترین مطالب </Text>
            <Text style={[styles.count, { color: colors.muted }]} testID="articles-count">{` ${matches.length} مقاله `}</Text>
          </View>
          <View style={wide ? styles.gridWide : styles.gridNarrow} testID="articles-grid">
            {rest.map((article, index) => (
              <View key={`${article.id}-${index}`} style={wide ? styles.slotWide : undefined}>
                <ArticleCard article={article} wide={wide} onPress={() => open(article)} />
              </View>
            ))}
          </View>
        </>
      ) : null}
    </Screen>
  );
}

const rtl = { textAlign: 'right', writingDirection: 'rtl' } as const;

const styles = StyleSheet.create({
  stateBox: { alignItems: 'center', justifyContent: 'center', gap: 10, paddingVertical: 48 },
  stateTitle: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'center' },
  stateText: { fontFamily: fonts.regular, fontSize: 14, textAlign: 'center', writingDirection: 'rtl' },
  retry: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6, minHeight: 44, paddingHorizontal: 18, borderRadius: 12 },
  retryText: { fontFamily: fonts.bold, fontSize: 14 },
  warning: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, borderRadius: 14, padding: 12 },
  warningText: { flex: 1, fontFamily: fonts.regular, fontSize: 13, ...rtl },
  // A right-to-left scroller: the row starts at the right edge with "همه", and an overflowing
  // rail opens scrolled to that edge rather than to the last pills.
  railScroll: { writingDirection: 'rtl', flexGrow: 0 },
  rail: { gap: 8 },
  pill: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6, borderWidth: 1, borderRadius: 16, paddingHorizontal: 14, minHeight: 34 },
  dot: { width: 6, height: 6, borderRadius: 3, backgroundColor: tokens.accent },
  pillText: { fontFamily: fonts.regular, fontSize: 12 },
  pillActive: { fontFamily: fonts.bold },
  heading: { flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center' },
  headingText: { fontFamily: fonts.bold, fontSize: 16, ...rtl },
  count: { fontFamily: fonts.regular, fontSize: 12, writingDirection: 'rtl' },
  gridNarrow: { gap: 12 },
  gridWide: { flexDirection: 'row-reverse', flexWrap: 'wrap', columnGap: 16, rowGap: 16 },
  slotWide: { width: '31.8%' },
});
