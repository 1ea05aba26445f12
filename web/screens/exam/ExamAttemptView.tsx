import { OwnDirection } from '@/components/OwnDirection';
import { Ionicons } from '@/components/icons';
import { useRouter } from 'expo-router';
import { useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { choiceProps } from '@/components/a11y/choiceState';
import { spaceActivates, useChoiceGroup } from '@/components/a11y/useChoiceGroup';
import { ConfirmDialog } from '@/components/Dialogs';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { Screen } from '@/components/Screen';
import { toPersianDigits } from '@/format';
import type { ExamAttempt, ExamQuestion } from '@/services/examRecords';
import { fonts, useTheme } from '@/theme';
import {
  IN_PROGRESS,
  URGENT_BELOW_SECONDS,
  answeredCount,
  formatCountdown,
  optionLook,
  questionTypeLabel,
  type Answers,
} from './examRules';
import type { ExamController } from './useExam';

const DANGER = '#D4475C';
const fa = (value: number) => toPersianDigits(value);

export function ExamAttemptView({ exam, attempt }: { exam: ExamController; attempt: ExamAttempt }) {
  const { colors } = useTheme();
  const router = useRouter();
  const [confirming, setConfirming] = useState(false);
  const running = attempt.status === IN_PROGRESS;
  const urgent = exam.remaining < URGENT_BELOW_SECONDS;

  const back = () => {
    if (!running) {
      exam.backToSummary();
      return;
    }
    // The attempt runs on at the server; opening the exam again resumes it.
    if (router.canGoBack()) router.back();
    else router.replace('/(tabs)/my-courses');
  };

  return (
    <Screen edges={['bottom']}>
      <View style={styles.topBar}>
        <Pressable accessibilityRole="button" accessibilityLabel="بازگشت" onPress={back} testID="exam-back" style={styles.back}>
          <Ionicons name="arrow-forward" size={22} color={colors.text} />
        </Pressable>
        <View style={styles.topText}>
          <Text style={[styles.kicker, { color: colors.muted }]}>{`تلاش ${fa(attempt.attempt_number)}`}</Text>
          <Text style={[styles.title, { color: colors.text }]}>{attempt.title}</Text>
        </View>
        {running ? (
          <View
            testID="exam-timer"
            style={[styles.timer, { backgroundColor: urgent ? 'rgba(212,71,92,.10)' : colors.primarySoft }]}
          >
            <Ionicons name="time-outline" size={16} color={urgent ? DANGER : colors.primaryDark} />
            <Text testID="exam-timer-text" style={[styles.timerText, { color: urgent ? DANGER : colors.primaryDark }]}>
              {formatCountdown(exam.remaining)}
            </Text>
          </View>
        ) : null}
      </View>

      {running ? (
        <Text style={[styles.note, { color: colors.muted }]}>
          برای سؤالهای چندانتخابی ممکن است بیش از یک پاسخ صحیح وجود داشته باشد.
        </Text>
      ) : (
        <ResultCard attempt={attempt} />
      )}

      {exam.error ? (
        <Text style={[styles.error, { color: DANGER }]} testID="exam-error">
          <OwnDirection>{exam.error}</OwnDirection>
        </Text>
      ) : null}

      {attempt.questions.map((question, index) => (
        <QuestionCard
          key={question.id}
          question={question}
          position={index + 1}
          answers={exam.answers}
          finished={!running}
          onChoose={exam.choose}
        />
      ))}

      {running ? (
        <PrimaryGradientButton
          accessibilityRole="button"
          aria-disabled={exam.submitting}
          disabled={exam.submitting}
          testID="exam-submit"
          onPress={() => setConfirming(true)}
          style={[styles.button, { opacity: exam.submitting ? 0.55 : 1 }]}
        >
          <Text style={[styles.buttonText, { color: colors.onPrimary }]}>
            {exam.submitting ? 'در حال ثبت...' : 'ثبت نهایی پاسخها'}
          </Text>
        </PrimaryGradientButton>
      ) : (
        <Pressable
          accessibilityRole="button"
          testID="exam-to-summary"
          onPress={exam.backToSummary}
          style={[styles.button, styles.outline, { borderColor: colors.primary }]}
        >
          <Text style={[styles.buttonText, { color: colors.primaryDark }]}>بازگشت به سوابق آزمون</Text>
        </Pressable>
      )}

      <ConfirmDialog
        visible={confirming}
        title="ثبت نهایی آزمون"
        message={`${fa(answeredCount(attempt, exam.answers))} از ${fa(attempt.questions.length)} سؤال پاسخ داده شده است. پس از ثبت امکان ویرایش ندارید.`}
        cancelLabel="ادامه آزمون"
        confirmLabel="ثبت نهایی"
        onCancel={() => setConfirming(false)}
        onConfirm={() => {
          setConfirming(false);
          void exam.submit();
        }}
      />
    </Screen>
  );
}

function ResultCard({ attempt }: { attempt: ExamAttempt }) {
  const { colors } = useTheme();
  const title =
    attempt.status === 'expired'
      ? 'زمان آزمون به پایان رسید'
      : attempt.passed
        ? 'آزمون را با موفقیت گذراندید'
        : 'حدنصاب قبولی کسب نشد';
  return (
    <View
      testID="exam-result"
      style={[
        styles.result,
        attempt.passed
          ? { borderColor: colors.primary, backgroundColor: colors.primarySoft }
          : { borderColor: 'rgba(212,71,92,.25)', backgroundColor: 'rgba(212,71,92,.06)' },
      ]}
    >
      <Ionicons
        name={attempt.passed ? 'checkmark-circle' : 'close-circle'}
        size={52}
        color={attempt.passed ? colors.primaryDark : DANGER}
      />
      <Text style={[styles.resultTitle, { color: colors.text }]}>{title}</Text>
      <Text style={[styles.score, { color: colors.text }]} testID="exam-score">{`${fa(Math.round(attempt.score_percent))}٪`}</Text>
      <Text style={[styles.note, { color: colors.muted }]}>{`حداقل نمره قبولی: ${fa(attempt.passing_score)}٪`}</Text>
    </View>
  );
}

interface QuestionProps {
  question: ExamQuestion;
  position: number;
  answers: Answers;
  finished: boolean;
  onChoose: (questionId: number, type: string, optionId: number) => void;
}

function QuestionCard({ question, position, answers, finished, onChoose }: QuestionProps) {
  const { colors } = useTheme();
  const multiple = question.type === 'multiple';
  const choose = (optionId: number) => onChoose(question.id, question.type, optionId);
  // A single-answer question is a radio group; a "multiple" one is a set of check boxes.
  const chosenId = question.options.find((option) => optionLook(question, option.id, answers, finished).chosen)?.id;
  const radios = useChoiceGroup({
    kind: 'radio',
    keys: question.options.map((option) => option.id),
    selected: chosenId,
    onChoose: choose,
    disabled: finished,
  });
  const optionProps = (optionId: number, chosen: boolean) =>
    multiple
      ? {
          ...choiceProps('checkbox', chosen, { disabled: finished }),
          ...spaceActivates(() => choose(optionId), finished),
          disabled: finished,
          onPress: () => choose(optionId),
        }
      : radios.itemProps(optionId);
  // Each question's options are one group, named by its number and its text as shown.
  const numberId = `exam-question-${question.id}-number`;
  const textId = `exam-question-${question.id}-text`;
  const group = multiple ? { role: 'group' as const } : radios.groupProps;
  return (
    <View style={[styles.question, { backgroundColor: colors.surface, borderColor: colors.border }]} testID={`exam-question-${question.id}`}>
      <View style={styles.questionHead}>
        <Text nativeID={numberId} style={[styles.questionNumber, { color: colors.primaryDark }]}>{`سؤال ${fa(position)}`}</Text>
        <Text style={[styles.typeLabel, { color: colors.muted }]}>{questionTypeLabel(question.type)}</Text>
      </View>
      <Text nativeID={textId} style={[styles.questionText, { color: colors.text }]}>
        {question.text}
      </Text>
      <View style={styles.options} {...group} aria-labelledby={`${numberId} ${textId}`}>
        {question.options.map((option) => {
          const { chosen, correct, look } = optionLook(question, option.id, answers, finished);
          const icon = multiple ? (chosen ? 'checkbox' : 'square-outline') : chosen ? 'radio-button-on' : 'radio-button-off';
          const frame =
            look === 'wrong'
              ? { borderColor: DANGER, backgroundColor: 'rgba(212,71,92,.08)' }
              : look === 'marked'
                ? { borderColor: colors.primaryDark, backgroundColor: colors.primarySoft }
                : { borderColor: colors.border, backgroundColor: 'transparent' };
          return (
            <Pressable
              key={option.id}
              {...optionProps(option.id, chosen)}
              testID={`exam-option-${option.id}`}
              // Exposed on the web as data-look, so the marks can be checked from outside.
              {...({ dataSet: { look } } as object)}
              style={[styles.option, frame]}
            >
              <Ionicons name={icon} size={20} color={chosen || correct ? colors.primaryDark : colors.muted} />
              <Text style={[styles.optionText, { color: colors.text }]}>{option.text}</Text>
            </Pressable>
          );
        })}
      </View>
      {finished && question.explanation ? (
        <Text style={[styles.note, { color: colors.muted }]}>{question.explanation}</Text>
      ) : null}
    </View>
  );
}

const styles = StyleSheet.create({
  topBar: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  back: { width: 40, height: 40, alignItems: 'center', justifyContent: 'center' },
  topText: { flex: 1, gap: 2 },
  kicker: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  title: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'right', writingDirection: 'rtl' },
  timer: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4, borderRadius: 999, paddingHorizontal: 12, paddingVertical: 6 },
  timerText: { fontFamily: fonts.bold, fontSize: 15 },
  note: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  error: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  result: { borderWidth: 1, borderRadius: 20, padding: 18, alignItems: 'center', gap: 6 },
  resultTitle: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'center', writingDirection: 'rtl' },
  score: { fontFamily: fonts.bold, fontSize: 28 },
  question: { borderWidth: 1, borderRadius: 18, padding: 14, gap: 10 },
  // The options keep the card's spacing inside their group.
  options: { gap: 10 },
  questionHead: { flexDirection: 'row-reverse', justifyContent: 'space-between' },
  questionNumber: { fontFamily: fonts.bold, fontSize: 13 },
  typeLabel: { fontFamily: fonts.regular, fontSize: 12 },
  questionText: { fontFamily: fonts.bold, fontSize: 15, lineHeight: 26, textAlign: 'right', writingDirection: 'rtl' },
  option: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10, borderWidth: 1, borderRadius: 12, padding: 10 },
  optionText: { flex: 1, fontFamily: fonts.regular, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  button: { minHeight: 50, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  outline: { borderWidth: 1 },
  buttonText: { fontFamily: fonts.bold, fontSize: 15 },
});
