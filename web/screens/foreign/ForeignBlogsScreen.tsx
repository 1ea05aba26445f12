import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter, type Href } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { Screen } from '@/components/Screen';
import { useTheme } from '@/theme';
import { FOREIGN_BLOG } from './content';
import { FOREIGN_ACCENT, foreignText } from './foreignStyle';

export function ForeignBlogsScreen() {
  const { colors } = useTheme();
  const router = useRouter();
  const insets = useSafeAreaInsets();
  const article = FOREIGN_BLOG;
  return (
    <Screen bottomRoom={insets.bottom + 84}>
      <View style={styles.heading}>
        <Text style={[foreignText.bold, styles.title, { color: colors.text }]}>Blogs</Text>
        <Text style={[foreignText.regular, styles.lead, { color: colors.muted }]}>
          Practical ideas for better automotive diagnostics.
        </Text>
      </View>
      <Pressable
        testID="foreign-blog-card"
        accessibilityRole="button"
        accessibilityLabel={article.title}
        onPress={() => router.push(`/foreign-blog/${article.id}` as Href)}
        style={({ pressed }) => [
          styles.card,
          { borderColor: colors.border, backgroundColor: colors.surface },
          pressed && styles.pressed,
        ]}
      >
        <Image accessibilityLabel=""
          testID="foreign-blog-image"
          source={{ uri: article.image.uri }}
          contentFit="cover"
          style={styles.image}
        />
        <View style={styles.body}>
          <Text style={[foreignText.bold, styles.category, { color: colors.primaryDark }]}>{article.category}</Text>
          <Text style={[foreignText.bold, styles.cardTitle, { color: colors.text }]}>{article.title}</Text>
          <Text style={[foreignText.regular, styles.summary, { color: colors.muted }]}>{article.shortDescription}</Text>
          <View style={styles.footer}>
            <Text style={[foreignText.regular, styles.meta, { color: colors.muted }]}>
              {`${article.readingTime} min read`}
            </Text>
            <Ionicons name="arrow-forward" size={15} color={FOREIGN_ACCENT} />
          </View>
        </View>
      </Pressable>
    </Screen>
  );
}

const styles = StyleSheet.create({
  heading: { gap: 5, marginBottom: 15 - 16 },
  title: { fontSize: 28 },
  lead: { fontSize: 12, lineHeight: 19 },
  card: { borderRadius: 20, borderWidth: 1, overflow: 'hidden' },
  pressed: { opacity: 0.82 },
  image: { width: '100%', aspectRatio: 1.7 },
  body: { padding: 15, gap: 7 },
  category: { fontSize: 10 },
  cardTitle: { fontSize: 19, lineHeight: 27 },
  summary: { fontSize: 11, lineHeight: 19 },
  footer: { flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between' },
  meta: { fontSize: 10 },
});
