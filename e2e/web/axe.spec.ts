// What a screen reader's tools see: an axe-core scan of the screens of both audiences, signed
// in and out, must find nothing serious or critical beyond the exceptions listed here.
import AxeBuilder from '@axe-core/playwright';
import type { Page } from '@playwright/test';

import { BACKEND_ORIGIN, resetBackend } from '../support/backend';
import { signInContext } from '../support/courses';
import { test as englishTest } from '../support/foreign-fixtures';
import { ENGLISH, expect, PERSIAN, test } from '../support/foundation-fixtures';
import { signInLearner } from '../support/learning';
import { asUser } from '../support/shop';

// Rules left out of the scan, each for its reason.
const EXCEPTIONS: Record<string, string> = {
  // The palettes are fixed colour for colour by the product's design; contrast is theirs to set.
  'color-contrast': 'the design fixes the colours',
  // Every pre-rendered page carries the same skeleton with an empty <title>.
  'document-title': 'the page skeleton gives an empty title',
};

type Violation = { id: string; impact?: string | null; nodes: { target: unknown; html: string }[] };

// The serious and critical findings on the page as it stands, each named after `where`.
async function scanState(page: Page, where: string): Promise<string[]> {
  await page.waitForLoadState('networkidle');
  await expect(page.getByText(/در حال (دریافت|بارگذاری)/)).toHaveCount(0);
  const result = await new AxeBuilder({ page }).disableRules(Object.keys(EXCEPTIONS)).analyze();
  return (result.violations as Violation[])
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => {
      const nodes = violation.nodes.slice(0, 3).map((node) => `${JSON.stringify(node.target)} ${node.html.slice(0, 160)}`);
      return `${where}: ${violation.id} (${violation.impact}) at ${nodes.join(' | ')}`;
    });
}

async function scan(page: Page, path: string, language: 'fa' | 'en'): Promise<string[]> {
  await page.goto(path);
  // The app has mounted once it has set the document's language; then let the screen's
  // first requests settle.
  await expect(page.locator('html')).toHaveAttribute('lang', language);
  return scanState(page, path);
}

async function scanAll(page: Page, paths: readonly string[], language: 'fa' | 'en') {
  const found: string[] = [];
  for (const path of paths) found.push(...(await scan(page, path, language)));
  expect(found).toEqual([]);
}

test.beforeEach(async () => {
  await resetBackend();
});

// Signed out at a phone's width, signed in and English at a desktop's: both layouts are scanned.
const NARROW = { width: 420, height: 860 };
const WIDE = { width: 1280, height: 900 };

test.describe('Persian screens', () => {
  test.use(PERSIAN);
  test.setTimeout(120_000);

  test('signed out, narrow', async ({ page }) => {
    await page.setViewportSize(NARROW);
    await scanAll(
      page,
      ['/', '/(tabs)/courses', '/shop', '/profile', '/auth/sign-in', '/auth/sign-up', '/course/1', '/course/201?type=in_person', '/product/101', '/teachers', '/search', '/info/terms', '/info/contact', '/auth/forgot-password'],
      'fa',
    );
  });

  test('signed in, wide', async ({ page, context }) => {
    await page.setViewportSize(WIDE);
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });
    await signInContext(context);
    await scanAll(
      page,
      ['/', '/my-courses', '/profile', '/(tabs)/blogs', '/blog/ecu-basics', '/cart', '/checkout', '/course/4', '/exam/4', '/account/tickets/new', '/account/notifications', '/account/edit-profile', '/teachers/1', '/account/tickets', '/account/orders', '/account/shop-orders', '/account/certificates', '/account/change-password'],
      'fa',
    );
  });
});

// What a reader moves by: every part of a screen inside a landmark, one `h1` and no skipped
// heading level, and a name on every spinner. These findings are moderate, so they are asked
// for on their own, on the screens where each kind of header, title and spinner stands.
const STRUCTURE_RULES = ['region', 'heading-order', 'page-has-heading-one', 'aria-progressbar-name'];

