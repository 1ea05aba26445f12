import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter } from 'expo-router';
import { Pressable, StyleSheet, Text, View, type StyleProp, type ViewStyle } from 'react-native';

import { formatPersianNumber, formatToman } from '@/format';
import { resolveMediaUrl } from '@/services/media';
import type { ShopProductSummary } from '@/services/shopRecords';
import { fonts, useTheme } from '@/theme';

export interface ProductCardProps {
  product: ShopProductSummary;
  desktop?: boolean;
  onPress?: () => void;
  style?: StyleProp<ViewStyle>;
}

export function ProductCard({ product, desktop = false, onPress, style }: ProductCardProps) {
  const { colors } = useTheme();
  const router = useRouter();
  const image = resolveMediaUrl(typeof product.image === 'string' ? product.image : null);
  const price = Number(product.price_toman) || 0;
  const original = Number(product.original_price_toman) || 0;
  const discount = Number(product.discount_percent) || 0;
  const open = onPress ?? (() => router.push({ pathname: '/product/[id]', params: { id: String(product.id) } }));

  return (
    <Pressable
      accessibilityRole="button"
      accessibilityLabel={`مشاهده محصول ${product.name}`}
      testID={`product-card-${product.id}`}
      onPress={open}
      style={({ pressed }) => [
        styles.card,
        { backgroundColor: colors.surface, borderColor: colors.border },
        pressed && styles.pressed,
        style,
      ]}
    >
      <View style={[styles.frame, { height: desktop ? 190 : 142, backgroundColor: colors.surfaceSoft }]}>
        {image ? (
          <Image accessibilityLabel="" source={{ uri: image }} style={StyleSheet.absoluteFill} contentFit="contain" />
        ) : (
          <Ionicons name="cube-outline" size={40} color={colors.primaryDark} />
        )}
        {discount > 0 ? (
          <View style={[styles.discount, { backgroundColor: colors.danger }]}>
            <Text style={styles.discountText}>{`${formatPersianNumber(discount)}٪`}</Text>
          </View>
        ) : null}
        <View
          style={[styles.stock, { backgroundColor: product.is_available ? colors.primarySoft : colors.dangerSoft }]}
        >
          <Text style={[styles.stockText, { color: product.is_available ? colors.primaryDark : colors.danger }]}>
            {product.is_available ? 'موجود' : 'ناموجود'}
          </Text>
        </View>
      </View>
      <View style={styles.body}>
        <Text numberOfLines={1} style={[styles.category, { color: colors.primaryDark }]}>
          {product.category?.name || 'فروشگاه'}
        </Text>
        <Text numberOfLines={2} style={[styles.name, { color: colors.text }]}>
          {product.name}
        </Text>
        <Text numberOfLines={1} style={[styles.brand, { color: colors.muted }]}>
          {product.brand?.name ? `برند ${product.brand.name}` : ' '}
        </Text>
        <View style={styles.footer}>
          <View style={styles.prices}>
            {original > price ? (
              <Text style={[styles.original, { color: colors.muted }]}>{formatToman(original)}</Text>
            ) : null}
            <Text numberOfLines={1} adjustsFontSizeToFit style={[styles.price, { color: colors.text }]}>
              {formatToman(price)}
            </Text>
          </View>
          <Ionicons name="arrow-back" size={18} color={colors.primaryDark} />
        </View>
      </View>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  card: { borderRadius: 18, borderWidth: StyleSheet.hairlineWidth, overflow: 'hidden' },
  pressed: { opacity: 0.86 },
  frame: { alignItems: 'center', justifyContent: 'center' },
  discount: { position: 'absolute', top: 8, right: 8, borderRadius: 10, paddingHorizontal: 7, paddingVertical: 2 },
  discountText: { color: '#FFFFFF', fontFamily: fonts.bold, fontSize: 11 },
  stock: { position: 'absolute', bottom: 8, left: 8, borderRadius: 10, paddingHorizontal: 7, paddingVertical: 2 },
  stockText: { fontFamily: fonts.bold, fontSize: 11 },
  body: { padding: 10, gap: 3 },
  category: { fontFamily: fonts.regular, fontSize: 11, textAlign: 'right', writingDirection: 'rtl' },
  name: { fontFamily: fonts.bold, fontSize: 13, lineHeight: 21, minHeight: 42, textAlign: 'right', writingDirection: 'rtl' },
  brand: { fontFamily: fonts.regular, fontSize: 11, lineHeight: 18, textAlign: 'right', writingDirection: 'rtl' },
  footer: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between', marginTop: 4 },
  prices: { flex: 1, alignItems: 'flex-end' },
  original: { fontFamily: fonts.regular, fontSize: 11, textDecorationLine: 'line-through' },
  price: { fontFamily: fonts.bold, fontSize: 13 },
});
