import { Image } from 'expo-image';
import { useCallback, useEffect, useState } from 'react';
import { StyleSheet, Text, View } from 'react-native';

import { ErrorView } from '@/components/ErrorView';
import { LoadingView } from '@/components/LoadingView';
import { Screen } from '@/components/Screen';
import { getArticle, type Article } from '@/services/articles';
import { plainApiError } from '@/services/plainApiError';
import { resolveMediaUrl } from '@/services/media';
import { fonts, useTheme } from '@/theme';
import { articlePageMeta, categoryLabel } from './articleRules';

export const ARTICLE_ERROR_TEXT = 'دریافت مقاله انجام نشد.';

export function ArticleScreen({ id }: { id: string | undefined }) {
  const { colors } = useTheme();
  const [article, setArticle] = useState<Article | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [attempt, setAttempt] = useState(0);

  useEffect(() => {
    if (!id) return;
    // A newer id, a retry or leaving the page supersedes this load.
    const controller = new AbortController();
    setArticle(null);
    setError(null);
    getArticle(id, controller.signal).then(
      (loaded) => {
        if (!controller.signal.aborted) setArticle(loaded);
      },
      (failure) => {
        if (!controller.signal.aborted) setError(plainApiError(failure, ARTICLE_ERROR_TEXT));
      },
    );
    return () => controller.abort();
  }, [id, attempt]);

  const retry = useCallback(() => setAttempt((n) => n + 1), []);

  if (error) return <ErrorView message={error} onRetry={retry} />;
  if (!article) return <LoadingView />;

  const image = resolveMediaUrl(article.image);
  return (
    <Screen edges={['bottom']}>
      {image ? (
        <Image
          accessibilityLabel={article.title}
          source={{ uri: image }}
          style={styles.image}
          contentFit="cover"
          testID="article-image"
        />
      ) : null}
      <Text style={[styles.category, { color: colors.primaryDark }]}>{categoryLabel(article)}</Text>
      {/* The stack header's title is the screen's h1; this one heads the content below it. */}
      <Text style={[styles.title, { color: colors.text }]} role="heading" aria-level={2}>
        {article.title}
      </Text>
      <Text style={[styles.meta, { color: colors.muted }]} testID="article-meta">
        {articlePageMeta(article)}
      </Text>
      <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <Text style={[styles.content, { color: colors.text }]} testID="article-content">
          {article.content}
        </Text>
      </View>
    </Screen>
  );
}

const rtl = { textAlign: 'right', writingDirection: 'rtl' } as const;

const styles = StyleSheet.create({
  image: { width: '100%', height: 210, borderRadius: 18 },
  category: { fontFamily: fonts.bold, fontSize: 12, ...rtl },
  title: { fontFamily: fonts.bold, fontSize: 22, lineHeight: 36, ...rtl },
  meta: { fontFamily: fonts.regular, fontSize: 12, ...rtl },
  card: { borderWidth: 1, borderRadius: 18, padding: 16 },
  content: { fontFamily: fonts.regular, fontSize: 14, lineHeight: 28, ...rtl },
});
