import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import type { CourseExamSummary } from '@/services/courseRecords';
import { textOr } from '@/services/replyShapes';
import { fonts, useTheme } from '@/theme';
import { examButtonLabel, examChipLabel } from './examCardRules';

const fa = (value: unknown) => (Number(value) || 0).toLocaleString('fa-IR');

export function CourseExamCard({ exam, enrolled }: { exam: CourseExamSummary; enrolled: boolean }) {
  const { colors } = useTheme();
  const router = useRouter();
  const bestScore = typeof exam.best_score === 'number' && Number.isFinite(exam.best_score) ? exam.best_score : null;
  const lockedReason = typeof exam.locked_reason === 'string' ? exam.locked_reason : '';
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="course-exam-card">
      <View style={styles.header}>
        <View style={[styles.iconBox, { backgroundColor: colors.primarySoft }]}>
          <Ionicons name="clipboard-outline" size={22} color={colors.primaryDark} />
        </View>
        <View style={styles.headText}>
          <Text style={[styles.kicker, { color: colors.muted }]}>آزمون پایان دوره</Text>
          <Text style={[styles.title, { color: colors.text }]}>{textOr(exam.title)}</Text>
        </View>
        <Text
          testID="course-exam-chip"
          style={[
            styles.chip,
            { color: colors.primaryDark, backgroundColor: exam.passed === true ? colors.primarySoft : colors.surfaceSoft },
          ]}
        >
          {examChipLabel(exam)}
        </Text>
      </View>
      <View style={styles.facts}>
        <Text style={[styles.fact, { color: colors.text }]}>{`${fa(exam.question_count)} سؤال`}</Text>
        <Text style={[styles.fact, { color: colors.text }]}>{`${fa(exam.time_limit_minutes)} دقیقه`}</Text>
        <Text style={[styles.fact, { color: colors.text }]}>{`قبولی ${fa(exam.passing_score)}٪`}</Text>
      </View>
      {bestScore !== null ? (
        <Text style={[styles.line, { color: colors.primaryDark }]}>{`بهترین نمره شما: ${fa(Math.round(bestScore))}٪`}</Text>
      ) : null}
      {lockedReason ? <Text style={[styles.line, { color: colors.muted }]}>{lockedReason}</Text> : null}
      <Pressable
        accessibilityRole="button"
        aria-disabled={!enrolled}
        disabled={!enrolled}
        testID="course-exam-button"
        onPress={() => router.push(`/exam/${encodeURIComponent(String(exam.course_id))}`)}
        style={[styles.button, { backgroundColor: colors.primary, opacity: enrolled ? 1 : 0.45 }]}
      >
        <Text style={[styles.buttonText, { color: colors.onPrimary }]}>{examButtonLabel(exam)}</Text>
        <Ionicons name="arrow-back" size={18} color={colors.onPrimary} />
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
  title: { fontFamily: fonts.bold, fontSize: 15, textAlign: 'right', writingDirection: 'rtl' },
  chip: { fontFamily: fonts.bold, fontSize: 12, paddingHorizontal: 10, paddingVertical: 4, borderRadius: 999, overflow: 'hidden' },
  facts: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 12 },
  fact: { fontFamily: fonts.regular, fontSize: 13, writingDirection: 'rtl' },
  line: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  button: { minHeight: 46, borderRadius: 14, flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 8 },
  buttonText: { fontFamily: fonts.bold, fontSize: 15 },
});