async function structureFindings(page: Page, paths: readonly string[], language: 'fa' | 'en'): Promise<string[]> {
  const found: string[] = [];
  for (const path of paths) {
    await page.goto(path);
    await expect(page.locator('html')).toHaveAttribute('lang', language);
    await page.waitForLoadState('networkidle');
    await expect(page.getByText(/در حال (دریافت|بارگذاری)/)).toHaveCount(0);
    const result = await new AxeBuilder({ page }).withRules(STRUCTURE_RULES).analyze();
    for (const violation of result.violations as Violation[]) {
      found.push(`${path}: ${violation.id} at ${violation.nodes.slice(0, 2).map((node) => node.html.slice(0, 120)).join(' | ')}`);
    }
    const ones = await page.getByRole('heading', { level: 1 }).allTextContents();
    if (ones.length !== 1) found.push(`${path}: ${ones.length} h1 (${ones.join(' / ')})`);
  }
  return found;
}

test.describe('landmarks, headings and spinners', () => {
  test.use({ ...PERSIAN, viewport: WIDE });

  test('Persian stack and tab screens, the article, an information page, the signed-out lesson', async ({ page }) => {
    const found = await structureFindings(
      page,
      ['/course/1', '/profile', '/blog/ecu-basics', '/info/about', '/session/1?courseId=1'],
      'fa',
    );
    expect(found).toEqual([]);
  });
});

englishTest.describe('landmarks and headings, English', () => {
  englishTest.use({ ...ENGLISH, viewport: WIDE });

  englishTest('the English home, a tab with its header and a lesson', async ({ page }) => {
    const found = await structureFindings(page, ['/', '/courses', '/foreign-session/electrical-foundations__step-001'], 'en');
    expect(found).toEqual([]);
  });
});

// States that only a user's action reaches: an open dialog, a running exam, a later page.
test.describe('Persian screens after an action', () => {
  test.use({ ...PERSIAN, viewport: NARROW });

  test('the country-code dialog open, the catalogue on its second page', async ({ page }) => {
    await page.goto('/auth/sign-in');
    await page.getByRole('button', { name: /^انتخاب کد کشور،/ }).click();
    await expect(page.getByRole('dialog')).toBeVisible();
    const found = await scanState(page, 'the country-code dialog');

    await page.goto('/(tabs)/courses');
    const pages = page.getByTestId('catalog-pagination');
    await pages.getByRole('button', { name: 'صفحه ۲' }).click();
    await expect(pages.getByRole('button', { name: 'صفحه ۲' })).toHaveAttribute('aria-current', 'page');
    found.push(...(await scanState(page, 'the catalogue, page 2')));
    expect(found).toEqual([]);
  });

  test('dialogs named by their titles: the exam confirmation, the new ticket message, the product image viewer', async ({
    page,
    context,
  }) => {
    await page.setViewportSize(WIDE);
    await signInLearner(context);
    const found: string[] = [];

    await page.goto('/exam/4');
    await page.getByTestId('exam-start').click();
    await page.getByTestId('exam-submit').click();
    await expect(page.getByRole('dialog', { name: 'ثبت نهایی آزمون' })).toBeVisible();
    found.push(...(await scanState(page, 'the exam confirmation')));

    await page.goto('/account/tickets/new');
    await page.getByRole('button', { name: 'ارسال تیکت' }).click();
    await expect(page.getByRole('dialog', { name: 'اطلاعات ناقص' })).toBeVisible();
    found.push(...(await scanState(page, 'the new ticket message')));

    await page.goto('/product/101');
    await page.getByTestId('product-stage').click();
    await expect(page.getByRole('dialog', { name: /^تصویر / })).toBeVisible();
    found.push(...(await scanState(page, 'the image viewer')));
    expect(found).toEqual([]);
  });

  test('the PDF pages on the document screen, in a session and full screen; the session image viewer named by its title', async ({
    page,
    context,
  }) => {
    await page.setViewportSize({ width: 800, height: 600 });
    await signInLearner(context);
    const found: string[] = [];
    const firstPage = page.locator('[data-testid="pdf-pages"] canvas').first();

    await page.goto(`/document?uri=${encodeURIComponent(`${BACKEND_ORIGIN}/media/files/handout.pdf`)}&title=handout`);
    await expect(firstPage).toBeVisible();
    found.push(...(await scanState(page, 'the document screen')));

    await page.goto('/session/605?courseId=6');
    await page.getByTestId('resource-chip-6052').click();
    await expect(firstPage).toBeVisible();
    found.push(...(await scanState(page, 'the session PDF')));
    await page.getByRole('button', { name: 'نمایش PDF تمام صفحه' }).click();
    await expect(page.getByTestId('pdf-full-screen').locator('canvas').first()).toBeVisible();
    found.push(...(await scanState(page, 'the PDF full screen')));
    await page.getByRole('button', { name: 'خروج از نمایش تمام صفحه PDF' }).click();

    await page.getByTestId('resource-chip-6054').click();
    await page.getByRole('button', { name: 'باز کردن تصویر برای بزرگنمایی' }).click();
    await expect(page.getByRole('dialog')).toBeVisible();
    found.push(...(await scanState(page, 'the session image viewer')));
    expect(found).toEqual([]);
  });

  test('an exam in progress', async ({ page, context }) => {
    await page.setViewportSize(WIDE);
    await signInLearner(context);
    await page.goto('/exam/4');
    await page.getByTestId('exam-start').click();
    await expect(page.getByTestId('exam-timer')).toBeVisible();
    await page.getByTestId('exam-option-11').click();
    await page.getByTestId('exam-option-21').click();
    expect(await scanState(page, 'a running exam')).toEqual([]);
  });
});

