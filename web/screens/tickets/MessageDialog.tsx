import { Modal, Pressable, StyleSheet, Text, View } from 'react-native';

import { fonts, useTheme } from '@/theme';

export type DialogMessage = { title: string; text: string };

// A modal message over the screen with one button that closes it.
export function MessageDialog({ message, onClose }: { message: DialogMessage | null; onClose: () => void }) {
  const { colors } = useTheme();
  return (
    <Modal transparent visible={message !== null} animationType="fade" onRequestClose={onClose}>
      <View style={styles.backdrop}>
        <View
          accessibilityRole="alert"
          style={[styles.box, { backgroundColor: colors.surface, borderColor: colors.border }]}
        >
          <Text style={[styles.title, { color: colors.text }]}>{message?.title}</Text>
          <Text style={[styles.text, { color: colors.muted }]}>{message?.text}</Text>
          <Pressable accessibilityRole="button" onPress={onClose} style={[styles.button, { backgroundColor: colors.primarySoft }]}>
            <Text style={[styles.buttonText, { color: colors.primaryDark }]}>باشه</Text>
          </Pressable>
        </View>
      </View>
    </Modal>
  );
}

const styles = StyleSheet.create({
  backdrop: { flex: 1, backgroundColor: 'rgba(0,0,0,0.45)', alignItems: 'center', justifyContent: 'center', padding: 24 },
  box: { width: '100%', maxWidth: 380, borderRadius: 18, borderWidth: 1, padding: 20, gap: 10 },
  title: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  text: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl', lineHeight: 22 },
  button: { alignSelf: 'flex-start', minHeight: 40, paddingHorizontal: 20, borderRadius: 12, justifyContent: 'center' },
  buttonText: { fontFamily: fonts.bold, fontSize: 13 },
});
