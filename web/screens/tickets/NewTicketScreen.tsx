import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { useRef, useState } from 'react';
import { Pressable, StyleSheet, Text, TextInput, View } from 'react-native';

import { useChoiceGroup } from '@/components/a11y/useChoiceGroup';
import { submitOnEnter } from '@/components/AppInput';
import { MessageDialog, type DialogMessage } from '@/components/Dialogs';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { Screen } from '@/components/Screen';
import { useScreenFocused } from '@/hooks/useScreenFocused';
import { apiError } from '@/services/api';
import { createTicket } from '@/services/tickets';
import { fonts, useTheme } from '@/theme';
import { persianNumber, TICKET_CATEGORIES, TICKET_MESSAGE_MAX, TICKET_PRIORITIES, TICKET_SUBJECT_MAX } from './ticketTables';

const CATEGORY_VALUES = TICKET_CATEGORIES.map((item) => item.value);
const PRIORITY_VALUES = TICKET_PRIORITIES.map((item) => item.value);

export function NewTicketScreen() {
  const { colors } = useTheme();
  const router = useRouter();
  const [subject, setSubject] = useState('');
  const [message, setMessage] = useState('');
  const [category, setCategory] = useState('general');
  const [priority, setPriority] = useState('normal');
  const categories = useChoiceGroup({ kind: 'radio', keys: CATEGORY_VALUES, selected: category, onChoose: setCategory });
  const priorities = useChoiceGroup({ kind: 'radio', keys: PRIORITY_VALUES, selected: priority, onChoose: setPriority });
  const [sending, setSending] = useState(false);
  const sendingRef = useRef(false);
  const [dialog, setDialog] = useState<DialogMessage | null>(null);
  const focused = useScreenFocused();

  const send = async () => {
    if (sendingRef.current) return;
    const trimmedSubject = subject.trim();
    const trimmedMessage = message.trim();
    if (!trimmedSubject || !trimmedMessage) {
      setDialog({ title: 'اطلاعات ناقص', text: 'موضوع و متن پیام را وارد کنید.' });
      return;
    }
    sendingRef.current = true;
    setSending(true);
    try {
      const created = await createTicket({ subject: trimmedSubject, message: trimmedMessage, category, priority });
      // Filed after the user left: the ticket shows in the list, nobody is moved.
      if (focused.current) router.replace({ pathname: '/account/tickets/[id]', params: { id: String(created.id) } });
    } catch (error) {
      setDialog({ title: 'ثبت تیکت ناموفق بود', text: apiError(error) });
    } finally {
      sendingRef.current = false;
      setSending(false);
    }
  };

  const fieldStyle = [styles.field, { color: colors.text, borderColor: colors.border, backgroundColor: colors.surfaceSoft }];

  return (
    <Screen keepFocusedInputVisible>
      <Text style={[styles.title, { color: colors.text }]}>ارسال تیکت جدید</Text>
      <Text style={[styles.lead, { color: colors.muted }]}>موضوع را دقیق انتخاب کنید تا تیم پشتیبانی سریعتر پاسخ دهد.</Text>
      <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <Text style={[styles.label, { color: colors.text }]}>موضوع</Text>
        <TextInput
          accessibilityLabel="موضوع"
          value={subject}
          onChangeText={setSubject}
          maxLength={TICKET_SUBJECT_MAX}
          placeholder="برای مثال: مشکل در پخش جلسه دوره"
          placeholderTextColor={colors.muted}
          style={fieldStyle}
          // The form's one single-line field: Enter sends, as the button does.
          {...submitOnEnter(() => void send(), 'send')}
        />
        <Text style={[styles.label, { color: colors.text }]}>دستهبندی</Text>
        <View style={styles.chips} {...categories.groupProps} accessibilityLabel="دستهبندی">
          {TICKET_CATEGORIES.map((item) => {
            const chosen = item.value === category;
            const tone = chosen ? colors.primary : colors.muted;
            return (
              <Pressable
                key={item.value}
                {...categories.itemProps(item.value)}
                style={[
                  styles.chip,
                  { borderColor: chosen ? colors.primary : colors.border, backgroundColor: chosen ? colors.primarySoft : 'transparent' },
                ]}
              >
                <Ionicons name={item.icon} size={15} color={tone} />
                <Text style={[styles.chipText, { color: chosen ? colors.text : colors.muted }]}>{item.label}</Text>
              </Pressable>
            );
          })}
        </View>
        <Text style={[styles.label, { color: colors.text }]}>اولویت</Text>
        <View style={styles.segments} {...priorities.groupProps} accessibilityLabel="اولویت">
          {TICKET_PRIORITIES.map((item) => {
            const chosen = item.value === priority;
            return (
              <Pressable
                key={item.value}
                {...priorities.itemProps(item.value)}
                style={[
                  styles.segment,
                  { borderColor: chosen ? colors.primary : colors.border, backgroundColor: chosen ? colors.primarySoft : 'transparent' },
                ]}
              >
                <Text style={[styles.chipText, { color: chosen ? colors.text : colors.muted }]}>{item.label}</Text>
              </Pressable>
            );
          })}
        </View>
        <Text style={[styles.label, { color: colors.text }]}>شرح درخواست</Text>
        <TextInput
          accessibilityLabel="شرح درخواست"
          value={message}
          onChangeText={setMessage}
          maxLength={TICKET_MESSAGE_MAX}
          multiline
          placeholder="مشکل یا سؤال خود را با جزئیات توضیح دهید..."
          placeholderTextColor={colors.muted}
          style={[fieldStyle, styles.multiline]}
        />
        <Text style={[styles.counter, { color: colors.muted }]} testID="ticket-counter">
          {`${persianNumber(message.length)} / ۵۰۰۰`}
        </Text>
        <PrimaryGradientButton
          accessibilityRole="button"
          disabled={sending}
          onPress={() => void send()}
          style={[styles.send, sending && styles.dimmed]}
        >
          <Ionicons name="send-outline" size={17} color={colors.onPrimary} />
          <Text style={[styles.sendText, { color: colors.onPrimary }]}>{sending ? 'در حال ارسال...' : 'ارسال تیکت'}</Text>
        </PrimaryGradientButton>
      </View>
      <MessageDialog message={dialog} onClose={() => setDialog(null)} />
    </Screen>
  );
}

