import { expect, test } from '@playwright/test';

import { addFault, clearRequests, getRequests, resetBackend } from '../support/backend';
import { PERSIAN } from '../support/courses';

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

test.beforeEach(async () => {
  await resetBackend();
});

const searchQueries = async () =>
  (await getRequests({ method: 'GET', path: '/api/courses/' })).map((entry) => new URLSearchParams(entry.query).get('q'));

test('one character asks nothing; typing asks once, 350 ms after the last key; a late reply is dropped', async ({ page }) => {
  await page.goto('/search');
  const field = page.getByPlaceholder('نام دوره، مدرس یا دستهبندی...');
  await expect(page.getByText('دنبال چه آموزشی هستی؟', { exact: true })).toBeVisible();
  await clearRequests();

  await field.pressSequentially('E');
  await page.waitForTimeout(500);
  expect(await searchQueries()).toEqual([]);

  // "EC" answers late; "Adv" typed meanwhile answers first, and only it may show.
  await addFault({ method: 'GET', path: '/courses/', delayMs: 1500, times: 1 });
  await field.pressSequentially('C', { delay: 50 });
  await expect(page.getByText('در حال جستوجو...', { exact: true })).toBeVisible();
  await expect.poll(searchQueries).toEqual(['EC']);
  await field.fill('');
  await field.pressSequentially('  Adv  ', { delay: 60 });
  await expect(page.getByTestId('search-count')).toHaveText('۱ نتیجه');
  expect(await searchQueries()).toEqual(['EC', 'Adv']);
  await page.waitForTimeout(1700);
  await expect(page.getByTestId('search-count')).toHaveText('۱ نتیجه');
  await expect(page.getByTestId('search-result')).toHaveText(/Advanced ECU Remapping/);
});

test('both lists failing shows the failed view; a match opens an in-person course as in-person', async ({ page }) => {
  await page.goto('/search');
  const field = page.getByPlaceholder('نام دوره، مدرس یا دستهبندی...');
  await addFault({ method: 'GET', path: '/courses/', status: 500, times: 1 });
  await addFault({ method: 'GET', path: '/in-person-courses/', status: 500, times: 1 });
  await field.fill('کارگاه');
  await expect(page.getByText('جستوجو انجام نشد', { exact: true })).toBeVisible();

  await field.fill('کارگاه حضوری ایموبلایزر');
  await page.getByTestId('search-result').first().click();
  await expect(page).toHaveURL(/\/course\/203\?type=in_person$/);
});
