// Helpers for the course catalogue and course page specs.
import { expect, type BrowserContext, type Page } from '@playwright/test';

import { API_ROOT, clearRequests, getRequests, signInThroughApi, type LoggedRequest } from './backend';

export const PERSIAN = { locale: 'fa-IR', timezoneId: 'Asia/Tehran' } as const;

export function toPersianDigits(value: number | string): string {
  return String(value).replace(/\d/g, (d) => '۰۱۲۳۴۵۶۷۸۹'[Number(d)]);
}

// Same grouping as the app's toman formatter: ASCII commas, Persian digits.
export function toman(amount: number): string {
  return `${toPersianDigits(Math.round(amount).toLocaleString('en-US'))} تومان`;
}

// Writes the seeded user's tokens before any page script runs.
export async function signInContext(context: BrowserContext): Promise<void> {
  const tokens = await signInThroughApi();
  await context.addInitScript((t) => {
    localStorage.setItem('quorvane.access', t.access);
    localStorage.setItem('quorvane.refresh', t.refresh);
    localStorage.setItem('quorvane.user', JSON.stringify(t.user));
  }, tokens);
}

// Makes the page look like the desktop host's web view.
export async function addShellBridge(context: BrowserContext): Promise<void> {
  await context.addInitScript(() => {
    (window as unknown as Record<string, unknown>).__SHELL_INTERNALS__ = {
      invoke: async () => null,
    };
  });
}

export async function openCoursesTab(page: Page): Promise<void> {
  await page.goto('/');
  await page.getByRole('button', { name: 'دورهها', exact: true }).click();
  await expect(page.getByTestId('catalog-count')).toBeVisible();
}

export async function catalogQueries(): Promise<string[]> {
  const log = await getRequests({ method: 'GET', path: '/api/catalog-courses/' });
  return log.map((entry: LoggedRequest) => entry.query);
}

// Waits until the catalogue requests settle, then returns their queries and clears the log.
export async function takeCatalogQueries(expectedCount: number): Promise<string[]> {
  await expect.poll(async () => (await catalogQueries()).length).toBeGreaterThanOrEqual(expectedCount);
  // Leave room for a request that should not have been sent.
  await new Promise((resolve) => setTimeout(resolve, 450));
  const queries = await catalogQueries();
  await clearRequests();
  return queries;
}

export async function fetchApi<T>(path: string): Promise<T> {
  const response = await fetch(`${API_ROOT}${path}`);
  if (!response.ok) throw new Error(`${path} answered ${response.status}`);
  return (await response.json()) as T;
}
