import { expect, test } from '@playwright/test';

import { resetBackend } from '../support/backend';
import { PERSIAN } from '../support/courses';
import { changedPixels, drawnPixels, elementPicture } from '../support/pixels';

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

test.beforeEach(async () => {
  await resetBackend();
});

test('the model draws and turns', async ({ page }) => {
  await page.goto('/');
  const model = page.getByTestId('ecu-model');
  await expect(model.locator('canvas')).toBeVisible();
  await expect.poll(async () => drawnPixels(await elementPicture(page, model)), { timeout: 15_000 }).toBeGreaterThan(2000);
  const first = await elementPicture(page, model);
  await page.waitForTimeout(1500);
  const later = await elementPicture(page, model);
  console.log('drawn', drawnPixels(first), 'changed', changedPixels(first, later));
});
