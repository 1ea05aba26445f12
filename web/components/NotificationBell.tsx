// Minimal bell: shown to a signed-in user and opens the notifications page; the
// unread count arrives with the notifications service.
import Ionicons from '@expo/vector-icons/Ionicons';
import { useRouter } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';
import { useAuth } from '@/providers/AuthProvider';
import { useTheme } from '@/theme/ThemeProvider';
import { countBadgeText } from './countBadge';

export function NotificationBell() {
  const { colors } = useTheme();
  const { user } = useAuth();
  const router = useRouter();
  if (!user) return null;
  const badge = countBadgeText(0);

  return (
    <Pressable
      accessibilityRole="button"
      accessibilityLabel="اعلانها"
      onPress={() => router.push('/account/notifications')}
      style={({ pressed }) => [styles.button, { backgroundColor: colors.surfaceSoft }, pressed && styles.pressed]}
    >
      <Ionicons name="notifications-outline" size={21} color={colors.primaryDark} />
      {badge ? (
        <View style={styles.badge}>
          <Text style={styles.badgeText}>{badge}</Text>
        </View>
      ) : null}
    </Pressable>
  );
}

const styles = StyleSheet.create({
  button: { width: 40, height: 40, borderRadius: 20, alignItems: 'center', justifyContent: 'center' },
  pressed: { opacity: 0.58 },
  badge: {
    position: 'absolute',
    top: -4,
    right: -4,
    minWidth: 18,
    height: 18,
    borderRadius: 9,
    paddingHorizontal: 4,
    backgroundColor: '#DC2626',
    alignItems: 'center',
    justifyContent: 'center',
  },
  badgeText: { color: '#FFFFFF', fontWeight: '700', fontSize: 8 },
});
