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

// Where a course page's section and the floating tabs' bottom stand in the window, and whether
// the page is scrolled to its end; first scrolls the page by `scrollBy`, as a hand would.
async function sectionPlace(page: Page, key: string, scrollBy = 0) {
  return page.evaluate(([sectionKey, by]) => {
    const section = document.querySelector(`[data-testid="section-${sectionKey}"]`)!;
    const tabs = document.querySelector('[data-testid="course-tabs-floating"]');
    let scroller = section.parentElement!;
    while (!/auto|scroll/.test(getComputedStyle(scroller).overflowY)) scroller = scroller.parentElement!;
    if (by) scroller.scrollBy({ top: Number(by) });
    return {
      top: Math.round(section.getBoundingClientRect().top),
      tabsBottom: tabs ? Math.round(tabs.getBoundingClientRect().bottom) : null,
      end: scroller.scrollTop >= scroller.scrollHeight - scroller.clientHeight - 1,
    };
  }, [key, scrollBy] as const);
}

// Waits until the page's scroll has come to rest: the section stays put over 150 ms.
async function restingPlace(page: Page, key: string) {
  let place = await sectionPlace(page, key);
  await expect
    .poll(async () => {
      const before = place;
      await new Promise((resolve) => setTimeout(resolve, 150));
      place = await sectionPlace(page, key);
      return place.top === before.top && place.tabsBottom !== null;
    })
    .toBe(true);
  return place;
}

// The first of the end sections (the ones that win the active tab once within reach) that the
// page at rest has brought within reach: its place in the column at most the scroll position
// plus the greater of 180 and 0.62 of the window's height.
async function endKeyInReach(page: Page, endKeys: readonly string[]): Promise<string | null> {
  return page.evaluate((keys) => {
    for (const key of keys) {
      const section = document.querySelector(`[data-testid="section-${key}"]`);
      const column = section?.parentElement;
      if (!section || !column) continue;
      let scroller = column.parentElement!;
      while (!/auto|scroll/.test(getComputedStyle(scroller).overflowY)) scroller = scroller.parentElement!;
      const position = section.getBoundingClientRect().top - column.getBoundingClientRect().top;
      if (position <= scroller.scrollTop + Math.max(180, 0.62 * window.innerHeight)) return key;
    }
    return null;
  }, endKeys);
}

/**
 * At 800x600 and 1280x900, with the course's long description clipped: scrolled by hand until
 * `scrolledTo` stands just below the floating tabs, its tab is the active one; each section
 * chosen by its tab stands just below the floating tabs once the page rests (unless the page
 * ends first), with its tab active. A section's block starts at its heading, except the online
 * syllabus, which is its tree. The chosen tab stays active only while the page settles: where the
 * scroll outlasts that, the resting place decides, and an end section within reach wins it.
 */
export async function expectSectionsLandBelowTabs(
  page: Page,
  path: string,
  { keys, scrolledTo, endKeys = ['reviews'] }: { keys: string[]; scrolledTo: string; endKeys?: string[] },
): Promise<void> {
  for (const size of [{ width: 800, height: 600 }, { width: 1280, height: 900 }]) {
    await page.setViewportSize(size);
    await page.goto(path);
    await expect(page.getByRole('button', { name: 'مشاهده بیشتر' })).toBeVisible();
    // By hand: first roughly there, with the tabs floating, then just below them.
    await sectionPlace(page, scrolledTo, (await sectionPlace(page, scrolledTo)).top - 300);
    const { top, tabsBottom } = await restingPlace(page, scrolledTo);
    await sectionPlace(page, scrolledTo, top - tabsBottom! - 10);
    await restingPlace(page, scrolledTo);
    await expect(page.getByTestId(`course-tabs-floating-${scrolledTo}`)).toHaveAttribute('aria-selected', 'true');
    for (const key of keys) {
      await page.getByRole('tablist').getByTestId(new RegExp(`^course-tabs(-floating)?-${key}$`)).click();
      const { top, tabsBottom, end } = await restingPlace(page, key);
      const where = `${size.width}x${size.height}, "${key}"`;
      expect(top, `${where} below the floating tabs`).toBeGreaterThanOrEqual(tabsBottom!);
      if (!end) expect(top - tabsBottom!, `${where} just below the floating tabs`).toBeLessThanOrEqual(30);
      const active = [`course-tabs-floating-${key}`];
      const reached = await endKeyInReach(page, endKeys);
      if (reached) active.push(`course-tabs-floating-${reached}`);
      const selected = page.getByTestId('course-tabs-floating').getByRole('tab', { selected: true });
      await expect.poll(async () => (await selected.getAttribute('data-testid')) ?? '', `${where} active`).toMatch(
        new RegExp(`^(${active.join('|')})$`),
      );
    }
  }
}
