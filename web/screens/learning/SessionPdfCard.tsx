import { Ionicons } from '@/components/icons';
import type { Ref } from 'react';
import { ActivityIndicator, Pressable, StyleSheet, Text, View } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';

import { PdfViewer } from '@/components/PdfViewer';
import { useEscapeKey } from '@/components/a11y/useEscapeKey';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

type Props = {
  source: string | null;
  waiting: boolean;
  onFullScreen: () => void;
  /** The full-screen button, which takes the focus back when full screen ends. */
  fullScreenButtonRef?: Ref<View>;
};

export function SessionPdfCard({ source, waiting, onFullScreen, fullScreenButtonRef }: Props) {
  const { colors } = useTheme();
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="pdf-card">
      <View style={styles.head}>
        <View style={styles.headTitle}>
          <Ionicons name="document-text-outline" size={20} color={colors.primaryDark} />
          <Text style={[styles.title, { color: colors.text }]}>مطالعه فایل</Text>
        </View>
        {!waiting && source ? (
          <Pressable
            ref={fullScreenButtonRef}
            accessibilityRole="button"
            accessibilityLabel="نمایش PDF تمام صفحه"
            onPress={onFullScreen}
            style={[styles.fullButton, { borderColor: colors.border }]}
          >
            <Ionicons name="expand-outline" size={16} color={colors.text} />
            <Text style={[styles.buttonText, { color: colors.text }]}>تمام صفحه</Text>
          </Pressable>
        ) : null}
      </View>
      <View style={[styles.frame, { backgroundColor: colors.surfaceSoft }]}>
        {waiting ? (
          <View style={styles.centre}>
            <ActivityIndicator color={colors.primary} />
          </View>
        ) : source ? (
          <PdfViewer key={source} uri={source} fill backgroundColor={colors.surfaceSoft} />
        ) : (
          <View style={styles.centre}>
            <Text style={[styles.text, { color: colors.danger }]}>پیشنمایش PDF در دسترس نیست.</Text>
          </View>
        )}
      </View>
    </View>
  );
}

export function PdfFullScreen({ source, onExit }: { source: string; onExit: () => void }) {
  const { colors } = useTheme();
  const insets = useSafeAreaInsets();
  useEscapeKey(onExit);
  return (
    <View
      style={[styles.fullScreen, { backgroundColor: colors.surfaceSoft, paddingTop: insets.top, paddingBottom: insets.bottom }]}
      testID="pdf-full-screen"
    >
      <PdfViewer uri={source} fill backgroundColor={colors.surfaceSoft} />
      <Pressable
        accessibilityRole="button"
        accessibilityLabel="خروج از نمایش تمام صفحه PDF"
        onPress={onExit}
        style={[
          styles.exit,
          { top: Math.max(insets.top, 8) + 8, backgroundColor: colors.surface, borderColor: colors.border },
        ]}
      >
        <Ionicons name="contract-outline" size={20} color={colors.text} />
      </Pressable>
    </View>
  );
}

const styles = StyleSheet.create({
  card: { flex: 1, minHeight: 320, borderWidth: 1, borderRadius: 18, padding: 12, gap: 10 },
  head: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between' },
  headTitle: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6 },
  title: { fontFamily: fonts.bold, fontSize: 14 },
  fullButton: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4, borderWidth: 1, borderRadius: 10, paddingHorizontal: 10, paddingVertical: 5 },
  buttonText: { fontFamily: fonts.regular, fontSize: 12 },
  frame: { flex: 1, borderRadius: 14, overflow: 'hidden' },
  centre: { flex: 1, alignItems: 'center', justifyContent: 'center', padding: 16 },
  text: { fontFamily: fonts.regular, textAlign: 'center', writingDirection: 'rtl' },
  fullScreen: { position: 'absolute', top: 0, left: 0, right: 0, bottom: 0 },
  exit: {
    position: 'absolute',
    right: 12,
    width: 42,
    height: 42,
    borderRadius: 21,
    borderWidth: 1,
    alignItems: 'center',
    justifyContent: 'center',
    boxShadow: '0px 2px 8px rgba(0,0,0,0.12)',
  },
});
