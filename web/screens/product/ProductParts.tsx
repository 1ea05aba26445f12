// The product page's private parts: gallery, option pickers, availability and image viewer.
import { dialogName } from '@/components/a11y/readerOnly';
import { useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { ActivityIndicator, Modal, Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';

import { formatPersianNumber } from '@/format';
import { choiceProps } from '@/components/a11y/choiceState';
import type { ShopProduct, VarietyGroup } from '@/services/shopRecords';
import { fonts, useTheme } from '@/theme';
import type { Availability, SelectedImage } from './productRules';

export function ProductGallery({ product, image, desktop, onSelect, onOpen }: {
  product: ShopProduct;
  image: SelectedImage;
  desktop: boolean;
  onSelect: (image: SelectedImage) => void;
  onOpen: () => void;
}) {
  const { colors } = useTheme();
  const gallery = Array.isArray(product.galleries) ? product.galleries : [];
  const discount = Number(product.discount_percent) || 0;
  return (
    <View style={styles.gallery}>
      {/* The badges lie over the picture button, not inside it, so a reader hears them beside
          its name; presses pass through them to the picture. */}
      <View>
        <Pressable
          accessibilityRole="button"
          accessibilityLabel="نمایش تصویر"
          onPress={() => image && onOpen()}
          style={[styles.stage, { height: desktop ? 540 : 340, backgroundColor: colors.surfaceSoft }]}
          testID="product-stage"
        >
          {image ? (
            <Image
              accessibilityLabel=""
              source={{ uri: image.image }}
              style={StyleSheet.absoluteFill}
              contentFit="contain"
              testID="product-stage-image"
            />
          ) : (
            <View style={styles.placeholder}>
              <Ionicons name="construct-outline" size={48} color={colors.muted} />
              <Text style={[styles.muted, { color: colors.muted }]}>تصویری برای این محصول ثبت نشده است</Text>
            </View>
          )}
        </Pressable>
        {discount !== 0 ? (
          <View style={[styles.discount, { backgroundColor: colors.danger }]}>
            <Text style={styles.discountText}>{`${formatPersianNumber(discount)}٪ تخفیف`}</Text>
          </View>
        ) : null}
        <View style={[styles.stock, { backgroundColor: product.is_available ? colors.primarySoft : colors.dangerSoft }]}>
          <Ionicons
            name={product.is_available ? 'checkmark-circle' : 'close-circle'}
            size={14}
            color={product.is_available ? colors.primaryDark : colors.danger}
          />
          <Text style={[styles.stockText, { color: product.is_available ? colors.primaryDark : colors.danger }]}>
            {product.is_available ? 'موجود' : 'ناموجود'}
          </Text>
        </View>
      </View>
      {gallery.length > 1 ? (
        <ScrollView horizontal showsHorizontalScrollIndicator={false} contentContainerStyle={styles.thumbs}>
          {gallery.map((g, index) => (
            <Pressable
              key={g.id}
              accessibilityRole="button"
              accessibilityLabel={`تصویر ${formatPersianNumber(index + 1)}`}
              onPress={() => onSelect({ id: g.id, image: g.image })}
              style={[styles.thumb, { borderColor: image?.id === g.id ? colors.primary : colors.border }]}
            >
              <Image
                accessibilityLabel=""
                source={{ uri: g.image }}
                style={StyleSheet.absoluteFill}
                contentFit="cover"
              />
            </Pressable>
          ))}
        </ScrollView>
      ) : null}
    </View>
  );
}

export function VarietyGroupPicker({ group, chosenId, onChoose }: {
  group: VarietyGroup;
  chosenId: number | undefined;
  onChoose: (optionId: number) => void;
}) {
  const { colors } = useTheme();
  const options = Array.isArray(group.options) ? group.options : [];
  const chosen = options.find((o) => o.id === chosenId);
  return (
    <View style={styles.picker} testID={`variety-group-${group.id}`}>
      <View style={styles.pickerHead}>
        <Text style={[styles.bold, { color: colors.text }]}>{group.name}</Text>
        <Text style={[styles.muted, { color: colors.muted }]}>{chosen ? chosen.value : 'انتخاب کنید'}</Text>
      </View>
      <View style={styles.chips}>
        {options.map((option) => {
          const active = option.id === chosenId;
          return (
            <Pressable
              key={option.id}
              {...choiceProps('toggle', active)}
              onPress={() => onChoose(option.id)}
              style={[
                styles.chip,
                { backgroundColor: active ? colors.primarySoft : colors.surfaceSoft, borderColor: active ? colors.primary : colors.border },
              ]}
            >
              {group.has_color ? (
                <View style={[styles.swatch, { backgroundColor: option.color_code || '#fff', borderColor: colors.border }]} />
              ) : null}
              <Text style={[styles.chipText, { color: colors.text }]}>{option.value}</Text>
              {active ? <Ionicons name="checkmark" size={14} color={colors.primaryDark} /> : null}
            </Pressable>
          );
        })}
      </View>
    </View>
  );
}

const AVAILABILITY = {
  available: { title: 'آماده سفارش', icon: 'checkmark-circle' },
  unavailable: { title: 'ناموجود', icon: 'close-circle' },
  loading: { title: 'در حال بررسی', icon: null },
  waiting: { title: 'تنوع موردنظر را انتخاب کنید', icon: 'options-outline' },
} as const;

export function AvailabilityStatus({ availability }: { availability: Availability }) {
  const { colors } = useTheme();
  const entry = AVAILABILITY[availability.state];
  const spinnerName = useSpinnerName();
  const tone =
    availability.state === 'available' ? colors.primaryDark : availability.state === 'unavailable' ? colors.danger : colors.muted;
  const background =
    availability.state === 'available' ? colors.primarySoft : availability.state === 'unavailable' ? colors.dangerSoft : colors.surfaceSoft;
  return (
    <View style={[styles.availability, { backgroundColor: background }]} testID="availability">
      <View style={styles.availabilityHead}>
        {entry.icon ? <Ionicons name={entry.icon} size={18} color={tone} /> : <ActivityIndicator size="small" color={tone} {...spinnerName.spinner} />}
        <Text {...spinnerName.text} style={[styles.bold, { color: tone }]} testID="availability-title">
          {entry.title}
        </Text>
      </View>
      <Text style={[styles.muted, { color: tone }]} testID="availability-message">
        {availability.message}
      </Text>
    </View>
  );
}

// The backdrop and the box take the pointer through the responder system, not as pressables:
// neither becomes a Tab stop or a place where the dialog's focus trap could land, so the close
// button is the viewer's only control and takes the focus when it opens. A press on the
// backdrop closes the viewer; the box answers its own presses, so one inside it does not.
export function ImageViewer({ image, title, onClose }: { image: SelectedImage; title: string; onClose: () => void }) {
  return (
    <Modal
      transparent
      visible={Boolean(image)}
      onRequestClose={onClose}
      animationType="fade"
      {...dialogName(title)}
    >
      <View style={styles.backdrop} testID="image-viewer" onStartShouldSetResponder={() => true} onResponderRelease={onClose}>
        <View style={styles.viewerBox} testID="image-viewer-box" onStartShouldSetResponder={() => true}>
          {image ? (
            <Image
              accessibilityLabel=""
              source={{ uri: image.image }}
              style={StyleSheet.absoluteFill}
              contentFit="contain"
            />
          ) : null}
        </View>
        <Pressable accessibilityRole="button" accessibilityLabel="بستن تصویر" onPress={onClose} style={styles.close}>
          <Ionicons name="close" size={22} color="#FFFFFF" />
        </Pressable>
      </View>
    </Modal>
  );
}

const styles = StyleSheet.create({
  gallery: { gap: 10, flex: 1 },
  stage: { borderRadius: 22, overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
  placeholder: { alignItems: 'center', gap: 8 },
  discount: { position: 'absolute', top: 12, right: 12, borderRadius: 10, paddingHorizontal: 8, paddingVertical: 3, pointerEvents: 'none' },
  discountText: { color: '#FFFFFF', fontFamily: fonts.bold, fontSize: 12 },
  stock: { position: 'absolute', bottom: 12, left: 12, borderRadius: 10, paddingHorizontal: 8, paddingVertical: 3, flexDirection: 'row-reverse', alignItems: 'center', gap: 4, pointerEvents: 'none' },
  stockText: { fontFamily: fonts.bold, fontSize: 12 },
  thumbs: { flexDirection: 'row-reverse', gap: 8 },
  thumb: { width: 70, height: 70, borderRadius: 12, borderWidth: 2, overflow: 'hidden' },
  picker: { gap: 8 },
  pickerHead: { flexDirection: 'row-reverse', justifyContent: 'space-between' },
  chips: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 8 },
  chip: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6, borderRadius: 14, borderWidth: 1, paddingHorizontal: 12, paddingVertical: 7 },
  chipText: { fontFamily: fonts.regular, fontSize: 13 },
  swatch: { width: 14, height: 14, borderRadius: 7, borderWidth: 1 },
  availability: { borderRadius: 14, padding: 10, gap: 4 },
  availabilityHead: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  bold: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  muted: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  backdrop: { flex: 1, backgroundColor: 'rgba(0,0,0,0.82)', alignItems: 'center', justifyContent: 'center', padding: 16 },
  viewerBox: { width: '100%', maxWidth: 980, height: '82%' },
  close: { position: 'absolute', top: 20, left: 20, width: 40, height: 40, borderRadius: 20, alignItems: 'center', justifyContent: 'center', backgroundColor: 'rgba(255,255,255,0.18)' },
});
