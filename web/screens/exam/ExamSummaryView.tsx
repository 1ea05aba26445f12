import { OwnDirection } from '@/components/OwnDirection';
import { Ionicons } from '@/components/icons';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { Screen } from '@/components/Screen';
import { formatJalali } from '@/format';
import type { CourseExamSummary, ExamAttemptSummary } from '@/services/courseRecords';
import { activeAttemptId } from '@/services/examRecords';
import { textOr } from '@/services/replyShapes';
import { fonts, useTheme } from '@/theme';
import { IN_PROGRESS } from './examRules';
import type { ExamController } from './useExam';

const fa = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0).toLocaleString('fa-IR');
const percent = (value: unknown) => `${fa(Math.round(typeof value === 'number' ? value : 0))}٪`;

export function ExamSummaryView({ exam, summary }: { exam: ExamController; summary: CourseExamSummary }) {
  const { colors } = useTheme();
  const hasActive = activeAttemptId(summary) !== null;
  const bestScore = typeof summary.best_score === 'number' ? summary.best_score : null;
  const chips: [keyof typeof Ionicons.glyphMap, string][] = [
    ['help-circle-outline', `${fa(summary.question_count)} سؤال`],
    ['time-outline', `${fa(summary.time_limit_minutes)} دقیقه`],
    ['trophy-outline', `قبولی ${fa(summary.passing_score)}٪`],
    ['repeat-outline', `${fa(summary.remaining_attempts)} تلاش باقیمانده`],
  ];
  return (
    <Screen edges={['bottom']}>
      <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="exam-summary">
        <Ionicons name="clipboard-outline" size={34} color={colors.primaryDark} />
        <Text style={[styles.kicker, { color: colors.muted }]}>آزمون پایان دوره</Text>
        <Text style={[styles.title, { color: colors.text }]}>{textOr(summary.title)}</Text>
        {textOr(summary.instructions) ? (
          <Text style={[styles.body, { color: colors.text }]}>{textOr(summary.instructions)}</Text>
        ) : null}
        <View style={styles.chips}>
          {chips.map(([icon, label]) => (
            <View key={icon} style={[styles.chip, { backgroundColor: colors.surfaceSoft }]}>
              <Ionicons name={icon} size={15} color={colors.primaryDark} />
              <Text style={[styles.chipText, { color: colors.text }]}>{label}</Text>
            </View>
          ))}
        </View>
        {bestScore !== null ? (
          <Text style={[styles.body, { color: colors.primaryDark }]}>{`بهترین نمره: ${percent(bestScore)}`}</Text>
        ) : null}
        {textOr(summary.locked_reason) ? (
          <Text style={[styles.locked, { color: colors.danger, backgroundColor: colors.dangerSoft }]} testID="exam-locked">
            {textOr(summary.locked_reason)}
          </Text>
        ) : null}
        {summary.can_start === true ? (
          <PrimaryGradientButton
            accessibilityRole="button"
            aria-disabled={exam.starting}
            disabled={exam.starting}
            onPress={() => void exam.start()}
            testID="exam-start"
            style={[styles.button, { opacity: exam.starting ? 0.55 : 1 }]}
          >
            <Text style={[styles.buttonText, { color: colors.onPrimary }]}>
              {exam.starting ? 'در حال آمادهسازی...' : hasActive ? 'ادامه آزمون' : 'شروع آزمون'}
            </Text>
          </PrimaryGradientButton>
        ) : null}
      </View>
      {exam.error ? (
        <Text style={[styles.error, { color: '#D4475C' }]} testID="exam-error">
          <OwnDirection>{exam.error}</OwnDirection>
        </Text>
      ) : null}
      <Text style={[styles.heading, { color: colors.text }]}>تاریخچه آزمون</Text>
      {exam.history.length === 0 ? (
        <Text style={[styles.body, { color: colors.muted }]}>هنوز تلاشی برای این آزمون ثبت نشده است.</Text>
      ) : (
        exam.history.map((entry) => <HistoryRow key={entry.id} entry={entry} onOpen={exam.openHistoryEntry} />)
      )}
    </Screen>
  );
}

function HistoryRow({ entry, onOpen }: { entry: ExamAttemptSummary; onOpen: (id: number) => void }) {
  const { colors } = useTheme();
  const passed = entry.passed === true;
  const icon = passed ? 'checkmark' : entry.status === IN_PROGRESS ? 'time-outline' : 'close';
  return (
    <Pressable
      accessibilityRole="button"
      testID={`exam-history-${entry.id}`}
      onPress={() => onOpen(entry.id)}
      style={[styles.row, { backgroundColor: colors.surface, borderColor: colors.border }]}
    >
      <View style={[styles.rowIcon, { backgroundColor: passed ? colors.primarySoft : colors.surfaceSoft }]}>
        <Ionicons name={icon} size={18} color={passed ? colors.primaryDark : colors.muted} />
      </View>
      <View style={styles.rowText}>
        <Text style={[styles.rowTitle, { color: colors.text }]}>{`تلاش ${fa(entry.attempt_number)}`}</Text>
        <Text style={[styles.rowDate, { color: colors.muted }]}>{formatJalali(entry.started_at)}</Text>
      </View>
      <Text style={[styles.rowScore, { color: passed ? colors.primaryDark : colors.text }]}>{percent(entry.score_percent)}</Text>
      <Ionicons name="chevron-back" size={18} color={colors.muted} />
    </Pressable>
  );
}

const styles = StyleSheet.create({
  card: { borderRadius: 20, borderWidth: 1, padding: 18, gap: 10, alignItems: 'flex-end' },
  kicker: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  title: { fontFamily: fonts.bold, fontSize: 18, textAlign: 'right', writingDirection: 'rtl' },
  body: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl', alignSelf: 'stretch' },
  chips: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 8 },
  chip: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4, borderRadius: 999, paddingHorizontal: 10, paddingVertical: 5 },
  chipText: { fontFamily: fonts.regular, fontSize: 12, writingDirection: 'rtl' },
  locked: { fontFamily: fonts.regular, fontSize: 13, borderRadius: 12, padding: 10, alignSelf: 'stretch', textAlign: 'right', writingDirection: 'rtl' },
  button: { alignSelf: 'stretch', minHeight: 48, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  buttonText: { fontFamily: fonts.bold, fontSize: 15 },
  error: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  heading: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  row: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10, borderWidth: 1, borderRadius: 14, padding: 10 },
  rowIcon: { width: 36, height: 36, borderRadius: 12, alignItems: 'center', justifyContent: 'center' },
  rowText: { flex: 1, gap: 2 },
  rowTitle: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  rowDate: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right' },
  rowScore: { fontFamily: fonts.bold, fontSize: 14 },
});
