import { useRouter } from 'expo-router';
import { useState } from 'react';
import { Pressable, StyleSheet, Text, TextInput, View } from 'react-native';

import { KEEP_FOCUS_ON_ENTER } from '@/components/AppInput';
import { OwnDirection } from '@/components/OwnDirection';
import { useAuth } from '@/providers/AuthProvider';
import { submitInPersonRegistration } from '@/services/courses';
import { textOr } from '@/services/replyShapes';
import { fonts, useTheme } from '@/theme';
import { registrationErrorText, registrationReplyText } from './reviewRules';

export function RegistrationRequestForm({ courseId }: { courseId: number }) {
  const { colors } = useTheme();
  const { user } = useAuth();
  const router = useRouter();
  // Filled once from the account; a later sign-in leaves the fields as they are.
  const [name, setName] = useState(() => textOr(user?.name));
  const [phone, setPhone] = useState(() => textOr(user?.phone));
  const [note, setNote] = useState('');
  const [message, setMessage] = useState('');
  const [sending, setSending] = useState(false);

  const submit = async () => {
    if (!user) {
      router.push('/auth/sign-in');
      return;
    }
    if (!name.trim() || !phone.trim()) {
      setMessage('نام و شماره تماس را وارد کنید.');
      return;
    }
    setSending(true);
    try {
      const reply = await submitInPersonRegistration(courseId, {
        contact_name: name.trim(),
        contact_phone: phone.trim(),
        note: note.trim(),
      });
      setMessage(registrationReplyText(reply));
    } catch (error) {
      setMessage(registrationErrorText(error));
    } finally {
      setSending(false);
    }
  };

  const inputStyle = [styles.input, { color: colors.text, borderColor: colors.border, backgroundColor: colors.surfaceSoft }];
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.primary }]} testID="registration-form">
      <Text style={[styles.title, { color: colors.text }]}>درخواست ثبتنام</Text>
      {user ? (
        <>
          <TextInput
            {...KEEP_FOCUS_ON_ENTER}
            value={name}
            onChangeText={setName}
            placeholder="نام و نام خانوادگی"
            accessibilityLabel="نام و نام خانوادگی"
            placeholderTextColor={colors.muted}
            style={inputStyle}
          />
          <TextInput
            {...KEEP_FOCUS_ON_ENTER}
            value={phone}
            onChangeText={setPhone}
            placeholder="شماره تماس"
            accessibilityLabel="شماره تماس"
            placeholderTextColor={colors.muted}
            keyboardType="phone-pad"
            style={inputStyle}
          />
          <TextInput
            value={note}
            onChangeText={setNote}
            placeholder="توضیحات (اختیاری)"
            accessibilityLabel="توضیحات (اختیاری)"
            placeholderTextColor={colors.muted}
            multiline
            style={[inputStyle, styles.note]}
          />
        </>
      ) : (
        <Text style={[styles.hint, { color: colors.muted }]}>برای ثبت درخواست ابتدا وارد حساب کاربری شوید.</Text>
      )}
      <Pressable
        accessibilityRole="button"
        aria-disabled={sending}
        disabled={sending}
        testID="registration-submit"
        onPress={() => void submit()}
        style={[styles.button, { backgroundColor: colors.primary, opacity: sending ? 0.55 : 1 }]}
      >
        <Text style={[styles.buttonText, { color: colors.onPrimary }]}>
          {user ? (sending ? 'در حال ارسال...' : 'ثبت درخواست ثبتنام') : 'ورود و ثبت درخواست'}
        </Text>
      </Pressable>
      {message ? (
        <Text style={[styles.message, { color: colors.primaryDark }]} testID="registration-message">
          <OwnDirection>{message}</OwnDirection>
        </Text>
      ) : null}
    </View>
  );
}

const styles = StyleSheet.create({
  card: { borderRadius: 20, borderWidth: 1, padding: 16, gap: 10 },
  title: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  input: {
    minHeight: 46,
    borderWidth: 1,
    borderRadius: 12,
    paddingHorizontal: 12,
    fontFamily: fonts.regular,
    fontSize: 14,
    textAlign: 'right',
    writingDirection: 'rtl',
  },
  note: { minHeight: 84, paddingVertical: 10, textAlignVertical: 'top' },
  hint: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  button: { minHeight: 46, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  buttonText: { fontFamily: fonts.bold, fontSize: 15 },
  message: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
});
