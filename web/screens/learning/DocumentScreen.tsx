import { Ionicons } from '@/components/icons';
import { StyleSheet, Text, View } from 'react-native';

import { spokenIn } from '@/components/a11y/readerOnly';
import { PdfViewer } from '@/components/PdfViewer';
import { Screen } from '@/components/Screen';
import { resolveMediaUrl } from '@/services/media';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

type Props = { uri?: string; previewUri?: string; title?: string };

export function documentAddress(uri?: string, previewUri?: string): string {
  return resolveMediaUrl(uri) || resolveMediaUrl(previewUri) || '';
}

export function DocumentScreen({ uri, previewUri, title }: Props) {
  const { colors } = useTheme();
  const address = documentAddress(uri, previewUri);
  const shownTitle = title || 'فایل PDF';

  if (!address) {
    return (
      <Screen>
        <View style={[styles.emptyBox, { backgroundColor: colors.surfaceSoft }]}>
          <Ionicons name="document-text-outline" size={34} color={colors.muted} />
          <Text style={[styles.emptyText, { color: colors.muted }]}>پیشنمایش PDF در دسترس نیست</Text>
        </View>
      </Screen>
    );
  }

  return (
    <Screen scrollable={false}>
      <View style={styles.column}>
        <View style={styles.header}>
          <View style={[styles.badge, { backgroundColor: colors.primarySoft }]} testID="document-badge">
            <Ionicons name="document-text-outline" size={22} color={colors.primaryDark} />
          </View>
          <View style={styles.headerText}>
            <Text numberOfLines={1} style={[styles.title, { color: colors.text }]} testID="document-title">
              {shownTitle}
            </Text>
            <Text {...spokenIn('en')} style={[styles.kind, { color: colors.muted }]}>
              PDF
            </Text>
          </View>
        </View>
        <View style={[styles.frame, { borderColor: colors.border }]}>
          <PdfViewer uri={address} fill backgroundColor={colors.surfaceSoft} />
        </View>
      </View>
    </Screen>
  );
}

const styles = StyleSheet.create({
  column: { flex: 1, padding: 16, gap: 12 },
  // The badge stands at the start side (the right), beside the right-aligned title.
  header: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  badge: { width: 40, height: 40, borderRadius: 12, alignItems: 'center', justifyContent: 'center' },
  headerText: { flex: 1 },
  title: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  kind: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right' },
  frame: { flex: 1, borderRadius: 16, overflow: 'hidden', borderWidth: 1 },
  emptyBox: { margin: 24, padding: 32, borderRadius: 18, alignItems: 'center', gap: 12 },
  emptyText: { fontFamily: fonts.regular, fontSize: 14, textAlign: 'center' },
});
