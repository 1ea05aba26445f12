import { useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { ActivityIndicator, StyleSheet, Text, View } from 'react-native';

import { Screen } from '@/components/Screen';
import { formatJalali } from '@/format';
import { persianClock } from '@/format/clock';
import { useFocusedList } from '@/hooks/useFocusedList';
import { getNotifications, markNotificationsRead, type Notification } from '@/services/notifications';

import { fonts, useTheme } from '@/theme';

// Opening the list marks everything read; the cards keep the look of this reply
// until the next load. Any failure shows the empty state.
export async function loadAndMarkRead(): Promise<Notification[]> {
  const page = await getNotifications();
  if (page.unread_count > 0) await markNotificationsRead();
  return page.results;
}

export function NotificationsScreen() {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  const { items, refreshing, refresh } = useFocusedList(loadAndMarkRead);

  return (
    <Screen refreshing={refreshing} onRefresh={() => void refresh()}>
      <Text style={[styles.title, { color: colors.text }]}>اعلانهای من</Text>
      <Text style={[styles.lead, { color: colors.muted }]}>ورودهای جدید به حساب و مشخصات دستگاه را اینجا بررسی کنید.</Text>
      {items === null ? (
        <View style={styles.loading}>
          <ActivityIndicator color={colors.primary} {...spinnerName.spinner} />
          <Text {...spinnerName.text} style={[styles.lead, { color: colors.muted }]}>در حال دریافت اعلانها...</Text>
        </View>
      ) : items.length === 0 ? (
        <View style={[styles.empty, { backgroundColor: colors.surface, borderColor: colors.border }]}>
          <Ionicons name="notifications-off-outline" size={34} color={colors.muted} />
          <Text style={[styles.emptyTitle, { color: colors.text }]}>هنوز اعلانی ندارید</Text>
          <Text style={[styles.lead, styles.center, { color: colors.muted }]}>ورودهای جدید اپلیکیشن در این بخش نمایش داده میشوند.</Text>
        </View>
      ) : (
        <View style={styles.list}>
          {items.map((item) => (
            <NotificationCard key={item.id} item={item} />
          ))}
        </View>
      )}
    </Screen>
  );
}

function NotificationCard({ item }: { item: Notification }) {
  const { colors } = useTheme();
  const unread = !item.is_read;
  const time = [formatJalali(item.created_at), persianClock(item.created_at)].filter(Boolean).join(' · ');
  return (
    <View
      testID={unread ? 'notification-unread' : 'notification-read'}
      style={[
        styles.card,
        unread
          ? { backgroundColor: colors.primarySoft, borderColor: colors.primary }
          : { backgroundColor: colors.surface, borderColor: colors.border },
      ]}
    >
      <View style={[styles.icon, { backgroundColor: colors.surfaceSoft }]}>
        <Ionicons name={item.title.includes('تیکت') ? 'headset-outline' : 'log-in-outline'} size={22} color={colors.primaryDark} />
      </View>
      <View style={styles.texts}>
        <Text style={[styles.cardTitle, { color: colors.text }]}>{item.title}</Text>
        <Text style={[styles.lead, { color: colors.muted }]}>{item.description}</Text>
        <Text style={[styles.time, { color: colors.muted }]}>{time}</Text>
      </View>
    </View>
  );
}

const rtl = { textAlign: 'right', writingDirection: 'rtl' } as const;

const styles = StyleSheet.create({
  title: { fontFamily: fonts.bold, fontSize: 22, ...rtl },
  lead: { fontFamily: fonts.regular, fontSize: 11, lineHeight: 20, ...rtl },
  center: { textAlign: 'center' },
  loading: { alignItems: 'center', gap: 8, paddingVertical: 32 },
  empty: { borderWidth: 1, borderRadius: 18, padding: 24, alignItems: 'center', gap: 8 },
  emptyTitle: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'center' },
  list: { gap: 10 },
  card: { flexDirection: 'row-reverse', gap: 12, borderWidth: 1, borderRadius: 16, padding: 12, alignItems: 'flex-start' },
  icon: { width: 44, height: 44, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  texts: { flex: 1, gap: 3 },
  cardTitle: { fontFamily: fonts.bold, fontSize: 13, ...rtl },
  time: { fontFamily: fonts.regular, fontSize: 9, ...rtl },
});
