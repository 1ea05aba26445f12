// Puts a signed-in session into the page's storage, as a returning user would have it.
import type { Page } from '@playwright/test';

import { signInThroughApi } from './backend';

export async function startSignedIn(
  page: Page,
  phone?: string,
  password?: string,
): Promise<{ access: string; refresh: string; user: Record<string, unknown> }> {
  const tokens = await signInThroughApi(phone, password);
  await page.addInitScript((t) => {
    // Only on the first document: a later reload must see what the app left behind.
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('quorvane.access', t.access);
    localStorage.setItem('quorvane.refresh', t.refresh);
    localStorage.setItem('quorvane.user', JSON.stringify(t.user));
  }, tokens);
  return tokens;
}

export async function storedKeys(page: Page): Promise<Record<string, string | null>> {
  return page.evaluate(() => {
    const out: Record<string, string | null> = {};
    for (let i = 0; i < localStorage.length; i += 1) {
      const key = localStorage.key(i)!;
      out[key] = localStorage.getItem(key);
    }
    return out;
  });
}
