import { expect, test, type Page } from '@playwright/test';

import { addFault, getRequests, resetBackend } from '../support/backend';
import { PERSIAN } from '../support/courses';
import { signInLearner } from '../support/learning';

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

test.beforeEach(async ({ context }) => {
  await resetBackend();
  await signInLearner(context);
});

const SUBMIT = /^\/api\/exam-attempts\/\d+\/submit\/$/;
const submits = () => getRequests({ method: 'POST', path: SUBMIT });

async function startExam(page: Page) {
  await page.goto('/exam/4');
  await expect(page.getByTestId('exam-summary')).toContainText('آزمون پایانی پکیج دیاگ و ریمپ');
  await page.getByTestId('exam-start').click();
  await expect(page.getByTestId('exam-timer')).toBeVisible();
}

test('an exam is started, answered, resumed after leaving and submitted after the confirmation', async ({ page }) => {
  await page.goto('/exam/4');
  const summary = page.getByTestId('exam-summary');
  for (const text of ['۳ سؤال', '۱۰ دقیقه', 'قبولی ۶۰٪', '۳ تلاش باقیمانده', 'بهترین نمره: ۳۳٪']) {
    await expect(summary).toContainText(text);
  }
  await expect(page.getByTestId('exam-history-2')).toContainText('تلاش ۲');
  await expect(page.getByTestId('exam-history-1')).toContainText('۳۳٪');

  await page.getByTestId('exam-start').click();
  await expect(page.getByTestId('exam-timer-text')).toHaveText(/^(۱۰:۰۰|۹:۵[۰-۹])$/);
  // Several options on a multiple-choice question, exactly one elsewhere.
  await page.getByTestId('exam-option-11').click();
  await page.getByTestId('exam-option-13').click();
  await page.getByTestId('exam-option-22').click();
  await page.getByTestId('exam-option-21').click();
  await page.getByTestId('exam-option-21').click();
  await expect(page.getByTestId('exam-option-21')).toHaveAttribute('aria-checked', 'true');
  await expect(page.getByTestId('exam-option-22')).toHaveAttribute('aria-checked', 'false');

  // Leaving keeps the attempt running at the server; coming back resumes it.
  await page.goto('/course/4');
  await expect(page.getByTestId('course-exam-chip')).toHaveText('در حال برگزاری');
  await page.getByTestId('course-exam-button').click();
  await expect(page.getByTestId('exam-timer')).toBeVisible();
  await page.getByTestId('exam-option-11').click();
  await page.getByTestId('exam-option-12').click();
  await page.getByTestId('exam-option-21').click();

  await page.getByTestId('exam-submit').click();
  const dialog = page.getByTestId('confirm-dialog');
  await expect(dialog).toContainText('۲ از ۳ سؤال پاسخ داده شده است. پس از ثبت امکان ویرایش ندارید.');
  await dialog.getByRole('button', { name: 'ادامه آزمون' }).click();
  await expect(dialog).toHaveCount(0);
  expect(await submits()).toHaveLength(0);
  await page.getByTestId('exam-option-32').click();
  await page.getByTestId('exam-submit').click();
  await page.getByTestId('confirm-dialog').getByRole('button', { name: 'ثبت نهایی' }).click();

  await expect(page.getByTestId('exam-result')).toContainText('آزمون را با موفقیت گذراندید');
  await expect(page.getByTestId('exam-score')).toHaveText('۶۷٪');
  const [sent] = await submits();
  expect(sent.body).toEqual({
    answers: [
      { question_id: 1, selected_option_ids: [11, 12] },
      { question_id: 2, selected_option_ids: [21] },
      { question_id: 3, selected_option_ids: [32] },
    ],
  });
  // The finished attempt marks the correct option the user left out and the wrong pick.
  await expect(page.getByTestId('exam-question-1')).toContainText('انژکتور عملگر است.');
  await expect(page.getByTestId('exam-option-11')).toHaveAttribute('data-look', 'marked');
  await expect(page.getByTestId('exam-option-12')).toHaveAttribute('data-look', 'wrong');
  await expect(page.getByTestId('exam-option-13')).toHaveAttribute('data-look', 'marked');
  await expect(page.getByTestId('exam-option-13')).toHaveAttribute('aria-checked', 'false');
  await expect(page.getByTestId('exam-option-12')).toHaveAttribute('aria-disabled', 'true');
  await page.getByTestId('exam-to-summary').click();
  await expect(page.getByTestId('exam-history-10')).toContainText('تلاش ۳');
});

test('an attempt the server holds answers for resumes with them', async ({ page }) => {
  await page.goto('/exam/1');
  await expect(page.getByTestId('exam-timer')).toBeVisible();
  await expect(page.getByTestId('exam-option-1011')).toHaveAttribute('aria-checked', 'true');
  await expect(page.getByTestId('exam-option-1012')).toHaveAttribute('aria-checked', 'false');
});

test('the countdown turns red under a minute and submits by itself at expiry', async ({ page }) => {
  await page.clock.install();
  await startExam(page);
  await page.getByTestId('exam-option-21').click();
  await page.clock.fastForward('09:00');
  await expect(page.getByTestId('exam-timer-text')).toHaveText(/^(۱:۰۰|۰:۵۹)$/);
  await page.clock.fastForward('00:02');
  await expect(page.getByTestId('exam-timer-text')).toHaveText(/^۰:۵[۰-۹]$/);
  await expect(page.getByTestId('exam-timer-text')).toHaveCSS('color', 'rgb(212, 71, 92)');
  await page.clock.fastForward('01:00');
  await expect(page.getByTestId('exam-result')).toBeVisible();
  const sent = await submits();
  expect(sent).toHaveLength(1);
  expect((sent[0].body as { answers: { selected_option_ids: number[] }[] }).answers[1].selected_option_ids).toEqual([21]);
});

test('a submit answered 400 is not sent again and again', async ({ page }) => {
  await addFault({ method: 'POST', path: '/api/exam-attempts/*/submit/', status: 400, body: { detail: 'پاسخ‌ها پذیرفته نشد.' } });
  await page.clock.install();
  await startExam(page);
  await page.clock.fastForward('10:00');
  await expect(page.getByTestId('exam-error')).toHaveText('پاسخ‌ها پذیرفته نشد.');
  // Ten seconds of the page's time, a second at a time.
  for (let second = 0; second < 10; second += 1) {
    await page.clock.fastForward(1000);
    await page.waitForTimeout(100);
  }
  expect(await submits()).toHaveLength(1);
  // The attempt was read again to show what the server holds.
  expect((await getRequests({ method: 'GET', path: /^\/api\/exam-attempts\/\d+\/$/ })).length).toBeGreaterThanOrEqual(1);
});

test('a course id that is not a whole number is refused', async ({ page }) => {
  await page.goto('/exam/4.5');
  await expect(page.getByText('شناسه دوره نامعتبر است.')).toBeVisible();
  expect(await getRequests({ method: 'GET', path: /\/exam\/$/ })).toHaveLength(0);
});
