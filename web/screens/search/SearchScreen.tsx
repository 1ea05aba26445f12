import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter } from 'expo-router';
import type { ComponentProps } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { Screen } from '@/components/Screen';
import { SearchField } from '@/components/SearchField';
import { coursePriceText, courseRoute } from '@/components/courseCardRules';
import type { CourseSummary } from '@/services/courseRecords';
import { resolveMediaUrl } from '@/services/media';
import { fonts, radius, useTheme } from '@/theme';
import { useCourseSearch } from './useCourseSearch';

type IconName = ComponentProps<typeof Ionicons>['name'];

export function SearchScreen() {
  const { colors } = useTheme();
  const search = useCourseSearch();

  return (
    <Screen edges={['bottom']}>
      <SearchField
        value={search.query}
        onChangeText={search.setQuery}
        placeholder="نام دوره، مدرس یا دستهبندی..."
        clearLabel="پاک کردن"
        style={styles.box}
      />
      {search.view === 'searching' ? (
        <StateBox icon="search" title="در حال جستوجو..." />
      ) : search.view === 'failed' ? (
        <StateBox icon="cloud-offline-outline" title="جستوجو انجام نشد" text="اتصال اینترنت را بررسی کنید و دوباره بنویسید." />
      ) : search.view === 'prompt' ? (
        <StateBox
          icon="library-outline"
          soft
          title="دنبال چه آموزشی هستی؟"
          text="حداقل دو حرف از نام دوره، مدرس یا دستهبندی را وارد کن."
        />
      ) : search.view === 'results' ? (
        <View style={styles.results}>
          <Text style={[styles.count, { color: colors.muted }]} testID="search-count">
            {`${search.results.length.toLocaleString('fa-IR')} نتیجه`}
          </Text>
          {search.results.map((course) => (
            <ResultCard key={`${course.course_type || 'online'}-${course.id}`} course={course} />
          ))}
        </View>
      ) : (
        <StateBox icon="search-outline" title="نتیجهای پیدا نشد" text="عبارت دیگری را امتحان کن." />
      )}
    </Screen>
  );
}

function StateBox({ icon, title, text, soft = false }: { icon: IconName; title: string; text?: string; soft?: boolean }) {
  const { colors } = useTheme();
  return (
    <View style={styles.state} testID="search-state">
      <View style={[styles.stateIcon, soft && { backgroundColor: colors.primarySoft }]}>
        <Ionicons name={icon} size={30} color={soft ? colors.primary : colors.muted} />
      </View>
      <Text style={[styles.stateTitle, { color: colors.text }]}>{title}</Text>
      {text ? <Text style={[styles.stateText, { color: colors.muted }]}>{text}</Text> : null}
    </View>
  );
}

function ResultCard({ course }: { course: CourseSummary }) {
  const router = useRouter();
  const { colors } = useTheme();
  const thumbnail = resolveMediaUrl(course.thumbnail);
  return (
    <Pressable
      accessibilityRole="button"
      onPress={() => router.push(courseRoute(course))}
      style={({ pressed }) => [
        styles.card,
        { backgroundColor: colors.surface, borderColor: colors.border },
        pressed && styles.pressed,
      ]}
      testID="search-result"
    >
      <View style={[styles.cover, { backgroundColor: colors.surfaceSoft }]}>
        {thumbnail ? (
          <Image accessibilityLabel="" source={{ uri: thumbnail }} style={StyleSheet.absoluteFill} contentFit="cover" />
        ) : (
          <Ionicons name="school-outline" size={28} color={colors.primary} />
        )}
      </View>
      <View style={styles.body}>
        <Text numberOfLines={2} style={[styles.title, { color: colors.text }]}>
          {course.title}
        </Text>
        <Text numberOfLines={1} style={[styles.meta, { color: colors.muted }]}>
          {course.teacher?.name || course.category?.name || 'کوروان'}
        </Text>
        <Text style={[styles.price, { color: colors.primaryDark }]}>{coursePriceText(course)}</Text>
      </View>
      <Ionicons name="chevron-back" size={18} color={colors.muted} />
    </Pressable>
  );
}

const styles = StyleSheet.create({
  box: { borderRadius: radius.lg, paddingHorizontal: 14, minHeight: 50 },
  state: { alignItems: 'center', gap: 8, paddingVertical: 40 },
  stateIcon: { width: 64, height: 64, borderRadius: 20, alignItems: 'center', justifyContent: 'center' },
  stateTitle: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'center', writingDirection: 'rtl' },
  stateText: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'center', writingDirection: 'rtl' },
  results: { gap: 10 },
  count: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  card: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10, borderWidth: 1, borderRadius: 16, padding: 8 },
  pressed: { opacity: 0.78, transform: [{ scale: 0.99 }] },
  cover: { width: 86, height: 74, borderRadius: 12, overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
  body: { flex: 1, gap: 4 },
  title: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  meta: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  price: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
});
