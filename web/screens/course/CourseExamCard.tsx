import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import type { CourseExamSummary } from '@/services/courseRecords';
import { textOr } from '@/services/replyShapes';
import { fonts, useTheme } from '@/theme';
import { CourseMilestoneCard, milestoneButtonStyles } from './CourseMilestoneCard';
import { examButtonLabel, examChipLabel } from './examCardRules';

const fa = (value: unknown) => (Number(value) || 0).toLocaleString('fa-IR');

export function CourseExamCard({ exam, enrolled }: { exam: CourseExamSummary; enrolled: boolean }) {
  const { colors } = useTheme();
  const router = useRouter();
  const bestScore = typeof exam.best_score === 'number' && Number.isFinite(exam.best_score) ? exam.best_score : null;
  const lockedReason = typeof exam.locked_reason === 'string' ? exam.locked_reason : '';
  return (
    <CourseMilestoneCard
      testID="course-exam-card"
      icon="clipboard-outline"
      kicker="آزمون پایان دوره"
      title={textOr(exam.title)}
      titleStyle={styles.rtl}
      chip={{
        testID: 'course-exam-chip',
        label: examChipLabel(exam),
        color: colors.primaryDark,
        backgroundColor: exam.passed === true ? colors.primarySoft : colors.surfaceSoft,
      }}
    >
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
        style={[milestoneButtonStyles.button, { backgroundColor: colors.primary, opacity: enrolled ? 1 : 0.45 }]}
      >
        <Text style={[milestoneButtonStyles.label, styles.buttonText, { color: colors.onPrimary }]}>{examButtonLabel(exam)}</Text>
        <Ionicons name="arrow-back" size={18} color={colors.onPrimary} />
      </Pressable>
    </CourseMilestoneCard>
  );
}

const styles = StyleSheet.create({
  rtl: { writingDirection: 'rtl' },
  facts: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 12 },
  fact: { fontFamily: fonts.regular, fontSize: 13, writingDirection: 'rtl' },
  line: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  buttonText: { fontSize: 15 },
});
