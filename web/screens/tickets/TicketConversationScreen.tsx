import { useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { useFocusEffect } from 'expo-router';
import { useCallback, useRef, useState } from 'react';
import { ActivityIndicator, StyleSheet, Text, TextInput, View } from 'react-native';

import { MessageDialog, type DialogMessage } from '@/components/Dialogs';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { Screen } from '@/components/Screen';
import { formatJalali } from '@/format';
import { persianClock } from '@/format/clock';
import { apiError } from '@/services/api';
import { getTicket, replyToTicket, type Ticket, type TicketMessage } from '@/services/tickets';
import { fonts, useTheme } from '@/theme';
import { persianNumber, TICKET_MESSAGE_MAX, withReply } from './ticketTables';

export function TicketConversationScreen({ id }: { id: number }) {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  const [ticket, setTicket] = useState<Ticket | null>(null);
  const [failed, setFailed] = useState(false);
  const [reply, setReply] = useState('');
  const [sending, setSending] = useState(false);
  const sendingRef = useRef(false);
  const [dialog, setDialog] = useState<DialogMessage | null>(null);
  const latest = useRef(0);
  const validId = Number.isFinite(id);

  useFocusEffect(
    useCallback(() => {
      if (!validId) return;
      const request = ++latest.current;
      getTicket(id).then(
        (loaded) => {
          if (request !== latest.current) return;
          setTicket(loaded);
          setFailed(false);
        },
        () => {
          if (request === latest.current) setFailed(true);
        },
      );
      return () => {
        // A reply that arrives after the screen lost focus belongs to an older visit.
        if (request === latest.current) latest.current += 1;
      };
    }, [id, validId]),
  );

  const send = async () => {
    const text = reply.trim();
    if (!text || !ticket || sendingRef.current) return;
    sendingRef.current = true;
    setSending(true);
    try {
      const message = await replyToTicket(ticket.id, text);
      setReply('');
      setTicket((current) => (current ? withReply(current, message) : current));
    } catch (error) {
      setDialog({ title: 'ارسال پیام ناموفق بود', text: apiError(error) });
    } finally {
      sendingRef.current = false;
      setSending(false);
    }
  };

  // An id that is no number is never requested and reads as unavailable.
  if (failed || !validId) {
    return (
      <Screen>
        <View style={[styles.card, styles.centered, { backgroundColor: colors.surface, borderColor: colors.border }]}>
          <Ionicons name="alert-circle-outline" size={34} color={colors.danger} />
          <Text style={[styles.bold14, { color: colors.text }]}>تیکت در دسترس نیست</Text>
          <Text style={[styles.small, styles.center, { color: colors.muted }]}>دوباره تلاش کنید یا از فهرست تیکتها وارد شوید.</Text>
        </View>
      </Screen>
    );
  }

  if (!ticket) {
    return (
      <Screen>
        <View style={styles.loading}>
          <ActivityIndicator color={colors.primary} {...spinnerName.spinner} />
          <Text {...spinnerName.text} style={[styles.small, { color: colors.muted }]}>در حال دریافت گفتگو...</Text>
        </View>
      </Screen>
    );
  }

  const closed = ticket.status === 'closed';
  const canSend = !sending && reply.trim().length > 0;
  const meta = `${ticket.category_label} · اولویت ${ticket.priority_label} · ${formatJalali(ticket.created_at)}`;

  return (
    <Screen keepFocusedInputVisible>
      <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <View style={styles.between}>
          <View style={[styles.chip, { backgroundColor: colors.primarySoft }]}>
            <Text style={[styles.chipText, { color: colors.primary }]} testID="ticket-status">
              {ticket.status_label}
            </Text>
          </View>
          <Text style={[styles.small, { color: colors.muted }]}>{`تیکت #${persianNumber(ticket.id)}`}</Text>
        </View>
        <Text style={[styles.subject, { color: colors.text }]}>{ticket.subject}</Text>
        <Text style={[styles.small, { color: colors.muted }]} testID="ticket-meta">
          {meta}
        </Text>
      </View>
      <Text style={[styles.heading, { color: colors.text }]}>گفتگو</Text>
      <View style={styles.messages}>
        {ticket.messages.map((message) => (
          <TicketMessageBubble key={message.id} message={message} />
        ))}
      </View>
      {closed ? (
        <View style={[styles.notice, { backgroundColor: colors.surfaceSoft, borderColor: colors.border }]}>
          <Ionicons name="lock-closed-outline" size={18} color={colors.muted} />
          <Text style={[styles.small, styles.flex, { color: colors.muted }]}>این تیکت بسته شده است و امکان ارسال پیام جدید ندارد.</Text>
        </View>
      ) : (
        <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}>
          <Text style={[styles.bold12, { color: colors.text }]}>ارسال پیام جدید</Text>
          <TextInput
            accessibilityLabel="ارسال پیام جدید"
            value={reply}
            onChangeText={setReply}
            maxLength={TICKET_MESSAGE_MAX}
            multiline
            placeholder="پاسخ یا توضیحات تکمیلی خود را بنویسید..."
            placeholderTextColor={colors.muted}
            style={[styles.field, { color: colors.text, borderColor: colors.border, backgroundColor: colors.surfaceSoft }]}
          />
          <PrimaryGradientButton
            accessibilityRole="button"
            disabled={!canSend}
            onPress={() => void send()}
            style={[styles.send, !canSend && styles.dimmed]}
          >
            <Ionicons name="send-outline" size={17} color={colors.onPrimary} />
            <Text style={[styles.sendText, { color: colors.onPrimary }]}>{sending ? 'در حال ارسال...' : 'ارسال پیام'}</Text>
          </PrimaryGradientButton>
        </View>
      )}
      <MessageDialog message={dialog} onClose={() => setDialog(null)} />
    </Screen>
  );
}

