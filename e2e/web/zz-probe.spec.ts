import { expect, test } from '@playwright/test';
import { resetBackend } from '../support/backend';
import { PERSIAN, signInContext } from '../support/courses';
import { test as englishTest } from '../support/foreign-fixtures';
import { ENGLISH } from '../support/foundation-fixtures';

const active = (page: any) => page.evaluate(() => { const a = document.activeElement as HTMLElement; return a ? `${a.tagName} ${a.getAttribute('aria-label')} ${(a.textContent||'').slice(0,30)}` : 'none'; });

test.describe('fa', () => {
  test.use({ ...PERSIAN, viewport: { width: 800, height: 600 } });
  test('persian', async ({ page, context }) => {
    await resetBackend();
    await signInContext(context);
    await page.goto('/session/605?courseId=6');
    await page.getByTestId('resource-chip-6054').click();
    const open = page.getByRole('button', { name: 'باز کردن تصویر برای بزرگنمایی' });
    await open.focus(); await page.keyboard.press('Enter');
    await expect(page.getByRole('button', { name: 'بستن نمایش تصویر' })).toBeVisible();
    console.log('img open', await active(page), await page.locator('[role=dialog]').evaluate((d) => d.outerHTML.slice(0, 200)));
    await page.keyboard.press('Escape');
    await expect(page.getByRole('button', { name: 'بستن نمایش تصویر' })).toHaveCount(0);
    console.log('img after esc', await active(page));
    await open.focus(); await page.keyboard.press('Enter');
    await page.getByRole('button', { name: 'بستن نمایش تصویر' }).focus();
    await page.keyboard.press('Enter');
    await expect(page.getByRole('button', { name: 'بستن نمایش تصویر' })).toHaveCount(0);
    console.log('img after close', await active(page));

    await page.getByTestId('resource-chip-6052').click();
    await expect(page.locator('[data-testid="pdf-pages"] canvas').first()).toBeVisible();
    const full = page.getByRole('button', { name: 'نمایش PDF تمام صفحه' });
    await full.focus(); await page.keyboard.press('Enter');
    await expect(page.getByTestId('pdf-full-screen')).toBeVisible();
    console.log('pdf full open', await active(page));
    await page.keyboard.press('Escape');
    await page.waitForTimeout(500);
    console.log('pdf after esc', await page.getByTestId('pdf-full-screen').count(), await active(page));
    await page.keyboard.press('Enter');
    await expect(page.getByTestId('pdf-full-screen').locator('canvas').first()).toBeVisible();
    await page.getByRole('button', { name: 'خروج از نمایش تمام صفحه PDF' }).click();
    await page.waitForTimeout(300);
    console.log('pdf after click exit', await active(page));
    const area = page.getByRole('region', { name: 'صفحات PDF' });
    await area.focus();
    console.log('area', await active(page), await area.evaluate((a) => [a.scrollTop, a.scrollHeight, a.clientHeight]));
    await page.keyboard.press('PageDown');
    await page.keyboard.press('ArrowDown');
    await page.waitForTimeout(500);
    console.log('area after keys', await area.evaluate((a) => a.scrollTop));
    await page.screenshot({ path: '/tmp/dialogs-area.png' });
  });
});

englishTest.describe('en', () => {
  englishTest.use({ ...ENGLISH, viewport: { width: 800, height: 600 } });
  englishTest('english', async ({ page }) => {
    await page.goto('/foreign-session/ecu-diagnostics__diagnostic-software-from-bosch');
    const open = page.getByRole('button', { name: 'Open reference image' });
    await open.focus(); await page.keyboard.press('Enter');
    await expect(page.getByText('Pinch or zoom the reference image')).toBeVisible();
    console.log('en img open', await active(page), await page.locator('[role=dialog]').evaluate((d) => d.outerHTML.slice(0, 200)));
    await page.keyboard.press('Escape');
    await expect(page.getByText('Pinch or zoom the reference image')).toHaveCount(0);
    console.log('en img after esc', await active(page));
    await page.getByTestId('foreign-resource-chip').filter({ hasText: 'PDF handout' }).click();
    const fs = page.getByRole('button', { name: 'Fullscreen' });
    await fs.focus(); await page.keyboard.press('Enter');
    await expect(page.getByTestId('foreign-pdf-viewer')).toBeVisible();
    console.log('en pdf open', await active(page));
    await page.getByRole('button', { name: 'Close' }).focus();
    await page.keyboard.press('Enter');
    await expect(page.getByTestId('foreign-pdf-viewer')).toHaveCount(0);
    console.log('en pdf after close', await active(page));
  });
});
