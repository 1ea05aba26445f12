import { Modal, Pressable, StyleSheet, Text, View } from 'react-native';

import { fonts, useTheme } from '@/theme';

export type DialogMessage = { title: string; text: string } | null;

/** A modal message over the screen with one button that closes it. */
export function MessageDialog({ message, onClose }: { message: DialogMessage; onClose: () => void }) {
  const { colors } = useTheme();
  return (
    <Modal transparent visible={Boolean(message)} onRequestClose={onClose} animationType="fade">
      <View style={styles.backdrop}>
        <View style={[styles.box, { backgroundColor: colors.surface }]} accessibilityRole="alert" testID="message-dialog">
          <Text style={[styles.title, { color: colors.text }]}>{message?.title}</Text>
          <Text style={[styles.text, { color: colors.muted }]}>{message?.text}</Text>
          <Pressable accessibilityRole="button" onPress={onClose} style={[styles.button, { backgroundColor: colors.surfaceSoft }]}>
            <Text style={[styles.title, { color: colors.primaryDark }]}>باشه</Text>
          </Pressable>
        </View>
      </View>
    </Modal>
  );
}

const styles = StyleSheet.create({
  backdrop: { flex: 1, backgroundColor: 'rgba(0,0,0,0.45)', alignItems: 'center', justifyContent: 'center', padding: 24 },
  box: { width: '100%', maxWidth: 380, borderRadius: 20, padding: 20, gap: 12 },
  title: { fontFamily: fonts.bold, fontSize: 15, textAlign: 'right', writingDirection: 'rtl' },
  text: { fontFamily: fonts.regular, fontSize: 14, lineHeight: 24, textAlign: 'right', writingDirection: 'rtl' },
  button: { alignSelf: 'flex-start', borderRadius: 12, paddingHorizontal: 18, paddingVertical: 8 },
});
