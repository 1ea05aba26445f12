import { Ionicons } from '@/components/icons';
import { Pressable, StyleSheet, Text } from 'react-native';

import type { CertificateSummary } from '@/services/courseRecords';
import { textOr } from '@/services/replyShapes';
import { openHttpUrl } from '@/shell/httpLinks';
import { useTheme } from '@/theme';
import { CourseMilestoneCard, milestoneButtonStyles } from './CourseMilestoneCard';

export function CourseCertificateCard({ certificate }: { certificate: CertificateSummary }) {
  const { colors } = useTheme();
  const valid = certificate.is_valid === true;
  return (
    <CourseMilestoneCard
      testID="course-certificate-card"
      icon="ribbon-outline"
      kicker="گواهی پایان دوره"
      title={textOr(certificate.certificate_number)}
      chip={{
        testID: 'course-certificate-chip',
        label: valid ? 'معتبر' : 'باطلشده',
        ...(valid
          ? { color: colors.primaryDark, backgroundColor: colors.primarySoft }
          : { color: colors.danger, backgroundColor: colors.dangerSoft }),
      }}
    >
      <Pressable
        accessibilityRole="button"
        testID="course-certificate-download"
        onPress={() => openHttpUrl(certificate.download_url)}
        style={[milestoneButtonStyles.button, { backgroundColor: colors.primary }]}
      >
        <Ionicons name="document-outline" size={18} color={colors.onPrimary} />
        <Text style={[milestoneButtonStyles.label, styles.buttonText, { color: colors.onPrimary }]}>دانلود فایل PDF</Text>
      </Pressable>
      <Pressable
        accessibilityRole="button"
        testID="course-certificate-verify"
        onPress={() => openHttpUrl(certificate.verification_url)}
        style={[milestoneButtonStyles.button, styles.second, { backgroundColor: colors.text }]}
      >
        <Ionicons name="qr-code-outline" size={18} color={colors.background} />
        <Text style={[milestoneButtonStyles.label, styles.buttonText, { color: colors.background }]}>بررسی اصالت</Text>
      </Pressable>
    </CourseMilestoneCard>
  );
}

const styles = StyleSheet.create({
  second: { marginTop: -4 },
  buttonText: { fontSize: 14 },
});
