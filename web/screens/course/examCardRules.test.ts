import { examButtonLabel, examChipLabel } from './examCardRules';

describe('exam card precedence', () => {
  it.each([
    [{ passed: true, active_attempt_id: 5, can_start: true }, 'قبولشده', 'ادامه آزمون'],
    [{ passed: true, active_attempt_id: null, can_start: false }, 'قبولشده', 'مشاهده نتیجه'],
    [{ passed: false, active_attempt_id: 7, can_start: false }, 'در حال برگزاری', 'ادامه آزمون'],
    [{ passed: false, active_attempt_id: 0, can_start: false }, 'در حال برگزاری', 'ادامه آزمون'],
    [{ passed: false, active_attempt_id: null, can_start: true }, 'آماده شروع', 'ورود به آزمون'],
    [{ passed: false, active_attempt_id: null, can_start: false }, 'قفلشده', 'ورود به آزمون'],
  ])('%j shows chip %s and button %s', (exam, chip, button) => {
    expect(examChipLabel(exam)).toBe(chip);
    expect(examButtonLabel(exam)).toBe(button);
  });
});
