import type { Page } from '@playwright/test';
import { expect, PERSIAN, tabBarShell, test } from '../support/foundation-fixtures';

// Counts every write to the streaks' style from now on; read back with `takeWrites`.
async function countStreakWrites(page: Page) {
  await page.evaluate(() => {
    const streaks = ['tab-bar-trace-left', 'tab-bar-trace-right'].map((id) => document.querySelector(`[data-testid="${id}"]`));
    const win = window as unknown as { __streakWrites: number; __streakObserver?: MutationObserver };
    win.__streakObserver?.disconnect();
    win.__streakWrites = 0;
    const observer = new MutationObserver((records) => {
      win.__streakWrites += records.length;
    });
    for (const streak of streaks) if (streak) observer.observe(streak, { attributes: true, attributeFilter: ['style'] });
    win.__streakObserver = observer;
  });
}

async function takeWrites(page: Page): Promise<number> {
  return page.evaluate(() => {
    const win = window as unknown as { __streakWrites: number; __streakObserver?: MutationObserver };
    const records = win.__streakObserver?.takeRecords().length ?? 0;
    return win.__streakWrites + records;
  });
}

async function hidePage(page: Page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

test.use(PERSIAN);

test('the tab bar traces move with a few dozen style writes in 5 s and none while the page is hidden', async ({ page }) => {
  await page.goto('/');
  await expect(tabBarShell(page)).toBeVisible();
  const leftStreak = page.getByTestId('tab-bar-trace-left');
  await expect(leftStreak).toHaveCount(1);

  await countStreakWrites(page);
  await page.waitForTimeout(5000);
  const shown = await takeWrites(page);
  // A per-frame animation writes about 300 times in 5 s; stepping by whole pixels a few dozen.
  expect(shown).toBeGreaterThan(5);
  expect(shown).toBeLessThan(100);
  expect(await leftStreak.evaluate((el) => (el as HTMLElement).style.transform)).toMatch(/^translateY\(-\d+(\.\d+)?px\)$/);

  await hidePage(page);
  // The traces stop once the app has handled the change; a step already due may land first.
  await page.waitForTimeout(300);
  await countStreakWrites(page);
  await page.waitForTimeout(2000);
  expect(await takeWrites(page)).toBe(0);
});
