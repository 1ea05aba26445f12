import { useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { ActivityIndicator, Pressable, StyleSheet, Text, View } from 'react-native';

import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { Screen } from '@/components/Screen';
import { formatJalali } from '@/format';
import { useFocusedList } from '@/hooks/useFocusedList';
import { getTickets, type TicketSummary } from '@/services/tickets';
import { fonts, useTheme } from '@/theme';
import { persianNumber, statusColor, statusIcon } from './ticketTables';

export function TicketsScreen() {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  const router = useRouter();
  const { items: tickets, refreshing, refresh } = useFocusedList(getTickets);

  return (
    <Screen refreshing={refreshing} onRefresh={() => void refresh()}>
      <View style={styles.head}>
        <Text style={[styles.title, { color: colors.text }]}>پشتیبانی و تیکتها</Text>
        <Text style={[styles.lead, { color: colors.muted }]}>
          سؤال یا مشکل خود را برای تیم پشتیبانی ارسال کنید و پاسخها را همینجا ببینید.
        </Text>
        <PrimaryGradientButton
          accessibilityRole="button"
          onPress={() => router.push('/account/tickets/new')}
          style={styles.newButton}
        >
          <Ionicons name="add" size={18} color={colors.onPrimary} />
          <Text style={[styles.newText, { color: colors.onPrimary }]}>تیکت جدید</Text>
        </PrimaryGradientButton>
      </View>
      {tickets === null ? (
        <View style={styles.loading}>
          <ActivityIndicator color={colors.primary} {...spinnerName.spinner} />
          <Text {...spinnerName.text} style={[styles.lead, { color: colors.muted }]}>در حال دریافت تیکتها...</Text>
        </View>
      ) : tickets.length === 0 ? (
        <View style={[styles.empty, { backgroundColor: colors.surface, borderColor: colors.border }]}>
          <Ionicons name="chatbubbles-outline" size={34} color={colors.primary} />
          <Text style={[styles.emptyTitle, { color: colors.text }]}>هنوز تیکتی ثبت نکردهاید</Text>
          <Text style={[styles.lead, styles.center, { color: colors.muted }]}>
            برای ارتباط مستقیم با پشتیبانی، اولین تیکت خود را ایجاد کنید.
          </Text>
        </View>
      ) : (
        <View style={styles.list}>
          {tickets.map((ticket, index) => (
            <TicketCard
              key={`${ticket.id}-${index}`}
              ticket={ticket}
              onPress={() => router.push({ pathname: '/account/tickets/[id]', params: { id: String(ticket.id) } })}
            />
          ))}
        </View>
      )}
    </Screen>
  );
}

export function TicketCard({ ticket, onPress }: { ticket: TicketSummary; onPress: () => void }) {
  const { colors } = useTheme();
  const tone = statusColor(ticket.status, colors);
  const facts = [ticket.category_label, `${persianNumber(ticket.message_count)} پیام`, formatJalali(ticket.last_message_at)].filter(
    Boolean,
  );
  return (
    <Pressable
      accessibilityRole="button"
      testID={`ticket-card-${ticket.id}`}
      onPress={onPress}
      style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}
    >
      <View style={styles.cardTop}>
        <View style={[styles.chip, { backgroundColor: `${tone}18`, borderColor: `${tone}55` }]}>
          <Ionicons name={statusIcon(ticket.status)} size={13} color={tone} />
          <Text style={[styles.chipText, { color: tone }]}>{ticket.status_label}</Text>
        </View>
        <Text style={[styles.number, { color: colors.muted }]}>{`#${persianNumber(ticket.id)}`}</Text>
      </View>
      <Text style={[styles.subject, { color: colors.text }]} numberOfLines={2}>
        {ticket.subject}
      </Text>
      <View style={styles.facts}>
        {facts.map((fact, index) => (
          <View key={index} style={styles.fact}>
            {index > 0 ? <View style={[styles.dot, { backgroundColor: colors.muted }]} /> : null}
            <Text style={[styles.factText, { color: colors.muted }]}>{fact}</Text>
          </View>
        ))}
      </View>
      <View style={[styles.chevron, { backgroundColor: colors.surfaceSoft }]}>
        <Ionicons name="chevron-back" size={14} color={colors.muted} />
      </View>
    </Pressable>
  );
}

const rtl = { textAlign: 'right', writingDirection: 'rtl' } as const;

const styles = StyleSheet.create({
  head: { gap: 6, alignItems: 'stretch' },
  title: { fontFamily: fonts.bold, fontSize: 22, ...rtl },
  lead: { fontFamily: fonts.regular, fontSize: 11, ...rtl, lineHeight: 20 },
  center: { textAlign: 'center' },
  newButton: {
    alignSelf: 'flex-end',
    flexDirection: 'row-reverse',
    alignItems: 'center',
    gap: 6,
    minHeight: 40,
    paddingHorizontal: 16,
    borderRadius: 12,
  },
  newText: { fontFamily: fonts.bold, fontSize: 13 },
  loading: { alignItems: 'center', gap: 8, paddingVertical: 32 },
  empty: { borderWidth: 1, borderRadius: 18, padding: 24, alignItems: 'center', gap: 8 },
  emptyTitle: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'center' },
  list: { gap: 10 },
  card: { borderWidth: 1, borderRadius: 18, padding: 14, gap: 8 },
  cardTop: { flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center' },
  chip: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4, borderWidth: 1, borderRadius: 10, paddingHorizontal: 8, paddingVertical: 3 },
  chipText: { fontFamily: fonts.bold, fontSize: 11 },
  number: { fontFamily: fonts.regular, fontSize: 12 },
  subject: { fontFamily: fonts.bold, fontSize: 14, ...rtl },
  facts: { flexDirection: 'row-reverse', flexWrap: 'wrap', alignItems: 'center', gap: 6 },
  fact: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  dot: { width: 3, height: 3, borderRadius: 2 },
  factText: { fontFamily: fonts.regular, fontSize: 11, writingDirection: 'rtl' },
  chevron: { alignSelf: 'flex-start', width: 26, height: 26, borderRadius: 8, alignItems: 'center', justifyContent: 'center' },
});
