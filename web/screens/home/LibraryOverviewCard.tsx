import { Ionicons } from '@/components/icons';
import { LinearGradient } from 'expo-linear-gradient';
import type { ComponentProps } from 'react';
import { StyleSheet, Text, View } from 'react-native';

import type { LibrarySummary } from '@/services/home';
import { colors as tokens, fonts, radius, useTheme } from '@/theme';

const GRADIENT_DARK = ['#0A233D', '#101D39', '#181531'] as const;
const GRADIENT_LIGHT = ['#F4FBFF', '#F2FAFF', '#E2F5FF'] as const;

type IconName = ComponentProps<typeof Ionicons>['name'];

export function LibraryOverviewCard({ library }: { library: LibrarySummary }) {
  const { colors, isDark } = useTheme();
  const figures: { icon: IconName; label: string; value: number; unit: string }[] = [
    { icon: 'book-outline', label: 'همه دورهها', value: library.myCourses, unit: 'دوره' },
    { icon: 'play-outline', label: 'دوره آنلاین', value: library.onlineCourses, unit: 'دوره' },
    { icon: 'albums-outline', label: 'پک آموزشی', value: library.packages, unit: 'پک' },
  ];

  return (
    <LinearGradient
      colors={isDark ? GRADIENT_DARK : GRADIENT_LIGHT}
      locations={[0, 0.52, 1]}
      start={{ x: 1, y: 0 }}
      end={{ x: 0, y: 1 }}
      style={[styles.card, { borderColor: colors.border }]}
      testID="library-overview"
    >
      <View style={styles.head}>
        <View style={[styles.headIcon, { backgroundColor: colors.primarySoft }]}>
          <Ionicons name="stats-chart-outline" size={20} color={tokens.primary} />
        </View>
        <View style={styles.headText}>
          <Text style={[styles.title, { color: colors.text }]}>کتابخانه آموزشی من</Text>
          <Text style={[styles.subtitle, { color: colors.muted }]}>دورهها و پکهای خریداریشده</Text>
        </View>
        <View style={[styles.pill, { borderColor: colors.border }]}>
          <Ionicons name="pulse-outline" size={14} color={tokens.primary} />
          <Text style={[styles.pillText, { color: colors.text }]}>وضعیت فعلی</Text>
        </View>
      </View>
      <View style={styles.columns}>
        {figures.map((figure, index) => (
          <View key={figure.label} style={[styles.column, index > 0 && { borderRightWidth: 1, borderRightColor: colors.border }]}>
            <Ionicons name={figure.icon} size={18} color={tokens.primary} />
            <Text style={[styles.label, { color: colors.muted }]}>{figure.label}</Text>
            <Text style={[styles.value, { color: colors.text }]} testID="library-figure">
              {figure.value.toLocaleString('fa-IR')}
            </Text>
            <Text style={[styles.unit, { color: colors.muted }]}>{figure.unit}</Text>
          </View>
        ))}
      </View>
    </LinearGradient>
  );
}

const styles = StyleSheet.create({
  card: { borderRadius: radius.lg, borderWidth: 1, padding: 16, gap: 16 },
  head: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  headIcon: { width: 40, height: 40, borderRadius: 12, alignItems: 'center', justifyContent: 'center' },
  headText: { flex: 1, alignItems: 'flex-end', gap: 2 },
  title: { fontFamily: fonts.bold, fontSize: 15, textAlign: 'right', writingDirection: 'rtl' },
  subtitle: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  pill: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4, borderWidth: 1, borderRadius: 999, paddingHorizontal: 8, paddingVertical: 3 },
  pillText: { fontFamily: fonts.regular, fontSize: 11, writingDirection: 'rtl' },
  columns: { flexDirection: 'row-reverse' },
  column: { flex: 1, alignItems: 'center', gap: 2 },
  label: { fontFamily: fonts.regular, fontSize: 12, writingDirection: 'rtl' },
  value: { fontFamily: fonts.bold, fontSize: 20 },
  unit: { fontFamily: fonts.regular, fontSize: 11, writingDirection: 'rtl' },
});
