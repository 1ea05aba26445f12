import { expect, test } from '@playwright/test';

import { addFault, clearFaults, resetBackend } from '../support/backend';
import { PERSIAN } from '../support/courses';
import { LEARNER_ID, seedOfflineSession, signInLearner } from '../support/learning';

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

test.beforeEach(async ({ context }) => {
  await resetBackend();
  await signInLearner(context);
});

async function cardRows(page: import('@playwright/test').Page) {
  return page
    .getByTestId('my-course-list')
    .locator('[data-testid^="my-course-"][data-testid$="-percent"]')
    .evaluateAll((cells) => cells.map((cell) => Math.round(cell.getBoundingClientRect().top)));
}

test('my courses: summary, filters, clamped progress and a grid from 920 wide', async ({ page }) => {
  await page.goto('/my-courses');
  await expect(page.getByTestId('my-summary-0')).toHaveText('۳');
  await expect(page.getByTestId('my-summary-1')).toHaveText('۲');
  await expect(page.getByTestId('my-summary-2')).toHaveText('۱');
  await expect(page.getByTestId('my-library-count')).toHaveText('۳ دوره');

  // 140 % from the backend shows as a finished course at 100 %.
  await expect(page.getByTestId('my-course-6-percent')).toHaveText('۱۰۰٪');
  await expect(page.getByTestId('my-course-6-status')).toHaveText('تکمیل');
  await expect(page.getByTestId('my-course-6')).toContainText('مرور دوره');
  await expect(page.getByTestId('my-course-1-status')).toHaveText('شروع نشده');
  await expect(page.getByTestId('my-course-4')).toContainText('۱ از ۶ جلسه');

  await page.getByTestId('my-filter-package').click();
  await expect(page.getByTestId('my-library-count')).toHaveText('۱ دوره');
  await expect(page.getByTestId('my-course-6')).toHaveCount(0);
  await expect(page.getByTestId('my-course-4')).toBeVisible();
  await page.getByTestId('my-filter-online').click();
  await expect(page.getByTestId('my-library-count')).toHaveText('۲ دوره');
  await expect(page.getByTestId('my-summary-0')).toHaveText('۳');

  // Two cards side by side at 920, one column at 919.
  let tops = await cardRows(page);
  expect(tops[0]).toBe(tops[1]);
  await page.setViewportSize({ width: 919, height: 900 });
  await expect.poll(async () => {
    tops = await cardRows(page);
    return tops[0] < tops[1];
  }).toBe(true);

  await page.getByTestId('my-course-6').click();
  await expect(page).toHaveURL(/\/course\/6$/);
});

test('offline: the warning row above the downloaded sessions, which open the stored session', async ({ page }) => {
  await page.goto('/my-courses');
  await expect(page.getByTestId('my-summary')).toBeVisible();
  await seedOfflineSession(page, { userId: LEARNER_ID, courseId: 4, sessionId: 4101, resourceId: 41011, title: 'جلسه ۱: اتصال OBD' });
  await addFault({ method: 'GET', path: '/api/courses/mine/', drop: true });
  await page.reload();

  const warning = page.getByTestId('my-courses-warning');
  await expect(warning).toContainText('دریافت دورههای شما انجام نشد. اتصال اینترنت را بررسی کنید.');
  await expect(page.getByTestId('my-summary')).toHaveCount(0);
  await expect(page.getByText('هنوز دورهای نداری')).toHaveCount(0);
  const row = page.getByTestId('downloaded-4101');
  await expect(row).toContainText('جلسه ۱: اتصال OBD');
  await expect(row).toContainText('۱ فایل آماده پخش بدون اینترنت');

  await clearFaults();
  await warning.click();
  await expect(page.getByTestId('my-summary')).toBeVisible();
  await expect(page.getByTestId('my-courses-warning')).toHaveCount(0);

  await row.click();
  await expect(page).toHaveURL(/\/session\/4101\?courseId=4$/);
});

test('an unreadable offline store lists nothing and leaves the course error box in place', async ({ page, context }) => {
  await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { configurable: true, value: undefined }));
  await addFault({ method: 'GET', path: '/api/courses/mine/', status: 503, times: 1 });
  await page.goto('/my-courses');
  await expect(page.getByText('دورههای من بارگذاری نشد')).toBeVisible();
  await expect(page.getByText('دریافت دورههای شما انجام نشد. اتصال اینترنت را بررسی کنید.')).toBeVisible();
  await expect(page.getByText(/جلسههای دانلودشده/)).toHaveCount(0);

  await page.getByRole('button', { name: 'تلاش مجدد' }).click();
  await expect(page.getByTestId('my-summary')).toBeVisible();
  await expect(page.getByText(/جلسههای دانلودشده/)).toHaveCount(0);
});

test('certificates: a valid one and a revoked one with its reason; a failed load offers a retry', async ({ page, context }) => {
  await addFault({ method: 'GET', path: '/api/certificates/mine/', status: 503, times: 1 });
  await page.goto('/account/certificates');
  await page.getByRole('button', { name: 'تلاش مجدد' }).click();
  await expect(page.getByText('فایل PDF را دانلود کنید یا لینک عمومی بررسی اصالت را باز کنید.')).toBeVisible();
  await expect(page.getByTestId('certificate-1-status')).toHaveText('معتبر');
  await expect(page.getByTestId('certificate-2-status')).toHaveText('باطلشده');
  await expect(page.getByTestId('certificate-2-reason')).toHaveText('این گواهی به دلیل تخلف در آزمون باطل شده است.');
  await expect(page.getByTestId('certificate-1')).toContainText('صدور: ۱۴۰۴/۰۹/۱۴');

  await context.route('**/certificates/verify/**', (route) => route.fulfill({ body: 'verified' }));
  const popup = page.waitForEvent('popup');
  await page.getByTestId('certificate-2').getByRole('button', { name: 'بررسی اصالت' }).click();
  expect((await popup).url()).toMatch(/\/certificates\/verify\/QV-2025-000045\/$/);
});

test('signed out: the sign-in box instead of the library', async ({ page }) => {
  await page.addInitScript(() => localStorage.clear());
  await page.goto('/my-courses');
  await expect(page.getByText('برای مشاهده دورههای من وارد شوید')).toBeVisible();
  await page.getByRole('button', { name: 'ورود به حساب' }).click();
  await expect(page).toHaveURL(/\/auth\/sign-in/);
});
