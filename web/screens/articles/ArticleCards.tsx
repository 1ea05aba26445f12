import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { LinearGradient } from 'expo-linear-gradient';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import type { Article } from '@/services/articles';
import { resolveMediaUrl } from '@/services/media';
import { colors as tokens, fonts, legacyStyles, useTheme } from '@/theme';
import { cardReadingMinutes, cardViewCount, categoryLabel } from './articleRules';

function ArticlePicture({ image, style }: { image: string; style: object }) {
  const { colors } = useTheme();
  const uri = resolveMediaUrl(image);
  return (
    <View style={[style, styles.picture, { backgroundColor: colors.surfaceSoft }]}>
      {uri ? (
        <Image
          accessibilityLabel=""
          source={{ uri }}
          style={StyleSheet.absoluteFill}
          contentFit="cover"
          transition={120}
        />
      ) : (
        <Ionicons name="newspaper-outline" size={30} color={colors.muted} />
      )}
    </View>
  );
}

function MetaLine({ article, color }: { article: Article; color: string }) {
  return (
    <View style={styles.meta}>
      <Ionicons name="time-outline" size={13} color={color} />
      <Text style={[styles.metaText, { color }]}>{` ${cardReadingMinutes(article)} دقیقه `}</Text>
      <Ionicons name="eye-outline" size={13} color={color} />
      <Text style={[styles.metaText, { color }]}>{` ${cardViewCount(article)} `}</Text>
    </View>
  );
}

export function FeaturedArticle({ article, onPress }: { article: Article; onPress: () => void }) {
  const { colors } = useTheme();
  return (
    <View style={styles.featured}>
      <View style={styles.featuredHead}>
        <Text style={[styles.bold, { color: colors.text }]}>پیشنهاد امروز</Text>
        <View style={styles.meta}>
          <Ionicons name="sparkles-outline" size={14} color={tokens.accent} />
          <Text style={[styles.small, { color: colors.muted }]}>منتخب</Text>
        </View>
      </View>
      <Pressable accessibilityRole="button" testID="featured-article" onPress={onPress} style={styles.featuredCard}>
        <ArticlePicture image={article.image} style={StyleSheet.absoluteFill} />
        <LinearGradient colors={['transparent', 'rgba(3,12,20,0.85)']} style={StyleSheet.absoluteFill} pointerEvents="none" />
        <View style={styles.featuredBody}>
          <Text style={[styles.small, { color: tokens.accent }]}>{categoryLabel(article)}</Text>
          <Text style={styles.featuredTitle} numberOfLines={2}>
            {article.title}
          </Text>
          <View style={styles.featuredFoot}>
            <MetaLine article={article} color="#E6EEF3" />
            <View style={styles.arrowBox}>
              <Ionicons name="arrow-back" size={14} color="#FFFFFF" />
            </View>
          </View>
        </View>
      </Pressable>
    </View>
  );
}

export function ArticleCard({ article, wide, onPress }: { article: Article; wide: boolean; onPress: () => void }) {
  const { colors, isDark } = useTheme();
  return (
    <Pressable
      accessibilityRole="button"
      testID="article-card"
      onPress={onPress}
      style={[
        styles.card,
        wide ? styles.cardWide : styles.cardNarrow,
        { backgroundColor: colors.surface, borderColor: colors.border },
        !isDark && legacyStyles.shadow,
      ]}
    >
      <ArticlePicture image={article.image} style={wide ? styles.pictureWide : styles.pictureNarrow} />
      <View style={styles.cardBody}>
        <Text style={[styles.small, { color: colors.primaryDark }]} numberOfLines={1}>
          {categoryLabel(article)}
        </Text>
        <Text style={[styles.bold, { color: colors.text }]} numberOfLines={2}>
          {article.title}
        </Text>
        {wide ? (
          <Text style={[styles.small, { color: colors.muted }]} numberOfLines={2}>
            {article.short_description}
          </Text>
        ) : null}
        <View style={styles.cardFoot}>
          <MetaLine article={article} color={colors.muted} />
          <View style={[styles.smallArrow, { backgroundColor: colors.surfaceSoft }]}>
            <Ionicons name="arrow-back" size={12} color={colors.primaryDark} />
          </View>
        </View>
      </View>
    </Pressable>
  );
}

const rtl = { textAlign: 'right', writingDirection: 'rtl' } as const;

const styles = StyleSheet.create({
  picture: { overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
  meta: { flexDirection: 'row-reverse', alignItems: 'center' },
  metaText: { fontFamily: fonts.regular, fontSize: 11 },
  bold: { fontFamily: fonts.bold, fontSize: 14, ...rtl },
  small: { fontFamily: fonts.regular, fontSize: 11, ...rtl },
  featured: { gap: 8 },
  featuredHead: { flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center' },
  featuredCard: { aspectRatio: 1.7, borderRadius: 20, overflow: 'hidden', justifyContent: 'flex-end' },
  featuredBody: { padding: 16, gap: 6, alignItems: 'flex-end' },
  featuredTitle: { fontFamily: fonts.bold, fontSize: 18, color: '#FFFFFF', ...rtl },
  featuredFoot: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between', alignSelf: 'stretch' },
  arrowBox: { width: 28, height: 28, borderRadius: 8, backgroundColor: tokens.accent, alignItems: 'center', justifyContent: 'center' },
  card: { borderWidth: 1, borderRadius: 18, overflow: 'hidden' },
  cardNarrow: { flexDirection: 'row-reverse', height: 120, alignItems: 'center', padding: 8, gap: 10 },
  cardWide: { flex: 1 },
  pictureNarrow: { width: 104, height: 104, borderRadius: 14 },
  pictureWide: { width: '100%', aspectRatio: 1.7 },
  cardBody: { flex: 1, gap: 4, padding: 6 },
  cardFoot: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between', marginTop: 'auto' },
  smallArrow: { width: 24, height: 24, borderRadius: 7, alignItems: 'center', justifyContent: 'center' },
});
