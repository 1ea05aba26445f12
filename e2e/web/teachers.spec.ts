import { expect, test, type Page } from '@playwright/test';

import { clearRequests, getRequests, resetBackend } from '../support/backend';
import { PERSIAN, fetchApi } from '../support/courses';

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

test.beforeEach(async () => {
  await resetBackend();
});

const listQueries = async () =>
  (await getRequests({ method: 'GET', path: '/api/teachers/' })).map((entry) => entry.query);

const historyLength = (page: Page) => page.evaluate(() => window.history.length);

test('typing, emptying and a chip: one request each, at the right time; the featured teacher follows the field', async ({ page }) => {
  const categories = (await fetchApi<{ categories: { id: number; name: string }[] }>('/teachers/')).categories;
  await page.goto('/teachers');
  const featured = page.getByTestId('featured-teacher');
  await expect(featured).toBeVisible();
  await expect(page.getByTestId('teachers-total')).toHaveText('۴');
  await clearRequests();

  const field = page.getByPlaceholder('جستجوی نام مدرس یا تخصص...');
  await field.pressSequentially('CAN', { delay: 60 });
  await expect(featured).toHaveCount(0);
  await expect.poll(listQueries).toEqual(['q=CAN']);
  await expect(page.getByTestId('teacher-card')).toHaveCount(1);

  await clearRequests();
  await field.fill('');
  await expect(featured).toBeVisible();
  await expect.poll(listQueries).toEqual(['']);

  await clearRequests();
  await page.getByTestId('teacher-chip').filter({ hasText: categories[0].name }).click();
  await expect.poll(listQueries).toEqual([`category=${categories[0].id}`]);
  await expect(featured).toHaveCount(0);
  await page.waitForTimeout(400);
  expect(await listQueries()).toHaveLength(1);
});

test('experience 12 shows in Persian digits, 0 and absent show "—"; a teacher without avatar shows the initial', async ({ page }) => {
  for (const [id, text] of [[2, '۱۲'], [4, '—'], [3, '—']] as const) {
    await page.goto(`/teachers/${id}`);
    await expect(page.getByTestId('teacher-figure').first()).toContainText(`${text}سال تجربه`);
  }
  await expect(page.getByText('ع', { exact: true }).first()).toBeVisible();
});

test('profiles: other teachers push; the breadcrumb and "همه مدرسین" replace', async ({ page }) => {
  await page.goto('/teachers');
  await page.getByRole('button', { name: 'مشاهده پروفایل نیلوفر صادقی' }).first().click();
  await expect(page.getByTestId('teacher-name').last()).toHaveText('نیلوفر صادقی');
  const onFirstProfile = await historyLength(page);

  await page.getByRole('button', { name: 'مشاهده پروفایل Daniel Brooks' }).last().click();
  await expect(page.getByTestId('teacher-name').last()).toHaveText('Daniel Brooks');
  expect(await historyLength(page)).toBe(onFirstProfile + 1);

  await page.getByRole('link', { name: 'مدرسین' }).last().click();
  await expect(page).toHaveURL(/\/teachers$/);
  expect(await historyLength(page)).toBe(onFirstProfile + 1);

  await page.getByRole('button', { name: 'مشاهده پروفایل علی حسینی' }).last().click();
  await expect(page.getByTestId('teacher-name').last()).toHaveText('علی حسینی');
  const beforeAll = await historyLength(page);
  await page.getByRole('button', { name: 'همه مدرسین' }).last().click();
  await expect(page).toHaveURL(/\/teachers$/);
  expect(await historyLength(page)).toBe(beforeAll);
});