export function TicketMessageBubble({ message }: { message: TicketMessage }) {
  const { colors } = useTheme();
  const staff = message.is_staff_reply;
  const time = [formatJalali(message.created_at), persianClock(message.created_at)].filter(Boolean).join(' · ');
  return (
    <View
      testID={staff ? 'staff-message' : 'own-message'}
      style={[
        styles.bubble,
        staff
          ? { alignSelf: 'flex-start', backgroundColor: colors.surfaceElevated, borderColor: colors.borderStrong, borderTopLeftRadius: 5 }
          : { alignSelf: 'flex-end', backgroundColor: colors.primarySoft, borderColor: colors.primarySoft, borderTopRightRadius: 5 },
      ]}
    >
      <View style={styles.sender}>
        <View style={[styles.senderIcon, { backgroundColor: colors.surfaceSoft }]}>
          <Ionicons name={staff ? 'headset-outline' : 'person-outline'} size={14} color={colors.primaryDark} />
        </View>
        <Text style={[styles.bold12, { color: colors.text }]}>{message.sender_name}</Text>
      </View>
      <Text style={[styles.body, { color: colors.text }]}>{message.message}</Text>
      <Text style={[styles.time, { color: colors.muted }]}>{time}</Text>
    </View>
  );
}

const rtl = { textAlign: 'right', writingDirection: 'rtl' } as const;

const styles = StyleSheet.create({
  card: { borderWidth: 1, borderRadius: 18, padding: 16, gap: 8 },
  centered: { alignItems: 'center' },
  center: { textAlign: 'center' },
  flex: { flex: 1 },
  loading: { alignItems: 'center', gap: 8, paddingVertical: 32 },
  between: { flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center' },
  chip: { borderRadius: 10, paddingHorizontal: 10, paddingVertical: 3 },
  chipText: { fontFamily: fonts.bold, fontSize: 11 },
  subject: { fontFamily: fonts.bold, fontSize: 16, ...rtl },
  heading: { fontFamily: fonts.bold, fontSize: 15, ...rtl },
  bold14: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'center' },
  bold12: { fontFamily: fonts.bold, fontSize: 12, ...rtl },
  small: { fontFamily: fonts.regular, fontSize: 12, ...rtl },
  messages: { gap: 10 },
  bubble: { width: '88%', maxWidth: 680, borderWidth: 1, borderRadius: 16, padding: 12, gap: 6 },
  sender: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  senderIcon: { width: 26, height: 26, borderRadius: 8, alignItems: 'center', justifyContent: 'center' },
  body: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 23, ...rtl },
  time: { fontFamily: fonts.regular, fontSize: 10, textAlign: 'left' },
  notice: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, borderWidth: 1, borderRadius: 14, padding: 12 },
  field: { borderWidth: 1, borderRadius: 12, minHeight: 100, padding: 10, fontFamily: fonts.regular, fontSize: 14, textAlignVertical: 'top', ...rtl },
  send: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 8, minHeight: 46, borderRadius: 14 },
  sendText: { fontFamily: fonts.bold, fontSize: 14 },
  dimmed: { opacity: 0.55 },
});
