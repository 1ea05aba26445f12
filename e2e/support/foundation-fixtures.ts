import { test as base, expect, type Page } from '@playwright/test';
import { APP_URL, BACKEND_URL } from './ports';

export const PERSIAN = { locale: 'fa-IR', timezoneId: 'Asia/Tehran' } as const;
export const ENGLISH = { locale: 'en-US', timezoneId: 'Europe/London' } as const;

const ALLOWED_ORIGINS = new Set([APP_URL, BACKEND_URL]);

type Watch = { foreignRequests: string[]; pageErrors: string[] };

// Every page of these tests is watched: nothing may leave for another host, and the
// page must start without script errors (a hydration mismatch shows up here too).
export const test = base.extend<{ watch: Watch }>({
  watch: [
    async ({ page }, use) => {
      const watch: Watch = { foreignRequests: [], pageErrors: [] };
      page.on('request', (request) => {
        const url = new URL(request.url());
        if (url.protocol === 'data:' || url.protocol === 'blob:') return;
        if (!ALLOWED_ORIGINS.has(url.origin)) watch.foreignRequests.push(request.url());
      });
      page.on('pageerror', (error) => watch.pageErrors.push(error.message));
      page.on('console', (message) => {
        if (message.type() === 'error' && /#418|hydrat/i.test(message.text())) watch.pageErrors.push(message.text());
      });
      await use(watch);
      expect(watch.foreignRequests, 'requests to other hosts').toEqual([]);
      expect(watch.pageErrors, 'page errors').toEqual([]);
    },
    { auto: true },
  ],
});

export { expect };

export function tabBarShell(page: Page) {
  return page.getByTestId('tab-bar-shell');
}

export function tabButtons(page: Page) {
  return tabBarShell(page).getByRole('button');
}

// Buttons of the bar ordered by where they stand on screen, left to right.
export async function tabLabelsLeftToRight(page: Page): Promise<string[]> {
  const buttons = await tabButtons(page).all();
  const placed = await Promise.all(
    buttons.map(async (button) => ({
      label: (await button.getAttribute('aria-label')) ?? '',
      x: (await button.boundingBox())?.x ?? Number.NaN,
    })),
  );
  return placed.sort((a, b) => a.x - b.x).map((entry) => entry.label);
}
