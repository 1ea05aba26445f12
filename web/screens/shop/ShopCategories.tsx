import { Ionicons } from '@/components/icons';
import { Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';

import type { ShopCategory } from '@/services/shopRecords';
import { choiceProps } from '@/components/a11y/choiceState';
import { fonts, useTheme } from '@/theme';
import { categoryAbove, type CategoryTree } from './shopFilters';

type Props = { tree: CategoryTree; selectedId?: number; onSelect: (id: number | undefined) => void };

function Chip({ label, active, onPress }: { label: string; active: boolean; onPress: () => void }) {
  const { colors } = useTheme();
  return (
    <Pressable
      {...choiceProps('toggle', active)}
      onPress={onPress}
      style={[
        styles.chip,
        { backgroundColor: active ? colors.primarySoft : colors.surfaceSoft, borderColor: active ? colors.primary : colors.border },
      ]}
    >
      <Text style={[styles.chipText, { color: active ? colors.primaryDark : colors.text }]}>{label}</Text>
    </Pressable>
  );
}

/** Below the desktop width: root chips and the panel of the selected category's children. */
export function CategoryChips({ tree, selectedId, onSelect }: Props) {
  const { colors } = useTheme();
  const { selected } = tree;
  return (
    <View style={styles.column}>
      <ScrollView horizontal showsHorizontalScrollIndicator={false} contentContainerStyle={styles.row}>
        <Chip label="همه محصولات" active={selectedId === undefined} onPress={() => onSelect(undefined)} />
        {tree.roots.map((c) => (
          <Chip key={c.id} label={c.name} active={c.id === selectedId} onPress={() => onSelect(c.id)} />
        ))}
      </ScrollView>
      {selected ? (
        <View style={[styles.subPanel, { backgroundColor: colors.surface, borderColor: colors.border }]}>
          <View style={styles.subHead}>
            <Text style={[styles.subTitle, { color: colors.text }]}>{`زیردستههای ${selected.name}`}</Text>
            <Pressable accessibilityRole="button" onPress={() => onSelect(categoryAbove(tree))} style={styles.up}>
              <Ionicons name="arrow-forward" size={15} color={colors.primaryDark} />
              <Text style={[styles.upText, { color: colors.primaryDark }]}>{tree.parent?.name ?? 'همه دستهها'}</Text>
            </Pressable>
          </View>
          {tree.children.length ? (
            <ScrollView horizontal showsHorizontalScrollIndicator={false} contentContainerStyle={styles.row}>
              {tree.children.map((c) => (
                <Chip key={c.id} label={c.name} active={false} onPress={() => onSelect(c.id)} />
              ))}
            </ScrollView>
          ) : (
            <Text style={[styles.note, { color: colors.muted }]}>
              محصولات تمام زیرشاخههای این دسته نمایش داده میشوند.
            </Text>
          )}
        </View>
      ) : null}
    </View>
  );
}

function SidebarRow({ category, label, active, child, onPress }: {
  category?: ShopCategory;
  label?: string;
  active: boolean;
  child?: boolean;
  onPress: () => void;
}) {
  const { colors } = useTheme();
  const icon = active ? 'checkmark-circle' : child ? 'return-down-back-outline' : 'folder-outline';
  return (
    <Pressable
      {...choiceProps('toggle', active)}
      onPress={onPress}
      style={[styles.sideRow, child && styles.sideChild, active && { backgroundColor: colors.primarySoft }]}
    >
      <Ionicons name={icon} size={16} color={active ? colors.primaryDark : colors.muted} />
      <Text style={[styles.sideText, { color: active ? colors.primaryDark : colors.text }]}>{label ?? category?.name}</Text>
    </Pressable>
  );
}

/** The desktop sidebar's category block. */
export function CategorySidebar({ tree, selectedId, onSelect }: Props) {
  const { colors } = useTheme();
  return (
    <View style={styles.column}>
      <Text style={[styles.subTitle, { color: colors.text }]}>دستهبندی فروشگاه</Text>
      <SidebarRow label="همه محصولات" active={selectedId === undefined} onPress={() => onSelect(undefined)} />
      {tree.roots.map((c) => (
        <SidebarRow key={c.id} category={c} active={c.id === selectedId} onPress={() => onSelect(c.id)} />
      ))}
      {tree.selected ? (
        <View style={styles.column}>
          <Text style={[styles.subTitle, { color: colors.text }]}>{tree.selected.name}</Text>
          <Pressable accessibilityRole="button" onPress={() => onSelect(categoryAbove(tree))}>
            <Text style={[styles.upText, { color: colors.primaryDark }]}>یک سطح بالاتر</Text>
          </Pressable>
          {tree.children.map((c) => (
            <SidebarRow key={c.id} category={c} active={false} child onPress={() => onSelect(c.id)} />
          ))}
        </View>
      ) : null}
    </View>
  );
}

const styles = StyleSheet.create({
  column: { gap: 8 },
  row: { flexDirection: 'row-reverse', gap: 8, paddingVertical: 2 },
  chip: { borderRadius: 16, borderWidth: 1, paddingHorizontal: 12, paddingVertical: 6 },
  chipText: { fontFamily: fonts.regular, fontSize: 13 },
  subPanel: { borderRadius: 16, borderWidth: StyleSheet.hairlineWidth, padding: 10, gap: 8 },
  subHead: { flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center' },
  subTitle: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  up: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4 },
  upText: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right' },
  note: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  sideRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, paddingVertical: 7, paddingHorizontal: 8, borderRadius: 10 },
  sideChild: { marginRight: 16 },
  sideText: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right' },
});
