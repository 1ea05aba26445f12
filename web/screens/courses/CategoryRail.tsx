import { Ionicons } from '@/components/icons';
import { Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';

import { CategoryArtwork } from '@/components/CategoryArtwork';
import { choiceProps } from '@/components/a11y/choiceState';
import type { CourseCategory } from '@/services/courses';
import { fonts, useTheme } from '@/theme';

interface Props {
  categories: CourseCategory[];
  selected: string | null;
  onSelect: (id: string | null) => void;
}

export function CategoryRail({ categories, selected, onSelect }: Props) {
  const { colors } = useTheme();
  const frame = (active: boolean) => [styles.frame, { borderColor: active ? colors.primary : 'transparent' }];
  return (
    <View style={styles.block} testID="category-rail">
      <View style={styles.head}>
        <Text style={[styles.title, { color: colors.text }]}>دستهبندیها</Text>
        {selected ? (
          <Pressable accessibilityRole="button" onPress={() => onSelect(null)}>
            <Text style={[styles.clear, { color: colors.primaryDark }]}>پاک کردن</Text>
          </Pressable>
        ) : null}
      </View>
      <ScrollView horizontal showsHorizontalScrollIndicator={false} style={styles.rtl} contentContainerStyle={styles.rail}>
        <Pressable
          {...choiceProps('toggle', selected === null)}
          onPress={() => onSelect(null)}
          style={styles.item}
        >
          <View style={frame(selected === null)}>
            <View style={[styles.allBox, { backgroundColor: colors.primarySoft }]}>
              <Ionicons name="grid-outline" size={27} color={colors.primary} />
            </View>
          </View>
          <Text style={[styles.name, { color: colors.text, fontFamily: selected === null ? fonts.bold : fonts.regular }]}>
            همه
          </Text>
        </Pressable>
        {categories.map((category) => {
          const active = selected === String(category.id);
          return (
            <Pressable
              key={category.id}
              {...choiceProps('toggle', active)}
              onPress={() => onSelect(String(category.id))}
              style={styles.item}
            >
              <View style={frame(active)}>
                <CategoryArtwork
                  category={category}
                  size={72}
                  iconSize={27}
                  backgroundColor={colors.primarySoft}
                  iconColor={colors.primary}
                />
              </View>
              <Text
                numberOfLines={1}
                style={[styles.name, { color: colors.text, fontFamily: active ? fonts.bold : fonts.regular }]}
              >
                {category.name}
              </Text>
            </Pressable>
          );
        })}
      </ScrollView>
    </View>
  );
}

const styles = StyleSheet.create({
  block: { gap: 10 },
  head: { flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center' },
  title: { fontFamily: fonts.bold, fontSize: 16 },
  clear: { fontFamily: fonts.bold, fontSize: 13 },
  // On the web writingDirection is what sets the CSS direction, so the row starts at the right edge.
  rtl: { writingDirection: 'rtl', flexGrow: 0 },
  rail: { gap: 6 },
  item: { width: 86, alignItems: 'center', gap: 6 },
  frame: { borderWidth: 1, borderRadius: 16, padding: 2 },
  allBox: { width: 72, height: 72, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  name: { fontSize: 12, textAlign: 'center', writingDirection: 'rtl', maxWidth: 86 },
});
