import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { useState, type ComponentProps } from 'react';
import { ActivityIndicator, Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';

import { SPINNER_IN_CONTROL } from '@/components/a11y/spinnerName';
import { useKeptFocus } from '@/components/a11y/useKeptFocus';
import { ErrorView } from '@/components/ErrorView';
import { LoadingView } from '@/components/LoadingView';
import { OwnDirection } from '@/components/OwnDirection';
import { PressableLink } from '@/components/PressableLink';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { RichContent } from '@/components/rich/RichContent';
import { Screen } from '@/components/Screen';
import { formatPersianNumber, formatToman } from '@/format';
import { useRichColors } from '@/screens/course/richColors';
import type { ShopProduct } from '@/services/shopRecords';
import { isWebAddress } from '@/services/webAddress';
import { openExternalUrl } from '@/shell';
import { fonts, useIsDesktop, useTheme } from '@/theme';
import { AvailabilityStatus, ImageViewer, ProductGallery, VarietyGroupPicker } from './ProductParts';
import { canOrder, quantityLimit, shownPrices } from './productRules';
import { useProduct } from './useProduct';

type IconName = ComponentProps<typeof Ionicons>['name'];

function Panel({ icon, kicker, title, children }: { icon: IconName; kicker: string; title: string; children: React.ReactNode }) {
  const { colors } = useTheme();
  return (
    <View style={[styles.panel, { backgroundColor: colors.surface, borderColor: colors.border }]}>
      <View style={styles.panelHead}>
        <Ionicons name={icon} size={20} color={colors.primaryDark} />
        <View>
          <Text style={[styles.small, { color: colors.muted }]}>{kicker}</Text>
          <Text style={[styles.panelTitle, { color: colors.text }]}>{title}</Text>
        </View>
      </View>
      {children}
    </View>
  );
}

function SpecRow({ label, value, tone }: { label: string; value: string; tone?: string }) {
  const { colors } = useTheme();
  return (
    <View style={[styles.specRow, { borderColor: colors.border }]}>
      <Text style={[styles.small, { color: colors.muted }]}>{label}</Text>
      <Text style={[styles.body, { color: tone ?? colors.text }]}>{value}</Text>
    </View>
  );
}

function FileRow({ icon, label, url }: { icon: IconName; label: string; url: string }) {
  const { colors } = useTheme();
  return (
    <PressableLink
      onPress={() => {
        // A refused or failed opener leaves the page as it is.
        if (isWebAddress(url)) openExternalUrl(url.trim()).catch(() => undefined);
      }}
      style={[styles.fileRow, { backgroundColor: colors.surfaceSoft }]}
    >
      <Ionicons name={icon} size={18} color={colors.primaryDark} />
      <Text style={[styles.body, styles.fill, { color: colors.text }]}>{label}</Text>
      <Ionicons name="open-outline" size={16} color={colors.muted} />
    </PressableLink>
  );
}

export function ProductScreen({ id }: { id?: string }) {
  const page = useProduct(id);
  if (page.loadError) return <ErrorView message={page.loadError} onRetry={page.reload} />;
  if (!page.product) return <LoadingView />;
  return <ProductView product={page.product} page={page} />;
}

function ProductView({ product, page }: { product: ShopProduct; page: ReturnType<typeof useProduct> }) {
  const { colors } = useTheme();
  const rich = useRichColors();
  const router = useRouter();
  const desktop = useIsDesktop();
  const [viewerOpen, setViewerOpen] = useState(false);
  const { variant } = page;
  const orderable = canOrder(product, variant.resolution);
  const limit = quantityLimit(product, variant.resolution);
  const prices = shownPrices(product, variant.resolution);
  const groups = product.has_variants && Array.isArray(product.variety_groups) ? product.variety_groups : [];
  const crumbs = Array.isArray(product.category_breadcrumbs) ? product.category_breadcrumbs : [];
  const openShop = (category?: number) =>
    router.push(category === undefined ? '/(tabs)/shop' : { pathname: '/(tabs)/shop', params: { category: String(category) } });
  const pdfUrl = typeof product.pdf_url === 'string' ? product.pdf_url : '';
  const videoUrl = typeof product.video_url === 'string' ? product.video_url : '';
  const weight = Number(product.weight_grams) || 0;
  const disabled = !orderable || page.adding;
  // The order button is disabled while its add runs, which drops the keyboard focus. A refused
  // add keeps the user on the page, so the button takes the focus back; a successful one moves
  // on to the cart, whose screen takes it.
  const holdFocus = useKeptFocus(!page.adding && variant.addError !== '');
  // A counter button at its end is disabled at once; the other one takes the focus.
  const holdCounterFocus = useKeptFocus(true);
  const changeQuantity = (step: 1 | -1) => {
    holdCounterFocus({ atOnce: true });
    page.changeQuantity(step);
  };

  const purchaseBox = (
    <View style={[styles.purchase, { backgroundColor: colors.surfaceSoft }]}>
      <Text style={[styles.small, { color: colors.muted }]}>قیمت محصول</Text>
      {prices.struck ? (
        <Text style={[styles.struck, { color: colors.muted }]}>{formatToman(prices.original)}</Text>
      ) : null}
      <Text style={[styles.price, { color: colors.text }]} testID="product-price">
        {prices.from ? `از ${formatToman(product.price_toman ?? 0)}` : formatToman(prices.price)}
      </Text>
      <AvailabilityStatus availability={variant.availability} />
      {orderable ? (
        <View style={styles.quantityRow} testID="quantity-row">
          <Text style={[styles.body, { color: colors.text }]}>تعداد</Text>
          <View style={styles.counter}>
            <Pressable
              accessibilityRole="button"
              accessibilityLabel="افزایش تعداد"
              disabled={variant.quantity >= limit}
              onPress={() => changeQuantity(1)}
              style={[styles.counterButton, { backgroundColor: colors.surface }, variant.quantity >= limit && styles.dim]}
            >
              <Ionicons name="add" size={18} color={colors.primaryDark} />
            </Pressable>
            <Text style={[styles.bold, { color: colors.text }]} testID="quantity">
              {formatPersianNumber(variant.quantity)}
            </Text>
            <Pressable
              accessibilityRole="button"
              accessibilityLabel="کاهش تعداد"
              disabled={variant.quantity <= 1}
              onPress={() => changeQuantity(-1)}
              style={[styles.counterButton, { backgroundColor: colors.surface }, variant.quantity <= 1 && styles.dim]}
            >
              <Ionicons name="remove" size={18} color={colors.primaryDark} />
            </Pressable>
          </View>
        </View>
      ) : null}
      {variant.addError ? (
        // Read out as it appears: the focus stays on the button, away from the line.
        <Text
          accessibilityRole="alert"
          style={[styles.errorLine, { color: colors.danger, backgroundColor: colors.dangerSoft }]}
          testID="add-error"
        >
          <OwnDirection>{variant.addError}</OwnDirection>
        </Text>
      ) : null}
      <PrimaryGradientButton
        accessibilityRole="button"
        disabled={disabled}
        onPress={() => {
          holdFocus();
          void page.addToCart();
        }}
        style={[styles.orderButton, disabled && styles.dim]}
        testID="add-to-cart"
      >
        {page.adding ? (
          <ActivityIndicator color={colors.onPrimary} {...SPINNER_IN_CONTROL} />
        ) : (
          <Ionicons name="cart-outline" size={18} color={colors.onPrimary} />
        )}
        <Text style={[styles.bold, { color: colors.onPrimary }]}>
          {page.signedIn ? 'افزودن به سبد خرید' : 'برای افزودن وارد شوید'}
        </Text>
      </PrimaryGradientButton>
    </View>
  );

  return (
    <Screen>
      <ScrollView horizontal showsHorizontalScrollIndicator={false} contentContainerStyle={styles.crumbs}>
        <PressableLink onPress={() => openShop()} style={styles.crumb}>
          <Text style={[styles.small, { color: colors.primaryDark }]}>فروشگاه</Text>
          <Ionicons name="chevron-back" size={12} color={colors.muted} />
        </PressableLink>
        {crumbs.map((c) => (
          <PressableLink key={c.id} onPress={() => openShop(c.id)} style={styles.crumb}>
            <Text style={[styles.small, { color: colors.primaryDark }]}>{c.name}</Text>
            <Ionicons name="chevron-back" size={12} color={colors.muted} />
          </PressableLink>
        ))}
        <Text numberOfLines={1} style={[styles.small, { color: colors.muted }]}>
          {product.name}
        </Text>
      </ScrollView>

      <View style={[styles.hero, desktop && styles.row]}>
        <ProductGallery
          product={product}
          image={variant.image}
          desktop={desktop}
          onSelect={page.selectImage}
          onOpen={() => setViewerOpen(true)}
        />
        <View style={[styles.summary, { backgroundColor: colors.surface, borderColor: colors.border }, desktop && styles.fill]}>
          <View style={styles.metaRow}>
            <Text style={[styles.small, { color: colors.primaryDark }]}>{product.category?.name ?? ''}</Text>
            {product.brand?.name ? <Text style={[styles.small, { color: colors.muted }]}>{`برند ${product.brand.name}`}</Text> : null}
          </View>
          <Text style={[styles.title, { color: colors.text }]}>{product.name}</Text>
          {product.tags ? <Text style={[styles.small, { color: colors.muted }]}>{product.tags}</Text> : null}
          {product.short_description ? (
            <Text style={[styles.body, { color: colors.text }]}>{product.short_description}</Text>
          ) : null}
          <View style={styles.badges}>
            {(
              [
                ['shield-checkmark-outline', 'انتخاب تخصصی'],
                ['headset-outline', 'پشتیبانی خرید'],
                ['cube-outline', 'موجودی بهروز'],
              ] as const
            ).map(([icon, label]) => (
              <View key={label} style={[styles.badge, { backgroundColor: colors.surfaceSoft }]}>
                <Ionicons name={icon} size={14} color={colors.primaryDark} />
                <Text style={[styles.small, { color: colors.text }]}>{label}</Text>
              </View>
            ))}
          </View>
          {groups.map((group) => (
            <VarietyGroupPicker
              key={group.id}
              group={group}
              chosenId={variant.chosen[group.id]}
              onChoose={(optionId) => page.choose(group.id, optionId)}
            />
          ))}
          {purchaseBox}
          <Pressable
            accessibilityRole="button"
            onPress={() => openShop(product.category?.id)}
            style={[styles.similar, { borderColor: colors.border }]}
          >
            <Ionicons name="layers-outline" size={18} color={colors.primaryDark} />
            <Text style={[styles.body, { color: colors.primaryDark }]}>محصولات مشابه</Text>
          </Pressable>
        </View>
      </View>

      <View style={[styles.content, desktop && styles.row]}>
        <View style={desktop ? styles.fill : undefined}>
          <Panel icon="document-text-outline" kicker="معرفی کامل" title={`درباره ${product.name}`}>
            {product.description ? (
              <RichContent html={product.description} {...rich} />
            ) : (
              <Text style={[styles.body, { color: colors.text }]}>
                {product.short_description || 'توضیحات تکمیلی این محصول هنوز ثبت نشده است.'}
              </Text>
            )}
          </Panel>
        </View>
        <View style={[styles.side, desktop && styles.sideWide]}>
          <Panel icon="list-outline" kicker="اطلاعات محصول" title="مشخصات اصلی">
            <SpecRow label="دستهبندی" value={product.category?.name ?? ''} />
            <SpecRow label="برند" value={product.brand?.name || 'بدون برند'} />
            <SpecRow label="وزن" value={weight ? `${formatPersianNumber(weight)} گرم` : 'ثبت نشده'} />
            <SpecRow
              label="وضعیت"
              value={product.is_available ? 'موجود' : 'ناموجود'}
              tone={product.is_available ? colors.primaryDark : colors.danger}
            />
          </Panel>
          {pdfUrl || videoUrl ? (
            <Panel icon="attach-outline" kicker="منابع تکمیلی" title="فایلهای محصول">
              {pdfUrl ? <FileRow icon="document-outline" label="کاتالوگ PDF محصول" url={pdfUrl} /> : null}
              {videoUrl ? <FileRow icon="play-circle-outline" label="مشاهده ویدیوی محصول" url={videoUrl} /> : null}
            </Panel>
          ) : null}
        </View>
      </View>
      <ImageViewer
        image={viewerOpen ? variant.image : null}
        title={typeof product.name === 'string' && product.name.trim() ? `تصویر ${product.name}` : 'تصویر محصول'}
        onClose={() => setViewerOpen(false)}
      />
    </Screen>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  row: { flexDirection: 'row-reverse', alignItems: 'flex-start' },
  crumbs: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  crumb: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4 },
  hero: { gap: 16 },
  summary: { borderRadius: 22, borderWidth: StyleSheet.hairlineWidth, padding: 16, gap: 12 },
  metaRow: { flexDirection: 'row-reverse', justifyContent: 'space-between' },
  title: { fontFamily: fonts.bold, fontSize: 20, lineHeight: 32, textAlign: 'right', writingDirection: 'rtl' },
  small: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  body: { fontFamily: fonts.regular, fontSize: 14, lineHeight: 24, textAlign: 'right', writingDirection: 'rtl' },
  bold: { fontFamily: fonts.bold, fontSize: 14 },
  badges: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 8 },
  badge: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4, borderRadius: 12, paddingHorizontal: 8, paddingVertical: 4 },
  purchase: { borderRadius: 18, padding: 14, gap: 10 },
  struck: { fontFamily: fonts.regular, fontSize: 13, textDecorationLine: 'line-through', textAlign: 'right' },
  price: { fontFamily: fonts.bold, fontSize: 20, textAlign: 'right' },
  quantityRow: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between' },
  counter: { flexDirection: 'row-reverse', alignItems: 'center', gap: 12 },
  counterButton: { width: 34, height: 34, borderRadius: 17, alignItems: 'center', justifyContent: 'center' },
  dim: { opacity: 0.45 },
  errorLine: { fontFamily: fonts.regular, fontSize: 13, borderRadius: 10, padding: 8, textAlign: 'right', writingDirection: 'rtl' },
  orderButton: { minHeight: 48, borderRadius: 14, flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 8 },
  similar: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 6, borderWidth: 1, borderRadius: 14, paddingVertical: 10 },
  content: { gap: 16 },
  side: { gap: 16 },
  sideWide: { width: 340 },
  panel: { borderRadius: 20, borderWidth: StyleSheet.hairlineWidth, padding: 16, gap: 10 },
  panelHead: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  panelTitle: { fontFamily: fonts.bold, fontSize: 15, textAlign: 'right' },
  specRow: { flexDirection: 'row-reverse', justifyContent: 'space-between', borderBottomWidth: StyleSheet.hairlineWidth, paddingVertical: 8 },
  fileRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, borderRadius: 12, padding: 10 },
});
