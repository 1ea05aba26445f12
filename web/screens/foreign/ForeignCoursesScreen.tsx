import { Ionicons } from '@/components/icons';
import { useState } from 'react';
import { Pressable, StyleSheet, Text, View, useWindowDimensions } from 'react-native';
import { Screen } from '@/components/Screen';
import { choiceProps } from '@/components/a11y/choiceState';
import { useTheme } from '@/theme';
import { FOREIGN_CATEGORIES, FOREIGN_COURSES } from './content';
import { ForeignCourseCard } from './ForeignCourseCard';
import { coursesInCategory, countLabel, isForeignDesktop, toggleCategory } from './foreignRules';
import { FOREIGN_ACCENT, foreignText } from './foreignStyle';

export function ForeignCoursesScreen() {
  const { colors, isDark } = useTheme();
  const { width } = useWindowDimensions();
  const desktop = isForeignDesktop(width);
  const [selected, setSelected] = useState<string | null>(null);
  const shown = coursesInCategory(FOREIGN_COURSES, selected);

  return (
    <Screen bottomRoom={156 - 16}>
      <View style={styles.heading}>
        <Text style={[foreignText.bold, styles.title, { color: colors.text }]}>Courses</Text>
        <Text style={[foreignText.regular, styles.lead, { color: colors.muted }]}>
          Practical training for modern automotive repair.
        </Text>
      </View>

      <View style={styles.section}>
        <View style={styles.row}>
          <Text style={[foreignText.bold, styles.sectionTitle, { color: colors.text }]}>Explore by category</Text>
          <Text style={[foreignText.regular, styles.hint, { color: colors.muted }]}>4 categories</Text>
        </View>
        <View style={styles.grid}>
          {FOREIGN_CATEGORIES.map((category) => {
            const active = category.name === selected;
            return (
              <Pressable
                key={category.id}
                testID="foreign-category-card"
                {...choiceProps('toggle', active)}
                accessibilityLabel={category.name}
                onPress={() => setSelected((current) => toggleCategory(current, category.name))}
                style={({ pressed }) => [
                  styles.categoryCard,
                  active
                    ? { backgroundColor: colors.primarySoft, borderColor: FOREIGN_ACCENT }
                    : { backgroundColor: colors.surface, borderColor: colors.border },
                  pressed && styles.pressed,
                ]}
              >
                <View style={[styles.categoryIcon, { backgroundColor: colors.primarySoft }]}>
                  <Ionicons name={category.icon} size={24} color={FOREIGN_ACCENT} />
                </View>
                <Text numberOfLines={2} style={[foreignText.bold, styles.categoryName, { color: colors.text }]}>
                  {category.name}
                </Text>
              </Pressable>
            );
          })}
        </View>
      </View>

      <View style={styles.section}>
        <View style={styles.row}>
          <Text style={[foreignText.bold, styles.sectionTitle, { color: colors.text }]}>Courses</Text>
          <Text testID="foreign-course-count" style={[foreignText.regular, styles.hint, { color: colors.muted }]}>
            {countLabel(shown.length, 'courses')}
          </Text>
        </View>
        <View style={[styles.list, desktop && styles.listDesktop]}>
          {shown.map((course) => (
            <ForeignCourseCard key={course.id} course={course} desktop={desktop} isDark={isDark} />
          ))}
        </View>
      </View>
    </Screen>
  );
}

const styles = StyleSheet.create({
  heading: { gap: 5 },
  title: { fontSize: 28 },
  lead: { fontSize: 12, lineHeight: 19 },
  section: { marginTop: 8, gap: 12 },
  row: { flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between', gap: 10 },
  sectionTitle: { fontSize: 17 },
  hint: { fontSize: 10 },
  grid: { flexDirection: 'row', flexWrap: 'wrap', justifyContent: 'space-between', rowGap: 10 },
  categoryCard: { width: '48.5%', minHeight: 112, borderRadius: 17, borderWidth: 1, padding: 12, gap: 10 },
  categoryIcon: { width: 40, height: 40, borderRadius: 13, alignItems: 'center', justifyContent: 'center' },
  categoryName: { fontSize: 11.5, lineHeight: 18 },
  pressed: { opacity: 0.8, transform: [{ scale: 0.99 }] },
  list: { gap: 12 },
  listDesktop: { flexDirection: 'row', flexWrap: 'wrap', justifyContent: 'space-between', columnGap: 0, rowGap: 12 },
});
