import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter } from 'expo-router';
import type { ComponentProps } from 'react';
import { Pressable, StyleSheet, Text, View, type StyleProp, type ViewStyle } from 'react-native';

import { PrimaryGradientView } from '@/components/PrimaryGradientView';
import type { TeacherSummary } from '@/services/teachers';
import { resolveMediaUrl } from '@/services/media';
import { fonts, legacyStyles, useTheme } from '@/theme';
import { countText, nameInitial, teacherPictureHeight } from './teacherRules';

type IconName = ComponentProps<typeof Ionicons>['name'];

export interface TeacherCardProps {
  teacher: TeacherSummary;
  desktop?: boolean;
  featured?: boolean;
  compact?: boolean;
  style?: StyleProp<ViewStyle>;
}

export function TeacherCard({ teacher, desktop = false, featured = false, compact = false, style }: TeacherCardProps) {
  const router = useRouter();
  const { colors, isDark } = useTheme();
  const avatar = resolveMediaUrl(teacher.avatar);
  const height = teacherPictureHeight({ desktop, featured, compact });
  const tags = teacher.specialties.slice(0, compact ? 1 : 2);
  const figures: { icon: IconName; value: unknown; label: string }[] = [
    { icon: 'book-outline', value: teacher.lesson_count, label: 'درس' },
    { icon: 'people-outline', value: teacher.student_count, label: 'هنرجو' },
    { icon: 'time-outline', value: teacher.training_hours, label: 'ساعت' },
  ];

  return (
    <Pressable
      accessibilityRole="button"
      accessibilityLabel={`مشاهده پروفایل ${teacher.name}`}
      onPress={() => router.push({ pathname: '/teachers/[id]', params: { id: String(teacher.id) } })}
      style={[
        styles.card,
        { backgroundColor: colors.surface, borderColor: featured ? colors.primary : colors.border },
        !isDark && legacyStyles.shadow,
        style,
      ]}
      testID={featured ? 'featured-teacher' : 'teacher-card'}
    >
      <View style={[styles.picture, { height, backgroundColor: colors.primarySoft }]}>
        {avatar ? (
          <Image accessibilityLabel="" source={{ uri: avatar }} style={StyleSheet.absoluteFill} contentFit="cover" transition={150} />
        ) : (
          <Text style={[styles.initial, { color: colors.primary }]}>{nameInitial(teacher.name)}</Text>
        )}
        {featured ? (
          <PrimaryGradientView style={styles.badge}>
            <Ionicons name="star" size={13} color={colors.onPrimary} />
            <Text style={[styles.badgeText, { color: colors.onPrimary }]}>مدرس ویژه</Text>
          </PrimaryGradientView>
        ) : null}
      </View>
      <View style={styles.body}>
        <View style={styles.nameRow}>
          <Ionicons name="checkmark-circle" size={16} color={colors.primary} />
          <Text numberOfLines={1} style={[styles.name, { color: colors.text }]}>
            {teacher.name}
          </Text>
        </View>
        <Text numberOfLines={2} style={[styles.headline, { color: colors.muted }]}>
          {teacher.headline}
        </Text>
        {tags.length > 0 ? (
          <View style={styles.tags}>
            {tags.map((tag) => (
              <Text key={tag} style={[styles.tag, { backgroundColor: colors.surfaceSoft, color: colors.text }]}>
                {tag}
              </Text>
            ))}
          </View>
        ) : null}
        <View style={styles.figures}>
          {figures.map((figure) => (
            <View key={figure.label} style={styles.figure}>
              <Ionicons name={figure.icon} size={15} color={colors.primary} />
              <Text style={[styles.figureValue, { color: colors.text }]}>{countText(figure.value)}</Text>
              <Text style={[styles.figureLabel, { color: colors.muted }]}>{figure.label}</Text>
            </View>
          ))}
        </View>
        <View style={[styles.strip, { backgroundColor: colors.surfaceSoft }]}>
          <Text style={[styles.stripText, { color: colors.primary }]}>مشاهده پروفایل</Text>
          <Ionicons name="arrow-back" size={15} color={colors.primary} />
        </View>
      </View>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  card: { borderWidth: 1, borderRadius: 20, overflow: 'hidden' },
  picture: { width: '100%', alignItems: 'center', justifyContent: 'center', overflow: 'hidden' },
  initial: { fontFamily: fonts.bold, fontSize: 56 },
  badge: {
    position: 'absolute',
    top: 10,
    right: 10,
    flexDirection: 'row-reverse',
    alignItems: 'center',
    gap: 4,
    borderRadius: 999,
    paddingHorizontal: 10,
    paddingVertical: 4,
  },
  badgeText: { fontFamily: fonts.bold, fontSize: 12 },
  body: { padding: 12, gap: 8 },
  nameRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  name: { flex: 1, fontFamily: fonts.bold, fontSize: 15, textAlign: 'right', writingDirection: 'rtl' },
  headline: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  tags: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 6 },
  tag: { fontFamily: fonts.regular, fontSize: 11, borderRadius: 999, paddingHorizontal: 8, paddingVertical: 2, overflow: 'hidden' },
  figures: { flexDirection: 'row-reverse', justifyContent: 'space-between' },
  figure: { flex: 1, alignItems: 'center', gap: 2 },
  figureValue: { fontFamily: fonts.bold, fontSize: 13 },
  figureLabel: { fontFamily: fonts.regular, fontSize: 11 },
  strip: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 6, borderRadius: 12, paddingVertical: 8 },
  stripText: { fontFamily: fonts.bold, fontSize: 13 },
});
