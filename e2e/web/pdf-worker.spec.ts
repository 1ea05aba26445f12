// The PDF viewer keeps one pdf.js worker for the page: opening a document again and again
// must not start (and end) a worker each time, which made the desktop engine's memory grow.
import { expect, test, type Page } from '@playwright/test';

import { resetBackend } from '../support/backend';
import { PERSIAN, signInContext } from '../support/courses';

// Course 6 holds session 605 with a PDF among its resources; the seeded user is enrolled.
const COURSE = 6;
const KIT = 605;
const PDF = 6052;

test.use({ ...PERSIAN, viewport: { width: 1100, height: 900 } });

const isPdfWorker = (url: string) => /\/pdfjs\/pdf\.worker-[^/]*\.mjs$/.test(url);
const livePdfWorkers = (page: Page) => page.workers().filter((worker) => isPdfWorker(worker.url())).length;

test('opening a session PDF several times uses one pdf.js worker for the page', async ({ page, context }) => {
  await resetBackend();
  await signInContext(context);
  let started = 0;
  page.on('worker', (worker) => {
    if (isPdfWorker(worker.url())) started += 1;
  });
  await page.goto(`/course/${COURSE}`);

  for (let round = 0; round < 3; round += 1) {
    await page.getByTestId(`session-row-${KIT}`).click();
    await expect(page.getByTestId('session-title')).toContainText('جلسه');
    await page.getByTestId(`resource-chip-${PDF}`).click();
    await expect(page.locator('[data-testid="pdf-pages"] canvas').first()).toBeVisible();
    await page.getByRole('button', { name: 'بازگشت' }).click();
    await expect(page.getByTestId('session-title')).toHaveCount(0);
  }

  expect(started).toBe(1);
  expect(livePdfWorkers(page)).toBe(1);
});
