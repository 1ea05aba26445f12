import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { NotificationBell } from '@/components/NotificationBell';
import type { User } from '@/services/auth';
import { resolveMediaUrl } from '@/services/media';
import { colors as tokens, fonts, useTheme } from '@/theme';
import { nameInitial, shownName } from './homeRules';

export function HomeTopRow({ user }: { user: User | null }) {
  const router = useRouter();
  const { colors, isDark, toggle } = useTheme();
  const name = shownName(user);
  const avatar = resolveMediaUrl(typeof user?.avatar === 'string' ? user.avatar : null);
  const phone = typeof user?.phone === 'string' ? user.phone : '';
  const openProfile = () => router.push('/(tabs)/profile');

  return (
    <View style={styles.row} testID="home-top-row">
      <Pressable
        accessibilityRole="button"
        accessibilityLabel="مشاهده پروفایل"
        onPress={openProfile}
        style={[styles.avatar, { backgroundColor: colors.primarySoft }]}
      >
        {avatar ? (
          <Image accessibilityLabel="" source={{ uri: avatar }} style={StyleSheet.absoluteFill} contentFit="cover" />
        ) : (
          <Text style={[styles.initial, { color: tokens.primary }]}>{nameInitial(name)}</Text>
        )}
      </Pressable>
      <Pressable accessibilityRole="button" onPress={openProfile} style={styles.nameBlock} testID="home-user">
        <Text numberOfLines={1} style={[styles.name, { color: colors.text }]}>
          {name}
        </Text>
        <Text numberOfLines={1} style={[styles.phone, { color: colors.muted }]}>
          {phone}
        </Text>
      </Pressable>
      <View style={styles.actions}>
        <NotificationBell />
        <Pressable
          accessibilityRole="button"
          accessibilityLabel={isDark ? 'فعال کردن حالت روشن' : 'فعال کردن حالت تاریک'}
          onPress={toggle}
          style={({ pressed }) => [styles.themeButton, { backgroundColor: colors.surfaceSoft }, pressed && styles.pressed]}
        >
          <Ionicons name={isDark ? 'sunny-outline' : 'moon-outline'} size={21} color={tokens.primary} />
        </Pressable>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  row: { flexDirection: 'row-reverse', alignItems: 'center', gap: 12 },
  avatar: { width: 48, height: 48, borderRadius: 24, overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
  initial: { fontFamily: fonts.bold, fontSize: 20 },
  nameBlock: { flex: 1, alignItems: 'flex-end', gap: 2 },
  name: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  phone: { fontFamily: fonts.regular, fontSize: 12, writingDirection: 'ltr', minHeight: 16 },
  // From the right: the bell next to the name block, the theme button furthest left.
  actions: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8 },
  themeButton: { width: 42, height: 42, borderRadius: 21, alignItems: 'center', justifyContent: 'center' },
  pressed: { opacity: 0.82, transform: [{ scale: 0.98 }] },
});
