import { test as base, expect, type Page } from '@playwright/test';
import { clearRequests, getRequests } from './backend';
import { startMediaHost, type MediaHost } from './media-host';
import { APP_URL, MEDIA_PORT, MEDIA_URL } from './ports';

export const ENGLISH = { locale: 'en-US', timezoneId: 'Europe/London' } as const;

type Watch = { otherRequests: string[]; pageErrors: string[] };

// The English section runs from built-in content: its pages may reach the app's own origin
// and the media host, never the API or anything else. Every test also checks the
// backend's request log stays empty.
export const test = base.extend<{ watch: Watch }, { mediaHost: MediaHost }>({
  mediaHost: [
    async ({}, use) => {
      const host = await startMediaHost(MEDIA_PORT);
      await use(host);
      await host.close();
    },
    { scope: 'worker', auto: true },
  ],
  watch: [
    async ({ page }, use) => {
      await clearRequests();
      const watch: Watch = { otherRequests: [], pageErrors: [] };
      page.on('request', (request) => {
        const url = new URL(request.url());
        if (url.protocol === 'data:' || url.protocol === 'blob:') return;
        if (url.origin !== APP_URL && url.origin !== MEDIA_URL) watch.otherRequests.push(request.url());
      });
      page.on('pageerror', (error) => watch.pageErrors.push(error.message));
      page.on('console', (message) => {
        if (message.type() === 'error' && /#418|hydrat/i.test(message.text())) watch.pageErrors.push(message.text());
      });
      await use(watch);
      expect(watch.otherRequests, 'requests to hosts other than the app and the media host').toEqual([]);
      expect(watch.pageErrors, 'page errors').toEqual([]);
      expect(await getRequests(), 'API requests').toEqual([]);
    },
    { auto: true },
  ],
});

export { expect, MEDIA_URL };

/** Whether an <img> inside `scope` has loaded with a real size. */
export async function imageDrawn(page: Page, selector: string) {
  return page.locator(selector).first().evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth > 0);
}
