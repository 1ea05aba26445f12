import { useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { useCallback, useEffect, useRef, useState } from 'react';
import { ActivityIndicator, Pressable, StyleSheet, Text, View } from 'react-native';

import { AnimatedCard } from '@/components/AnimatedCard';
import { EmptyView } from '@/components/EmptyView';
import { ErrorView } from '@/components/ErrorView';
import { Screen } from '@/components/Screen';
import { formatJalali } from '@/format';
import { getMyCertificates, type CertificateSummary } from '@/services/courses';
import { textOr } from '@/services/replyShapes';
import { openHttpUrl } from '@/shell/httpLinks';
import { fonts, useTheme } from '@/theme';

const CERTIFICATES_FAILED_TEXT = 'دریافت گواهیها انجام نشد.';

export function CertificatesScreen() {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  const [list, setList] = useState<CertificateSummary[] | null>(null);
  const [failed, setFailed] = useState(false);
  const run = useRef(0);

  const load = useCallback(() => {
    const current = ++run.current;
    setList(null);
    setFailed(false);
    getMyCertificates().then(
      (reply) => {
        if (current !== run.current) return;
        setList(Array.isArray(reply) ? reply.filter((item) => item && typeof item === 'object') : []);
      },
      () => {
        if (current === run.current) setFailed(true);
      },
    );
  }, []);

  useEffect(() => {
    load();
    return () => {
      run.current += 1;
    };
  }, [load]);

  if (failed) return <ErrorView message={CERTIFICATES_FAILED_TEXT} onRetry={load} />;
  if (list === null) {
    return (
      <View style={[styles.loading, { backgroundColor: colors.background }]}>
        <ActivityIndicator color={colors.primary} {...spinnerName.spinner} />
        <Text {...spinnerName.text} style={[styles.body, { color: colors.text }]}>در حال بارگذاری گواهیها...</Text>
      </View>
    );
  }
  if (list.length === 0) {
    return (
      <Screen>
        <EmptyView message="هنوز گواهیای برای شما صادر نشده است." />
      </Screen>
    );
  }
  return (
    <Screen edges={['bottom']}>
      <Text style={[styles.title, { color: colors.text }]}>گواهیهای من</Text>
      <Text style={[styles.body, { color: colors.muted }]}>
        فایل PDF را دانلود کنید یا لینک عمومی بررسی اصالت را باز کنید.
      </Text>
      {list.map((certificate, index) => (
        <AnimatedCard key={`${certificate.id}-${index}`} delay={55 * index}>
          <CertificateCard certificate={certificate} />
        </AnimatedCard>
      ))}
    </Screen>
  );
}

function CertificateCard({ certificate }: { certificate: CertificateSummary }) {
  const { colors } = useTheme();
  const valid = certificate.is_valid === true;
  const reason = textOr(certificate.revocation_reason);
  return (
    <View
      style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}
      testID={`certificate-${certificate.id}`}
    >
      <View style={styles.head}>
        <View style={[styles.iconBox, { backgroundColor: colors.primarySoft }]}>
          <Ionicons name="ribbon-outline" size={22} color={colors.primaryDark} />
        </View>
        <View style={styles.headText}>
          <Text style={[styles.courseTitle, { color: colors.text }]}>{textOr(certificate.course_title)}</Text>
          <Text style={[styles.small, { color: colors.muted }]}>{textOr(certificate.certificate_number)}</Text>
          <Text style={[styles.small, { color: colors.muted }]}>{`صدور: ${formatJalali(certificate.issued_at)}`}</Text>
        </View>
        <Text style={[styles.status, { color: valid ? colors.primaryDark : colors.danger }]} testID={`certificate-${certificate.id}-status`}>
          {valid ? 'معتبر' : 'باطلشده'}
        </Text>
      </View>
      {reason ? (
        <Text style={[styles.reason, { color: colors.danger, backgroundColor: colors.dangerSoft }]} testID={`certificate-${certificate.id}-reason`}>
          {reason}
        </Text>
      ) : null}
      <View style={styles.buttons}>
        <Pressable
          accessibilityRole="button"
          onPress={() => openHttpUrl(certificate.download_url)}
          style={[styles.button, { backgroundColor: colors.primary, borderColor: colors.primary }]}
        >
          <Ionicons name="document-outline" size={16} color={colors.onPrimary} />
          <Text style={[styles.buttonText, { color: colors.onPrimary }]}>دانلود PDF</Text>
        </Pressable>
        <Pressable
          accessibilityRole="button"
          onPress={() => openHttpUrl(certificate.verification_url)}
          style={[styles.button, { borderColor: colors.primary }]}
        >
          <Ionicons name="qr-code-outline" size={16} color={colors.primaryDark} />
          <Text style={[styles.buttonText, { color: colors.primaryDark }]}>بررسی اصالت</Text>
        </Pressable>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  loading: { flex: 1, alignItems: 'center', justifyContent: 'center', gap: 8 },
  title: { fontFamily: fonts.bold, fontSize: 18, textAlign: 'right', writingDirection: 'rtl' },
  body: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  card: { borderWidth: 1, borderRadius: 18, padding: 14, gap: 10 },
  head: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  iconBox: { width: 44, height: 44, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  headText: { flex: 1, gap: 2 },
  courseTitle: { fontFamily: fonts.bold, fontSize: 15, textAlign: 'right', writingDirection: 'rtl' },
  small: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  status: { fontFamily: fonts.bold, fontSize: 13 },
  reason: { fontFamily: fonts.regular, fontSize: 12, lineHeight: 20, borderRadius: 10, padding: 8, textAlign: 'right', writingDirection: 'rtl' },
  buttons: { flexDirection: 'row-reverse', gap: 8 },
  button: { flex: 1, minHeight: 42, borderRadius: 12, borderWidth: 1, flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 6 },
  buttonText: { fontFamily: fonts.bold, fontSize: 13 },
});
