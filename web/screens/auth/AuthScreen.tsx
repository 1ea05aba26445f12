import type { ReactNode } from 'react';
import { KeyboardAvoidingView, Platform, ScrollView, StyleSheet, Text, View } from 'react-native';

import { useAudioBarRoom } from '@/providers/audioBarRoom';
import { legacyStyles } from '@/theme/legacyStyles';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

type Props = { title: string; subtitle: string; children: ReactNode };

// The shared frame of the sign-in, sign-up and code screens.
export function AuthScreen({ title, subtitle, children }: Props) {
  const { colors, isDark } = useTheme();
  const audioBarRoom = useAudioBarRoom();
  return (
    <View style={[styles.page, { backgroundColor: colors.background }]}>
      <View
        pointerEvents="none"
        style={[styles.circleTop, { backgroundColor: `${colors.primary}${isDark ? '14' : '1F'}` }]}
      />
      <View
        pointerEvents="none"
        style={[styles.circleBottom, { backgroundColor: `rgba(109, 93, 251, ${isDark ? 0.06 : 0.07})` }]}
      />
      <KeyboardAvoidingView style={styles.fill} behavior={Platform.OS === 'ios' ? 'padding' : undefined}>
        <ScrollView
          contentContainerStyle={[styles.scroll, audioBarRoom > 0 && { paddingBottom: styles.scroll.padding + audioBarRoom }]}
          keyboardShouldPersistTaps="handled"
        >
          <View style={styles.column}>
            <Text style={[styles.title, { color: colors.text }]} accessibilityRole="header">
              {title}
            </Text>
            <Text style={[styles.subtitle, { color: colors.muted }]}>{subtitle}</Text>
            <View style={[styles.card, legacyStyles.shadow, { backgroundColor: colors.surface }]}>{children}</View>
          </View>
        </ScrollView>
      </KeyboardAvoidingView>
    </View>
  );
}

const styles = StyleSheet.create({
  page: { flex: 1, overflow: 'hidden' },
  fill: { flex: 1 },
  circleTop: { position: 'absolute', width: 300, height: 300, borderRadius: 150, top: -150, left: -150 },
  circleBottom: { position: 'absolute', width: 240, height: 240, borderRadius: 120, bottom: -120, right: -120 },
  scroll: { flexGrow: 1, justifyContent: 'center', padding: 20 },
  column: { width: '100%', maxWidth: 480, alignSelf: 'center', gap: 8 },
  title: { fontFamily: fonts.bold, fontSize: 27, textAlign: 'center', writingDirection: 'rtl' },
  subtitle: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'center', writingDirection: 'rtl', marginBottom: 12 },
  card: { borderRadius: 10, padding: 20, gap: 16 },
});
