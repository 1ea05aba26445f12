import { expect, test } from '@playwright/test';

import { clearRequests, resetBackend } from '../support/backend';
import { PERSIAN } from '../support/courses';
import { requestsTo, signInLearner } from '../support/learning';

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

test.beforeEach(async () => {
  await resetBackend();
});

const isolated = (title: string) => `\u2067\u200F${title}\u2069`;

test('course files, syllabus tree, exam and certificate cards of an enrolled learner', async ({ page, context }) => {
  await signInLearner(context);
  await page.goto('/course/4');
  const files = page.getByTestId('course-attachments');
  await expect(files.getByTestId('attachment-41')).toContainText('PDF · دانلود');

  // A locked file cannot be pressed and asks the backend for nothing.
  const locked = files.getByTestId('attachment-47');
  await expect(locked).toContainText('دسترسی پس از خرید دوره');
  await expect(locked).toHaveAttribute('aria-disabled', 'true');
  await locked.click({ force: true });
  await page.waitForTimeout(300);
  expect(await requestsTo('GET', '/api/attachments/47/')).toHaveLength(0);

  // Downloads get the cleaned title with the type's extension.
  for (const [id, name] of [
    [41, 'a-b-c.pdf'],
    [42, 'notes.PDF'],
    [43, 'course-file.zip'],
  ] as const) {
    const download = page.waitForEvent('download');
    await files.getByTestId(`attachment-${id}`).click();
    expect((await download).suggestedFilename()).toBe(name);
    await expect(files.getByTestId(`attachment-${id}`)).not.toHaveAttribute('aria-disabled', 'true');
  }

  // The tree starts open for an enrolled learner, in order and with its counts.
  const tree = page.getByTestId('syllabus-tree');
  await expect(tree.getByTestId('syllabus-node-41-header')).toContainText('پک · ۲ مورد');
  await expect(tree.getByTestId('syllabus-node-43-header')).toContainText('پک');
  await expect(tree.getByTestId('syllabus-node-43-header')).not.toContainText('مورد');
  const chapterTwo = tree.getByTestId('syllabus-node-42');
  await expect(chapterTwo.getByTestId('syllabus-node-42-header')).toContainText('بخش · ۳ مورد');
  const sessionIds = await chapterTwo.locator('[data-testid^="session-row-"]').evaluateAll((rows) =>
    rows.map((row) => row.getAttribute('data-testid')),
  );
  expect(sessionIds).toEqual(['session-row-422', 'session-row-421', 'session-row-423']);
  await expect(chapterTwo.getByTestId('session-row-421')).toContainText(isolated('جلسه ۴: آشنایی با KESS'));
  await expect(chapterTwo.getByTestId('session-row-421')).toContainText('۳ فایل');
  const packOrder = await tree
    .getByTestId('syllabus-node-41')
    .locator('[data-testid^="syllabus-node-41"][data-testid$="-header"]')
    .evaluateAll((rows) => rows.map((row) => row.getAttribute('data-testid')));
  // `items` names 411 only: 410 follows, with its nested child open as well.
  expect(packOrder).toEqual([
    'syllabus-node-41-header',
    'syllabus-node-411-header',
    'syllabus-node-410-header',
    'syllabus-node-4100-header',
  ]);

  // A card closes only when pressed.
  await tree.getByTestId('syllabus-node-42-header').click();
  await expect(chapterTwo.getByTestId('session-row-421')).toHaveCount(0);

  const exam = page.getByTestId('course-exam-card');
  await expect(exam.getByTestId('course-exam-chip')).toHaveText('آماده شروع');
  await expect(exam).toContainText('۳ سؤال');
  await expect(exam).toContainText('۱۰ دقیقه');
  await expect(exam).toContainText('قبولی ۶۰٪');
  await expect(exam).toContainText('بهترین نمره شما: ۳۳٪');
  await exam.getByTestId('course-exam-button').click();
  await expect(page).toHaveURL(/\/exam\/4$/);
  await page.goBack();

  const certificate = page.getByTestId('course-certificate-card');
  await expect(certificate).toContainText('QV-2025-000123');
  await expect(certificate.getByTestId('course-certificate-chip')).toHaveText('معتبر');
  const popup = page.waitForEvent('popup');
  await certificate.getByTestId('course-certificate-download').click();
  expect((await popup).url()).toMatch(/\/media\/files\/handout\.pdf$/);
});

test('two quick presses on two sessions open only the first', async ({ page, context }) => {
  await signInLearner(context);
  await page.goto('/course/4');
  await expect(page.getByTestId('session-row-4111')).toBeVisible();
  // Both presses in one task, as a double click on two rows would land.
  await page.evaluate(() => {
    for (const id of ['session-row-4101', 'session-row-4111']) {
      (document.querySelector(`[data-testid="${id}"]`) as HTMLElement).click();
    }
  });
  await expect(page).toHaveURL(/\/session\/4101\?courseId=4$/);
  await page.waitForTimeout(500);
  await expect(page).toHaveURL(/\/session\/4101\?courseId=4$/);
});

test('a visitor sees locked files and a dimmed, inert exam button', async ({ page }) => {
  await page.goto('/course/4');
  await expect(page.getByTestId('attachment-45')).toContainText('دسترسی پس از خرید دوره');
  await expect(page.getByTestId('attachment-41')).not.toHaveAttribute('aria-disabled', 'true');
  const exam = page.getByTestId('course-exam-card');
  await expect(exam.getByTestId('course-exam-chip')).toHaveText('قفلشده');
  await expect(exam).toContainText('برای شرکت در آزمون ابتدا دوره را تهیه کنید.');
  const button = exam.getByTestId('course-exam-button');
  await expect(button).toHaveAttribute('aria-disabled', 'true');
  await expect(button).toHaveCSS('opacity', '0.45');
  await button.click({ force: true });
  await expect(page).toHaveURL(/\/course\/4$/);
  // The tree starts closed for a visitor.
  await expect(page.getByTestId('session-row-4101')).toHaveCount(0);
  await clearRequests();
});
