import { Ionicons } from '@/components/icons';
import { useRouter, type Href } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { Screen } from '@/components/Screen';
import { useTheme } from '@/theme';
import { FOREIGN_CATEGORIES } from './content';
import { ForeignBannerCarousel } from './ForeignBannerCarousel';
import { ForeignModelBlock } from './ForeignModelBlock';
import { ForeignSectionHeader } from './ForeignSectionHeader';
import { FOREIGN_ACCENT, foreignText } from './foreignStyle';

export const FOREIGN_COURSES_ROUTE = '/(foreign)/courses' as Href;

export function ForeignHomeScreen() {
  const { colors } = useTheme();
  const router = useRouter();
  const insets = useSafeAreaInsets();
  const openCourses = () => router.push(FOREIGN_COURSES_ROUTE);

  return (
    <Screen edges={['top']} bottomRoom={insets.bottom + 84}>
      <View style={styles.blocks}>
        <View style={styles.brandRow}>
          <View style={styles.brandText}>
            <Text accessibilityRole="header" style={[foreignText.bold, styles.brand, { color: colors.text }]}>
              Quorvane
            </Text>
            <Text style={[foreignText.regular, styles.tagline, { color: colors.muted }]}>
              Learn the craft of automotive repair
            </Text>
          </View>
          <View style={[styles.brandIcon, { backgroundColor: colors.primarySoft }]}>
            <Ionicons name="hardware-chip-outline" size={23} color={FOREIGN_ACCENT} />
          </View>
        </View>

        <ForeignBannerCarousel />

        <View style={styles.section}>
          <ForeignSectionHeader title="Explore automotive skills" action="View courses" />
          <View style={styles.grid}>
            {FOREIGN_CATEGORIES.map((category) => (
              <Pressable
                key={category.id}
                accessibilityRole="button"
                accessibilityLabel={category.name}
                onPress={openCourses}
                style={({ pressed }) => [
                  styles.categoryCard,
                  { borderColor: colors.border, backgroundColor: colors.surface },
                  pressed && styles.pressed,
                ]}
              >
                <View style={[styles.categoryIcon, { backgroundColor: colors.primarySoft }]}>
                  <Ionicons name={category.icon} size={25} color={FOREIGN_ACCENT} />
                </View>
                <Text style={[foreignText.bold, styles.categoryName, { color: colors.text }]}>{category.name}</Text>
              </Pressable>
            ))}
          </View>
        </View>

        <ForeignModelBlock onBrowse={openCourses} />
      </View>
    </Screen>
  );
}

const styles = StyleSheet.create({
  blocks: { gap: 25 },
  brandRow: { flexDirection: 'row', alignItems: 'center', justifyContent: 'space-between', gap: 12 },
  brandText: { flexShrink: 1 },
  brand: { fontSize: 22 },
  tagline: { fontSize: 11 },
  brandIcon: { width: 46, height: 46, borderRadius: 15, alignItems: 'center', justifyContent: 'center' },
  section: { gap: 12 },
  grid: { flexDirection: 'row', flexWrap: 'wrap', justifyContent: 'space-between', rowGap: 10 },
  categoryCard: { width: '48.5%', minHeight: 123, borderRadius: 17, borderWidth: 1, padding: 14, gap: 12 },
  categoryIcon: { width: 42, height: 42, borderRadius: 13, alignItems: 'center', justifyContent: 'center' },
  categoryName: { fontSize: 12, lineHeight: 19 },
  pressed: { opacity: 0.82 },
});
