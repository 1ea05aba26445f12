import { Ionicons } from '@/components/icons';
import { Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';

import { toPersianDigits } from '@/format';
import { choiceProps } from '@/components/a11y/choiceState';
import type { CatalogFilterGroup } from '@/services/courses';
import { fonts, useTheme } from '@/theme';
import {
  LEVEL_OPTIONS,
  PRICE_OPTIONS,
  type CatalogFilterAction,
  type CatalogFilters,
} from './catalogFilters';

export function FilterButton({ open, activeCount, onPress }: { open: boolean; activeCount: number; onPress: () => void }) {
  const { colors } = useTheme();
  return (
    <Pressable
      accessibilityRole="button"
      aria-expanded={open}
      testID="catalog-filter-button"
      onPress={onPress}
      style={[styles.filterButton, { backgroundColor: open || activeCount > 0 ? colors.primarySoft : colors.surfaceSoft }]}
    >
      <Ionicons name="options-outline" size={18} color={colors.primaryDark} />
      <Text style={[styles.filterLabel, { color: colors.text }]}>فیلتر</Text>
      {activeCount > 0 ? (
        <View style={[styles.badge, { backgroundColor: colors.primary }]} testID="catalog-filter-badge">
          <Text style={[styles.badgeText, { color: colors.onPrimary }]}>{toPersianDigits(activeCount)}</Text>
        </View>
      ) : null}
    </Pressable>
  );
}

interface PanelProps {
  filters: CatalogFilters;
  groups: CatalogFilterGroup[];
  activeCount: number;
  dispatch: (action: CatalogFilterAction) => void;
}

export function FilterPanel({ filters, groups, activeCount, dispatch }: PanelProps) {
  const { colors } = useTheme();

  const choice = (label: string, chosen: boolean, onPress: () => void, key: string) => (
    <Pressable
      key={key}
      {...choiceProps('toggle', chosen)}
      onPress={onPress}
      style={[styles.option, { backgroundColor: chosen ? colors.primary : colors.surfaceSoft }]}
    >
      <Text
        style={[
          styles.optionText,
          { color: chosen ? colors.onPrimary : colors.text, fontFamily: chosen ? fonts.bold : fonts.regular },
        ]}
      >
        {label}
      </Text>
    </Pressable>
  );

  return (
    <View style={[styles.panel, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="catalog-filter-panel">
      <Text style={[styles.groupTitle, { color: colors.text }]}>سطح</Text>
      <View style={styles.wrapRow}>
        {LEVEL_OPTIONS.map((o) =>
          choice(o.label, filters.level === o.value, () => dispatch({ type: 'setLevel', value: o.value }), `level-${o.value}`),
        )}
      </View>
      <Text style={[styles.groupTitle, { color: colors.text }]}>قیمت</Text>
      <View style={styles.wrapRow}>
        {PRICE_OPTIONS.map((o) =>
          choice(o.label, filters.price === o.value, () => dispatch({ type: 'setPrice', value: o.value }), `price-${o.value}`),
        )}
      </View>
      {groups.map((group) => (
        <View key={group.id} style={styles.group}>
          <Text style={[styles.groupTitle, { color: colors.text }]}>{group.title}</Text>
          <ScrollView horizontal showsHorizontalScrollIndicator={false} style={styles.rtl} contentContainerStyle={styles.chips}>
            {(group.options ?? []).map((option) => {
              const chosen = filters.selectedOptions.includes(String(option.id));
              return (
                <Pressable
                  key={option.id}
                  {...choiceProps('toggle', chosen)}
                  onPress={() => dispatch({ type: 'toggleOption', id: option.id })}
                  style={[
                    styles.chip,
                    {
                      borderColor: chosen ? colors.primary : colors.border,
                      backgroundColor: chosen ? colors.primarySoft : colors.surfaceSoft,
                    },
                  ]}
                >
                  <Text style={[styles.optionText, { color: chosen ? colors.primaryDark : colors.text }]}>{option.title}</Text>
                </Pressable>
              );
            })}
          </ScrollView>
        </View>
      ))}
      {activeCount > 0 ? (
        <Pressable accessibilityRole="button" onPress={() => dispatch({ type: 'resetFilters' })} style={styles.reset}>
          <Ionicons name="close-outline" size={18} color={colors.danger} />
          <Text style={[styles.resetText, { color: colors.danger }]}>حذف فیلترها</Text>
        </Pressable>
      ) : null}
    </View>
  );
}

const styles = StyleSheet.create({
  filterButton: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6, borderRadius: 12, paddingHorizontal: 12, height: 38 },
  filterLabel: { fontFamily: fonts.bold, fontSize: 13 },
  badge: { minWidth: 20, height: 20, borderRadius: 10, alignItems: 'center', justifyContent: 'center', paddingHorizontal: 5 },
  badgeText: { fontFamily: fonts.bold, fontSize: 11 },
  panel: { borderRadius: 18, borderWidth: 1, padding: 14, gap: 10 },
  group: { gap: 8 },
  groupTitle: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  wrapRow: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 8 },
  option: { borderRadius: 12, paddingHorizontal: 12, paddingVertical: 7 },
  optionText: { fontSize: 13, writingDirection: 'rtl' },
  // On the web writingDirection is what sets the CSS direction, so the row starts at the right edge.
  rtl: { writingDirection: 'rtl', flexGrow: 0 },
  chips: { gap: 8 },
  chip: { borderWidth: 1, borderRadius: 12, paddingHorizontal: 12, paddingVertical: 7 },
  reset: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4, alignSelf: 'flex-end' },
  resetText: { fontFamily: fonts.bold, fontSize: 13 },
});
