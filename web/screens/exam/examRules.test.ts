import { readExamAttempt, type ExamQuestion } from '@/services/examRecords';
import {
  answeredCount,
  formatCountdown,
  isClientError,
  optionLook,
  remainingSeconds,
  submitRetryDelay,
  toggleOption,
} from './examRules';

describe('toggleOption', () => {
  it.each<[string, number[] | undefined, number, number[]]>([
    ['multiple', undefined, 1, [1]],
    ['multiple', [1], 2, [1, 2]],
    ['multiple', [1, 2], 1, [2]],
    ['multiple', [2], 2, []],
    ['true_false', undefined, 3, [3]],
    ['true_false', [3], 4, [4]],
    ['true_false', [4], 4, [4]],
    ['single', [5], 6, [6]],
    ['', [6], 6, [6]],
  ])('%s: %j pressing %d gives %j', (type, current, option, expected) => {
    expect(toggleOption(type, current, option)).toEqual(expected);
  });
});

describe('optionLook', () => {
  const question = (fields: Partial<ExamQuestion>): ExamQuestion => ({
    id: 1,
    type: 'single',
    text: 'q',
    options: [],
    explanation: '',
    ...fields,
  });
  it.each<[string, Partial<ExamQuestion>, Record<number, number[]>, boolean, number, string]>([
    ['chosen while running', {}, { 1: [2] }, false, 2, 'marked'],
    ['correct is not shown while running', { correct_option_ids: [3] }, { 1: [] }, false, 3, 'plain'],
    ['stored selection when the answers lack the question', { selected_option_ids: [4] }, {}, false, 4, 'marked'],
    ['the answer wins over the stored selection', { selected_option_ids: [4] }, { 1: [] }, false, 4, 'plain'],
    ['finished: correct option marked though not chosen', { correct_option_ids: [3], is_correct: false }, { 1: [] }, true, 3, 'marked'],
    ['finished: chosen wrong option on a wrong question', { correct_option_ids: [3], is_correct: false }, { 1: [2] }, true, 2, 'wrong'],
    ['finished: chosen wrong option, question not marked wrong', { correct_option_ids: [3] }, { 1: [2] }, true, 2, 'marked'],
  ])('%s', (_, fields, answers, finished, option, look) => {
    expect(optionLook(question(fields), option, answers, finished).look).toBe(look);
  });
});

describe('countdown', () => {
  const now = Date.parse('2026-01-01T10:00:00Z');
  it.each([
    ['2026-01-01T10:01:00Z', 60, '۱:۰۰'],
    ['2026-01-01T10:00:59Z', 59, '۰:۵۹'],
    ['2026-01-01T10:00:00.001Z', 1, '۰:۰۱'],
    ['2026-01-01T09:00:00Z', 0, '۰:۰۰'],
    ['2026-01-01T12:05:07Z', 7507, '۱۲۵:۰۷'],
    ['not a date', 0, '۰:۰۰'],
  ])('expiry %s leaves %d seconds, shown %s', (expiry, seconds, text) => {
    expect(remainingSeconds(expiry, now)).toBe(seconds);
    expect(formatCountdown(seconds)).toBe(text);
  });
});

it('counts only questions with at least one chosen option', () => {
  const attempt = readExamAttempt({ id: 1, questions: [{ id: 1 }, { id: 2 }, { id: 3 }, null, { id: 'x' }] })!;
  expect(attempt.questions.map((q) => q.id)).toEqual([1, 2, 3]);
  expect(answeredCount(attempt, { 1: [5], 2: [], 9: [1] })).toBe(1);
});

it('backs off automatic submits and stops on client errors', () => {
  expect([1, 2, 3, 4, 10].map(submitRetryDelay)).toEqual([1000, 2000, 4000, 8000, 30000]);
  expect(isClientError({ response: { status: 400 } })).toBe(true);
  expect(isClientError({ response: { status: 503 } })).toBe(false);
  expect(isClientError(new Error('offline'))).toBe(false);
});
