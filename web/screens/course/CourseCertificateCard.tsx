import { Ionicons } from '@/components/icons';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import type { CertificateSummary } from '@/services/courseRecords';
import { textOr } from '@/services/replyShapes';
import { openHttpUrl } from '@/shell/httpLinks';
import { fonts, useTheme } from '@/theme';

export function CourseCertificateCard({ certificate }: { certificate: CertificateSummary }) {
  const { colors } = useTheme();
  const valid = certificate.is_valid === true;
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="course-certificate-card">
      <View style={styles.header}>
        <View style={[styles.iconBox, { backgroundColor: colors.primarySoft }]}>
          <Ionicons name="ribbon-outline" size={22} color={colors.primaryDark} />
        </View>
        <View style={styles.headText}>
          <Text style={[styles.kicker, { color: colors.muted }]}>گواهی پایان دوره</Text>
          <Text style={[styles.number, { color: colors.text }]}>{textOr(certificate.certificate_number)}</Text>
        </View>
        <Text
          testID="course-certificate-chip"
          style={[
            styles.chip,
            valid
              ? { color: colors.primaryDark, backgroundColor: colors.primarySoft }
              : { color: colors.danger, backgroundColor: colors.dangerSoft },
          ]}
        >
          {valid ? 'معتبر' : 'باطلشده'}
        </Text>
      </View>
      <Pressable
        accessibilityRole="button"
        testID="course-certificate-download"
        onPress={() => openHttpUrl(certificate.download_url)}
        style={[styles.button, { backgroundColor: colors.primary }]}
      >
        <Ionicons name="document-outline" size={18} color={colors.onPrimary} />
        <Text style={[styles.buttonText, { color: colors.onPrimary }]}>دانلود فایل PDF</Text>
      </Pressable>
      <Pressable
        accessibilityRole="button"
        testID="course-certificate-verify"
        onPress={() => openHttpUrl(certificate.verification_url)}
        style={[styles.button, styles.second, { backgroundColor: colors.text }]}
      >
        <Ionicons name="qr-code-outline" size={18} color={colors.background} />
        <Text style={[styles.buttonText, { color: colors.background }]}>بررسی اصالت</Text>
      </Pressable>
    </View>
  );
}

const styles = StyleSheet.create({
  card: { borderRadius: 20, borderWidth: 1, padding: 16, gap: 12 },
  header: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  iconBox: { width: 44, height: 44, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  headText: { flex: 1, gap: 2 },
  kicker: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  number: { fontFamily: fonts.bold, fontSize: 15, textAlign: 'right' },
  chip: { fontFamily: fonts.bold, fontSize: 12, paddingHorizontal: 10, paddingVertical: 4, borderRadius: 999, overflow: 'hidden' },
  button: { minHeight: 46, borderRadius: 14, flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 8 },
  second: { marginTop: -4 },
  buttonText: { fontFamily: fonts.bold, fontSize: 14 },
});
