import { Ionicons } from '@/components/icons';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { toPersianDigits } from '@/format';
import { fonts, useTheme } from '@/theme';
import { choiceProps } from '@/components/a11y/choiceState';
import { buildPageItems } from './buildPageItems';

export interface CatalogPaginationProps {
  page: number;
  pageCount: number;
  disabled?: boolean;
  onChange: (page: number) => void;
}

export function CatalogPagination({ page, pageCount, disabled = false, onChange }: CatalogPaginationProps) {
  const { colors } = useTheme();
  const prevDisabled = disabled || page <= 1;
  const nextDisabled = disabled || page >= pageCount;

  const arrow = (icon: 'chevron-forward' | 'chevron-back', label: string, off: boolean, target: number) => (
    <Pressable
      accessibilityRole="button"
      accessibilityLabel={label}
      disabled={off}
      onPress={() => onChange(target)}
      style={[styles.button, { backgroundColor: colors.surfaceSoft, opacity: off ? 0.4 : 1 }]}
    >
      <Ionicons name={icon} size={18} color={colors.text} />
    </Pressable>
  );

  return (
    <View style={styles.row} testID="catalog-pagination">
      {arrow('chevron-forward', 'صفحه قبل', prevDisabled, page - 1)}
      {buildPageItems(page, pageCount).map((item) => {
        if (typeof item !== 'number') {
          return (
            <Text key={item} style={[styles.marker, { color: colors.muted }]}>
              …
            </Text>
          );
        }
        const current = item === page;
        return (
          <Pressable
            key={item}
            {...choiceProps('current', current, { disabled })}
            accessibilityLabel={`صفحه ${toPersianDigits(item)}`}
            disabled={disabled}
            onPress={() => onChange(item)}
            style={[styles.button, { backgroundColor: current ? colors.primary : colors.surfaceSoft }]}
          >
            <Text style={[styles.number, { color: current ? colors.onPrimary : colors.text }]}>
              {toPersianDigits(item)}
            </Text>
          </Pressable>
        );
      })}
      {arrow('chevron-back', 'صفحه بعد', nextDisabled, page + 1)}
    </View>
  );
}

const styles = StyleSheet.create({
  row: {
    flexDirection: 'row-reverse',
    flexWrap: 'wrap',
    justifyContent: 'center',
    alignItems: 'center',
    gap: 6,
  },
  button: { minWidth: 38, height: 38, borderRadius: 12, alignItems: 'center', justifyContent: 'center', paddingHorizontal: 6 },
  number: { fontFamily: fonts.bold, fontSize: 14 },
  marker: { fontFamily: fonts.bold, fontSize: 14, paddingHorizontal: 4 },
});
