import { useEffect, useRef, useState } from 'react';
import { StyleSheet, Text, TextInput, View } from 'react-native';

import { KEEP_FOCUS_ON_ENTER } from '@/components/AppInput';
import { OwnDirection } from '@/components/OwnDirection';
import { AnimatedCard } from '@/components/AnimatedCard';
import { AppButton } from '@/components/AppButton';
import { Screen } from '@/components/Screen';
import { getContactChannels, sendContactMessage, type ContactChannel, type ContactMessage } from '@/services/contact';
import { plainApiError } from '@/services/plainApiError';
import { fonts, useTheme } from '@/theme';
import { clearSentFields, EMPTY_CONTACT_FORM } from './contactForm';
import { InfoHero } from './InfoHero';

const SENT_TEXT = 'پیام شما با موفقیت ثبت شد.';
const SEND_FAILED_TEXT = 'ارسال پیام انجام نشد.';

const ONE_LINE_FIELDS: readonly { key: keyof ContactMessage; placeholder: string }[] = [
  { key: 'name', placeholder: 'نام' },
  { key: 'phone', placeholder: 'شماره تماس' },
  { key: 'email', placeholder: 'ایمیل' },
  { key: 'subject', placeholder: 'موضوع' },
];

export function ContactPage() {
  const { colors } = useTheme();
  const [channels, setChannels] = useState<ContactChannel[]>([]);
  const [form, setForm] = useState<ContactMessage>(EMPTY_CONTACT_FORM);
  const [status, setStatus] = useState('');
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    getContactChannels().then(
      (list) => {
        if (mounted.current) setChannels(list);
      },
      () => {},
    );
    return () => {
      mounted.current = false;
    };
  }, []);

  // No busy state: every press sends, also while an earlier send runs, and each outcome
  // replaces the status line as it arrives.
  const send = async () => {
    const sent = form;
    try {
      await sendContactMessage(sent);
      if (!mounted.current) return;
      setStatus(SENT_TEXT);
      setForm((current) => clearSentFields(current, sent));
    } catch (error) {
      if (mounted.current) setStatus(plainApiError(error, SEND_FAILED_TEXT));
    }
  };

  const fieldStyle = [styles.field, { color: colors.text, borderColor: colors.border, backgroundColor: colors.surfaceSoft }];

  return (
    <Screen edges={['bottom']} keepFocusedInputVisible>
      <InfoHero icon="mail-outline" title="تماس با ما" />
      <AnimatedCard style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <Text style={[styles.heading, { color: colors.text }]}>راههای ارتباطی</Text>
        {channels.map((channel) => (
          <View key={channel.id} style={styles.channel} testID="contact-channel">
            <Text style={[styles.channelTitle, { color: colors.text }]}>{channel.title}</Text>
            <Text style={[styles.channelValue, { color: colors.muted }]}>{channel.value}</Text>
          </View>
        ))}
        <Text style={[styles.heading, { color: colors.text }]}>ارسال پیام</Text>
        {ONE_LINE_FIELDS.map(({ key, placeholder }) => (
          <TextInput
            {...KEEP_FOCUS_ON_ENTER}
            key={key}
            accessibilityLabel={placeholder}
            placeholder={placeholder}
            placeholderTextColor={colors.muted}
            value={form[key]}
            onChangeText={(text) => setForm((current) => ({ ...current, [key]: text }))}
            style={fieldStyle}
          />
        ))}
        <TextInput
          accessibilityLabel="پیام شما"
          placeholder="پیام شما"
          placeholderTextColor={colors.muted}
          multiline
          value={form.message}
          onChangeText={(text) => setForm((current) => ({ ...current, message: text }))}
          style={[fieldStyle, styles.multiline]}
        />
        <AppButton title="ارسال پیام" onPress={() => void send()} />
        {status ? (
          <Text style={[styles.status, { color: colors.primaryDark }]} testID="contact-status">
            <OwnDirection>{status}</OwnDirection>
          </Text>
        ) : null}
      </AnimatedCard>
    </Screen>
  );
}

const rtl = { textAlign: 'right', writingDirection: 'rtl' } as const;

const styles = StyleSheet.create({
  card: { borderWidth: 1, borderRadius: 18, padding: 16, gap: 10 },
  heading: { fontFamily: fonts.bold, fontSize: 14, ...rtl },
  channel: { gap: 2 },
  channelTitle: { fontFamily: fonts.bold, fontSize: 13, ...rtl },
  channelValue: { fontFamily: fonts.regular, fontSize: 13, ...rtl },
  field: { borderWidth: 1, borderRadius: 12, minHeight: 44, paddingHorizontal: 12, fontFamily: fonts.regular, fontSize: 14, ...rtl },
  multiline: { minHeight: 100, paddingVertical: 10, textAlignVertical: 'top' },
  status: { fontFamily: fonts.regular, fontSize: 13, ...rtl },
});
