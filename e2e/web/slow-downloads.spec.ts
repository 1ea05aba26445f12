import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import { expect, test, type Browser, type Page } from '@playwright/test';

import { addFault, resetBackend } from '../support/backend';
import { PERSIAN } from '../support/courses';
import { signInLearner } from '../support/learning';

// A course file may take as long as it needs while bytes keep coming; 15 s without a
// byte fails it with the client's timeout text and frees the download slot.

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

const TIMEOUT_TEXT = 'زمان پاسخگویی سرور تمام شد.';
const HANDOUT = readFileSync(join(__dirname, '..', '..', 'backend', 'media', 'files', 'handout.pdf'));

async function coursePage(browser: Browser): Promise<Page> {
  const context = await browser.newContext({ ...PERSIAN, viewport: { width: 1280, height: 900 } });
  await signInLearner(context);
  const page = await context.newPage();
  await page.goto('/course/4');
  await expect(page.getByTestId('attachment-41')).toContainText('PDF · دانلود');
  return page;
}

test('a stalled file fails after 15 s of silence while a slow steady 20-second file arrives', async ({ browser }) => {
  test.setTimeout(75_000);
  await resetBackend();
  // One second of the archive, then silence; the handout paced over 20 s.
  await addFault({ method: 'GET', path: '/media/files/wiring.zip', bytesPerSecond: 100, stallAfterBytes: 100, times: 1 });
  await addFault({ method: 'GET', path: '/media/files/handout.pdf', bytesPerSecond: Math.ceil(HANDOUT.length / 20), times: 1 });
  // Two learners at once, so that both transfers run side by side.
  const [stalled, steady] = await Promise.all([coursePage(browser), coursePage(browser)]);

  const saved = steady.waitForEvent('download', { timeout: 40_000 });
  await steady.getByTestId('attachment-41').click();
  const started = Date.now();
  await stalled.getByTestId('attachment-43').click();
  // One second of data, then silence; meanwhile the slot is taken and no other row can be pressed.
  await expect(stalled.getByTestId('attachment-41')).toHaveAttribute('aria-disabled', 'true');
  const message = stalled.getByTestId('attachment-message');
  await expect(message).toHaveText(TIMEOUT_TEXT, { timeout: 30_000 });
  const failedAfter = Date.now() - started;
  expect(failedAfter).toBeGreaterThanOrEqual(15_500);
  expect(failedAfter).toBeLessThan(25_000);

  // The steady file, 20 s in all, is saved whole and shows no failure.
  const file = await saved;
  expect(file.suggestedFilename()).toBe('a-b-c.pdf');
  expect(Date.now() - started).toBeGreaterThanOrEqual(18_000);
  await expect(steady.getByTestId('attachment-message')).toHaveCount(0);
  expect(readFileSync(await file.path()).equals(HANDOUT)).toBe(true);

  // The failure freed the slot: the rows can be pressed, and the next try arrives.
  await expect(stalled.getByTestId('attachment-43')).not.toHaveAttribute('aria-disabled', 'true');
  const again = stalled.waitForEvent('download');
  await stalled.getByTestId('attachment-43').click();
  expect((await again).suggestedFilename()).toBe('course-file.zip');
  await Promise.all([stalled.context().close(), steady.context().close()]);
});
