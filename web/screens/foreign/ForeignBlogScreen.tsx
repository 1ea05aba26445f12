import { Image } from 'expo-image';
import { StyleSheet, Text, View } from 'react-native';
import { Screen } from '@/components/Screen';
import { useTheme } from '@/theme';
import { FOREIGN_BLOG } from './content';
import { blogParagraphs } from './foreignRules';
import { foreignText } from './foreignStyle';

// There is one article; every id shows it.
export function ForeignBlogScreen() {
  const { colors } = useTheme();
  const article = FOREIGN_BLOG;
  return (
    <Screen keyboardScrollable>
      <View style={styles.content}>
        <Image accessibilityLabel={article.title}
          testID="foreign-blog-image"
          source={{ uri: article.image.uri }}
          contentFit="cover"
          style={styles.image}
        />
        <View>
          <Text style={[foreignText.bold, styles.category, { color: colors.primaryDark }]}>{article.category}</Text>
          <Text role="heading" aria-level={2} style={[foreignText.bold, styles.title, { color: colors.text }]}>
            {article.title}
          </Text>
          <Text style={[foreignText.regular, styles.meta, { color: colors.muted }]}>
            {`${article.publishedLabel} · ${article.readingTime} min read`}
          </Text>
        </View>
        <View style={[styles.card, { borderColor: colors.border, backgroundColor: colors.surface }]}>
          {blogParagraphs(article.content).map((paragraph, at) => (
            <Text key={at} style={[foreignText.regular, styles.paragraph, { color: colors.text }]}>
              {paragraph}
            </Text>
          ))}
        </View>
      </View>
    </Screen>
  );
}

const styles = StyleSheet.create({
  content: { gap: 10, paddingBottom: 20 },
  image: { width: '100%', aspectRatio: 1.7, borderRadius: 20 },
  category: { fontSize: 11, marginTop: 7 },
  title: { fontSize: 27, lineHeight: 37 },
  meta: { fontSize: 10 },
  card: { marginTop: 2, borderRadius: 17, borderWidth: 1, padding: 16, gap: 18 },
  paragraph: { fontSize: 14, lineHeight: 27 },
});
