import { act, renderHook } from '@testing-library/react';
import { AxiosError, AxiosHeaders } from 'axios';

import { getCourseExam, getExamAttempt, startCourseExam, submitExamAttempt } from '@/services/courses';
import { useExam } from './useExam';

jest.mock('@/services/courses', () => ({
  getCourseExam: jest.fn(),
  getExamAttempt: jest.fn(),
  startCourseExam: jest.fn(),
  submitExamAttempt: jest.fn(),
}));

const NOW = Date.parse('2026-01-01T10:00:00Z');
const running = {
  id: 7,
  status: 'in_progress',
  attempt_number: 1,
  title: 'آزمون',
  expires_at: new Date(NOW + 3_000).toISOString(),
  questions: [{ id: 1, type: 'single', text: 'q', options: [{ id: 11, text: 'a' }], selected_option_ids: [11] }],
};
const summary = { exam: { course_id: 4, title: 'آزمون', active_attempt_id: 7, can_start: true }, history: [] };

const failure = (status: number) =>
  new AxiosError('failed', 'ERR', undefined, undefined, {
    status,
    statusText: '',
    headers: {},
    config: { headers: new AxiosHeaders() },
    data: {},
  });

async function flush() {
  await act(async () => {
    for (let i = 0; i < 5; i += 1) await Promise.resolve();
  });
}

beforeEach(() => {
  jest.useFakeTimers({ now: NOW });
  jest.mocked(getCourseExam).mockResolvedValue(summary as never);
  jest.mocked(getExamAttempt).mockResolvedValue(running as never);
  jest.mocked(startCourseExam).mockReset();
});
afterEach(() => {
  jest.useRealTimers();
  jest.resetAllMocks();
});

it('resumes the running attempt with the answers the server holds', async () => {
  const { result } = renderHook(() => useExam(4));
  await flush();
  expect(result.current.attempt?.id).toBe(7);
  expect(result.current.answers).toEqual({ 1: [11] });
});

it('submits at once an attempt whose time ran out before it was shown, with the stored answers', async () => {
  const late = { ...running, expires_at: new Date(NOW - 60_000).toISOString() };
  jest.mocked(getExamAttempt).mockResolvedValue(late as never);
  jest.mocked(submitExamAttempt).mockResolvedValue({ ...late, status: 'submitted', score_percent: 100, passed: true } as never);
  const { result } = renderHook(() => useExam(4));
  await flush();
  expect(submitExamAttempt).toHaveBeenCalledWith(7, [{ question_id: 1, selected_option_ids: [11] }]);
  expect(result.current.attempt?.status).toBe('submitted');
});

it('after failed automatic submits waits at least a second and then longer before each next try', async () => {
  jest.mocked(submitExamAttempt).mockRejectedValue(failure(503));
  renderHook(() => useExam(4));
  await flush();
  const submitTimes: number[] = [];
  jest.mocked(submitExamAttempt).mockImplementation(async () => {
    submitTimes.push(Date.now() - NOW);
    throw failure(503);
  });
  for (let second = 0; second < 12; second += 1) {
    await act(async () => {
      jest.advanceTimersByTime(1000);
    });
    await flush();
  }
  const gaps = submitTimes.slice(1).map((t, i) => t - submitTimes[i]);
  expect(submitTimes.length).toBeGreaterThanOrEqual(3);
  expect(submitTimes.length).toBeLessThanOrEqual(5);
  expect(gaps.every((gap) => gap >= 1000)).toBe(true);
  expect(gaps[gaps.length - 1]).toBeGreaterThan(gaps[0]);
});

it('stops after a client error and shows the attempt as the server holds it', async () => {
  const expired = { ...running, status: 'expired', score_percent: 0 };
  jest.mocked(submitExamAttempt).mockRejectedValue(failure(400));
  jest.mocked(getExamAttempt).mockResolvedValueOnce(running as never).mockResolvedValue(expired as never);
  const { result } = renderHook(() => useExam(4));
  await flush();
  for (let second = 0; second < 10; second += 1) {
    await act(async () => {
      jest.advanceTimersByTime(1000);
    });
    await flush();
  }
  expect(submitExamAttempt).toHaveBeenCalledTimes(1);
  expect(result.current.attempt?.status).toBe('expired');
});
