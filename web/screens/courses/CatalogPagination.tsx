import { Ionicons } from '@/components/icons';
import { useRef } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { toPersianDigits } from '@/format';
import { fonts, useTheme } from '@/theme';
import { choiceProps } from '@/components/a11y/choiceState';
import { useKeptFocus, type FocusTarget } from '@/components/a11y/useKeptFocus';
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
  // Every button is disabled while the page loads, which drops the focus: it comes back to the
  // pressed button, or to the current page's number once "next" is spent on the last page.
  const currentButton = useRef<FocusTarget | null>(null);
  const holdFocus = useKeptFocus(!disabled, () => currentButton.current);
  const choose = (target: number) => {
    holdFocus();
    onChange(target);
  };

  const arrow = (icon: 'chevron-forward' | 'chevron-back', label: string, off: boolean, target: number) => (
    <Pressable
      accessibilityRole="button"
      accessibilityLabel={label}
      disabled={off}
      onPress={() => choose(target)}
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
            onPress={() => choose(item)}
            ref={
              current
                ? (node: unknown) => {
                    currentButton.current = node as FocusTarget | null;
                  }
                : undefined
            }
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
