// Object addresses (URL.createObjectURL) of offline copies and PDFs last only as long as the
// view that shows them.
import { expect, test, type Page } from '@playwright/test';

import { resetBackend } from '../support/backend';
import { PERSIAN, signInContext } from '../support/courses';

// Course 6 holds session 605 with a video and a PDF among its resources; the seeded user is enrolled.
const COURSE = 6;
const KIT = 605;
const PDF = 6052;

test.use({ ...PERSIAN, viewport: { width: 1100, height: 900 } });

type Addresses = { made: string[]; revoked: string[] };

test.beforeEach(async ({ page }) => {
  await resetBackend();
  await page.addInitScript(() => {
    const addresses: Addresses = { made: [], revoked: [] };
    (window as unknown as { __addresses: Addresses }).__addresses = addresses;
    const create = URL.createObjectURL.bind(URL);
    const revoke = URL.revokeObjectURL.bind(URL);
    URL.createObjectURL = (object: Blob | MediaSource) => {
      const address = create(object);
      addresses.made.push(address);
      return address;
    };
    URL.revokeObjectURL = (address: string) => {
      addresses.revoked.push(address);
      revoke(address);
    };
  });
});

const addresses = (page: Page) => page.evaluate(() => (window as unknown as { __addresses: Addresses }).__addresses);

async function openSessionFromCourse(page: Page) {
  await page.getByTestId(`session-row-${KIT}`).click();
  await expect(page.getByTestId('session-title')).toContainText('جلسه');
}

test('opening and leaving a session with stored copies and a PDF revokes every object address it made', async ({ page, context }) => {
  await signInContext(context);
  await page.goto(`/course/${COURSE}`);
  // The page's document stays the same throughout: the app navigates, nothing reloads.
  await page.evaluate(() => ((window as unknown as { __sameDocument: boolean }).__sameDocument = true));
  await openSessionFromCourse(page);

  const block = page.getByTestId('offline-block');
  await block.getByRole('button', { name: 'دانلود برای استفاده آفلاین' }).click();
  await expect(block).toContainText('دانلود شده؛ آماده استفاده آفلاین', { timeout: 10_000 });
  await page.getByTestId(`resource-chip-${PDF}`).click();
  await block.getByRole('button', { name: 'دانلود برای استفاده آفلاین' }).click();
  await expect(block).toContainText('دانلود شده؛ آماده استفاده آفلاین', { timeout: 10_000 });

  for (let round = 0; round < 3; round += 1) {
    await page.getByRole('button', { name: 'بازگشت' }).click();
    await expect(page.getByTestId('session-title')).toHaveCount(0);
    await openSessionFromCourse(page);
    // The stored video plays from an object address; the stored PDF is drawn from one.
    await expect(page.getByTestId('session-video').locator('video')).toHaveAttribute('src', /^blob:/);
    await page.getByTestId(`resource-chip-${PDF}`).click();
    await expect(page.locator('[data-testid="pdf-pages"] canvas').first()).toBeVisible();
  }
  await page.getByRole('button', { name: 'بازگشت' }).click();
  await expect(page.getByTestId('session-title')).toHaveCount(0);

  expect(await page.evaluate(() => (window as unknown as { __sameDocument?: boolean }).__sameDocument)).toBe(true);
  const { made } = await addresses(page);
  expect(made.length).toBeGreaterThanOrEqual(3);
  await expect.poll(async () => {
    const { made: all, revoked } = await addresses(page);
    return all.filter((address) => !revoked.includes(address));
  }).toEqual([]);
});