const rtl = { textAlign: 'right', writingDirection: 'rtl' } as const;

const styles = StyleSheet.create({
  title: { fontFamily: fonts.bold, fontSize: 22, ...rtl },
  lead: { fontFamily: fonts.regular, fontSize: 12, ...rtl },
  card: { borderWidth: 1, borderRadius: 18, padding: 16, gap: 10 },
  label: { fontFamily: fonts.bold, fontSize: 13, ...rtl },
  field: { borderWidth: 1, borderRadius: 12, minHeight: 44, paddingHorizontal: 12, fontFamily: fonts.regular, fontSize: 14, ...rtl },
  multiline: { minHeight: 150, paddingVertical: 10, textAlignVertical: 'top' },
  chips: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 8 },
  chip: { flexDirection: 'row-reverse', alignItems: 'center', gap: 5, borderWidth: 1, borderRadius: 12, paddingHorizontal: 10, minHeight: 36 },
  chipText: { fontFamily: fonts.bold, fontSize: 12 },
  segments: { flexDirection: 'row-reverse', gap: 8 },
  segment: { flex: 1, borderWidth: 1, borderRadius: 12, minHeight: 38, alignItems: 'center', justifyContent: 'center' },
  counter: { fontFamily: fonts.regular, fontSize: 11, textAlign: 'left' },
  send: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 8, minHeight: 48, borderRadius: 14 },
  sendText: { fontFamily: fonts.bold, fontSize: 14 },
  dimmed: { opacity: 0.55 },
});