// Every spinner beside a loading text is named by it. The backend holds its replies (all but the
// profile, which the signed-in state waits for), so each screen stays in its loading state.
test.describe('spinners while loading', () => {
  test.use({ ...PERSIAN, viewport: WIDE });

  test('each loading state names its spinner', async ({ page, context }) => {
    await signInLearner(context);
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });
    await page.route(
      (url) => url.origin === BACKEND_ORIGIN && url.pathname.startsWith('/api/') && url.pathname !== '/api/auth/profile/',
      () => undefined,
    );
    const found: string[] = [];
    const paths = ['/', '/(tabs)/courses', '/shop', '/product/101', '/cart', '/checkout', '/course/1', '/teachers', '/blog/ecu-basics', '/account/tickets', '/account/tickets/1', '/account/notifications', '/account/orders', '/account/shop-orders', '/account/certificates'];
    for (const path of paths) {
      await page.goto(path);
      const spinners = page.locator('[role="progressbar"]');
      await expect(spinners.first(), path).toBeVisible();
      const result = await new AxeBuilder({ page }).withRules(['aria-progressbar-name']).analyze();
      for (const violation of result.violations as Violation[]) {
        found.push(`${path}: ${violation.nodes.map((node) => node.html.slice(0, 120)).join(' | ')}`);
      }
      // Named by the loading text beside it, not by a word of its own.
      const names = await spinners.evaluateAll((list) =>
        list.map(
          (spinner) =>
            document.getElementById(spinner.getAttribute('aria-labelledby') ?? '')?.textContent ?? spinner.getAttribute('aria-label') ?? '',
        ),
      );
      for (const name of names) if (!/در حال|Preparing/.test(name)) found.push(`${path}: a spinner named "${name}"`);
    }
    expect(found).toEqual([]);
  });
});

// The English section's own fixtures serve the lesson media and check that no API is called.
englishTest.describe('English screens', () => {
  englishTest.use(ENGLISH);
  englishTest.setTimeout(90_000);

  englishTest('the English section, wide and narrow', async ({ page }) => {
    await page.setViewportSize(WIDE);
    await scanAll(
      page,
      ['/', '/courses', '/blogs', '/contact', '/foreign-course/electrical-foundations', '/foreign-blog/first-steps-ecu-diagnostics'],
      'en',
    );
    await page.setViewportSize(NARROW);
    await scanAll(page, ['/', '/courses', '/foreign-session/electrical-foundations__step-001'], 'en');
  });

  englishTest('a lesson\'s reference image, its PDF and the PDF full screen', async ({ page }) => {
    await page.setViewportSize({ width: 800, height: 600 });
    await page.goto('/foreign-session/ecu-diagnostics__diagnostic-software-from-bosch');
    const found: string[] = [];
    await page.getByRole('button', { name: 'Open reference image' }).click();
    await expect(page.getByRole('dialog')).toBeVisible();
    found.push(...(await scanState(page, 'the reference image')));
    await page.getByRole('button', { name: 'Close' }).click();

    await page.getByTestId('foreign-resource-chip').filter({ hasText: 'PDF handout' }).click();
    await expect(page.locator('[data-testid="pdf-pages"] canvas').first()).toBeVisible();
    found.push(...(await scanState(page, 'the lesson PDF')));
    await page.getByRole('button', { name: 'Fullscreen' }).click();
    await expect(page.getByRole('dialog').locator('canvas').first()).toBeVisible();
    found.push(...(await scanState(page, 'the PDF full screen')));
    expect(found).toEqual([]);
  });
});
