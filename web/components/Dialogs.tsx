import { useId } from 'react';
import { Modal, Pressable, StyleSheet, Text, View } from 'react-native';

import { fonts, useTheme } from '@/theme';
import { OwnDirection } from './OwnDirection';

export type DialogTone = 'plain' | 'primary' | 'danger';

export interface DialogAction {
  label: string;
  tone: DialogTone;
  onPress: () => void;
}

interface ModalDialogProps {
  visible: boolean;
  title: string;
  message: string;
  actions: DialogAction[];
  onRequestClose: () => void;
  testID?: string;
}

// A modal box over the screen: a title, a message and its buttons. One button stands
// on its own; several share a row.
export function ModalDialog({ visible, title, message, actions, onRequestClose, testID }: ModalDialogProps) {
  const { colors } = useTheme();
  const toneStyle = (tone: DialogTone) => {
    if (tone === 'danger') {
      return { box: { borderColor: colors.danger, backgroundColor: colors.dangerSoft }, text: colors.danger };
    }
    if (tone === 'primary') {
      const box = { borderColor: colors.primarySoft, backgroundColor: colors.primarySoft };
      return { box, text: colors.primaryDark };
    }
    return { box: { borderColor: colors.border }, text: colors.text };
  };
  const row = actions.length > 1;
  const titleId = useId();
  const messageId = useId();
  return (
    <Modal
      transparent
      visible={visible}
      animationType="fade"
      onRequestClose={onRequestClose}
      // The dialog is named by its title and described by its message (React Native's Modal
      // type lacks the attributes; React Native for Web puts them on the dialog).
      {...({ 'aria-labelledby': titleId, 'aria-describedby': messageId } as object)}
    >
      <View style={styles.backdrop}>
        <View
          accessibilityRole="alert"
          testID={testID}
          style={[styles.box, { backgroundColor: colors.surface, borderColor: colors.border }]}
        >
          <Text nativeID={titleId} style={[styles.title, { color: colors.text }]}>
            {title}
          </Text>
          <Text nativeID={messageId} style={[styles.message, { color: colors.muted }]}>
            <OwnDirection>{message}</OwnDirection>
          </Text>
          <View style={row ? styles.buttons : undefined}>
            {actions.map((action) => {
              const tone = toneStyle(action.tone);
              return (
                <Pressable
                  key={action.label}
                  accessibilityRole="button"
                  onPress={action.onPress}
                  style={[styles.button, row ? styles.shared : styles.single, tone.box]}
                >
                  <Text style={[styles.buttonText, { color: tone.text }]}>{action.label}</Text>
                </Pressable>
              );
            })}
          </View>
        </View>
      </View>
    </Modal>
  );
}

interface ConfirmDialogProps {
  visible: boolean;
  title: string;
  message: string;
  cancelLabel: string;
  confirmLabel: string;
  onCancel: () => void;
  onConfirm: () => void;
}

// A confirmation: the cancel button only closes, the destructive one acts.
export function ConfirmDialog(props: ConfirmDialogProps) {
  const { visible, title, message, cancelLabel, confirmLabel, onCancel, onConfirm } = props;
  return (
    <ModalDialog
      visible={visible}
      title={title}
      message={message}
      testID="confirm-dialog"
      onRequestClose={onCancel}
      actions={[
        { label: cancelLabel, tone: 'plain', onPress: onCancel },
        { label: confirmLabel, tone: 'danger', onPress: onConfirm },
      ]}
    />
  );
}

export type DialogMessage = { title: string; text: string };

// A message with one button that closes it; no message, no dialog.
export function MessageDialog({ message, onClose }: { message: DialogMessage | null; onClose: () => void }) {
  return (
    <ModalDialog
      visible={message !== null}
      title={message?.title ?? ''}
      message={message?.text ?? ''}
      onRequestClose={onClose}
      testID="message-dialog"
      actions={[{ label: 'باشه', tone: 'primary', onPress: onClose }]}
    />
  );
}

const styles = StyleSheet.create({
  backdrop: {
    flex: 1,
    backgroundColor: 'rgba(0,0,0,0.45)',
    alignItems: 'center',
    justifyContent: 'center',
    padding: 24,
  },
  box: { width: '100%', maxWidth: 420, borderRadius: 18, borderWidth: 1, padding: 20, gap: 12 },
  title: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  message: { fontFamily: fonts.regular, fontSize: 14, lineHeight: 24, textAlign: 'right', writingDirection: 'rtl' },
  buttons: { flexDirection: 'row-reverse', gap: 10, marginTop: 4 },
  button: { minHeight: 44, borderRadius: 12, borderWidth: 1, alignItems: 'center', justifyContent: 'center' },
  shared: { flex: 1 },
  single: { alignSelf: 'flex-start', paddingHorizontal: 20 },
  buttonText: { fontFamily: fonts.bold, fontSize: 14 },
});
