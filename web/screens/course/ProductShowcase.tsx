import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { ScrollView, StyleSheet, Text, View, useWindowDimensions } from 'react-native';

import { PressableLink } from '@/components/PressableLink';
import { PrimaryGradientView } from '@/components/PrimaryGradientView';
import { ProductCard } from '@/components/ProductCard';
import type { RelatedProduct } from '@/services/courseRecords';
import type { ShopProductSummary } from '@/services/shopRecords';
import { list as readList, readProductSummary } from '@/services/shopReaders';
import { fonts, useTheme, WEB_DESKTOP_BREAKPOINT } from '@/theme';

/** Width of one card in the scrolling row below the desktop width. */
export function showcaseCardWidth(windowWidth: number): number {
  return Math.min(230, Math.max(190, 0.62 * windowWidth));
}

export function ProductShowcase({
  products,
  title = 'محصولات پیشنهادی',
}: {
  products?: readonly (RelatedProduct | ShopProductSummary | null)[] | null;
  title?: string;
}) {
  const { colors } = useTheme();
  const router = useRouter();
  const { width } = useWindowDimensions();
  const list = readList(products, readProductSummary);
  if (!list.length) return null;
  const desktop = width >= WEB_DESKTOP_BREAKPOINT;

  return (
    <View style={[styles.panel, { backgroundColor: colors.surfaceSoft }]} testID="product-showcase">
      <View style={styles.head}>
        <PrimaryGradientView style={styles.iconBox}>
          <Ionicons name="bag-handle-outline" size={20} color={colors.onPrimary} />
        </PrimaryGradientView>
        <View style={styles.headText}>
          <Text style={[styles.kicker, { color: colors.muted }]}>انتخاب مناسب برای این دوره</Text>
          <Text style={[styles.title, { color: colors.text }]}>{title}</Text>
        </View>
        <PressableLink onPress={() => router.push('/(tabs)/shop')} style={styles.all}>
          <Text style={[styles.kicker, { color: colors.primaryDark }]}>همه محصولات</Text>
          <Ionicons name="arrow-back" size={14} color={colors.primaryDark} />
        </PressableLink>
      </View>
      {desktop ? (
        <View style={styles.grid}>
          {list.map((product) => (
            <View key={product.id} style={styles.gridCell}>
              <ProductCard product={product} desktop />
            </View>
          ))}
        </View>
      ) : (
        <ScrollView horizontal showsHorizontalScrollIndicator={false} contentContainerStyle={styles.row}>
          {list.map((product) => (
            <ProductCard key={product.id} product={product} style={{ width: showcaseCardWidth(width) }} />
          ))}
        </ScrollView>
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  panel: { borderRadius: 22, padding: 14, gap: 12 },
  head: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  iconBox: { width: 40, height: 40, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  headText: { flex: 1 },
  kicker: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  title: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  all: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4 },
  grid: { flexDirection: 'row-reverse', flexWrap: 'wrap', marginHorizontal: -5 },
  gridCell: { width: '25%', padding: 5 },
  row: { flexDirection: 'row-reverse', gap: 10 },
});
