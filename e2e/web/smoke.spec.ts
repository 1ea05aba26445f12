import { expect, test } from '@playwright/test';

test('the exported app loads from the static server', async ({ page }) => {
  await page.goto('/');
  await expect(page.getByText('quorvane')).toBeVisible();
});
