// The home's 3D model in the browser tests: finding it and waiting until it shows.
import { expect, type Page } from '@playwright/test';

import { patientStep } from './patience';
import { drawnPixels, elementPicture } from './pixels';

export const model = (page: Page) => page.getByTestId('ecu-model');

/**
 * Waits until the model is drawn on screen. Its file is parsed and its first frames are drawn
 * in software, which takes seconds on a busy machine: the wait is a step with its own budget.
 */
export function modelDrawn(page: Page) {
  return patientStep('the model is drawn', 45_000, async () => {
    await expect(model(page).locator('canvas')).toBeVisible({ timeout: 20_000 });
    await expect.poll(async () => drawnPixels(await elementPicture(page, model(page))), { timeout: 25_000 })
      .toBeGreaterThan(1500);
  });
}
