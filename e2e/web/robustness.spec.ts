import { type Page } from '@playwright/test';

import { addFault, clearFaults, getRequests, resetBackend, SEEDED_USER, setOddData, type Fault } from '../support/backend';
import { signInContext } from '../support/courses';
import { expect, PERSIAN, test } from '../support/foundation-fixtures';

test.use(PERSIAN);

const SECOND_USER = { phone: '09123333333', password: SEEDED_USER.password } as const;
const RETRY = 'تلاش مجدد';

test.beforeEach(async () => {
  await resetBackend();
});

// Moves the app to another route the way its own links do, without a page load, so
// that requests already in flight keep running.
// The caller waits until the app runs (hydrated), or it would not follow the change.
async function navigateInApp(page: Page, path: string) {
  await page.evaluate((target) => {
    window.history.pushState({}, '', target);
    window.dispatchEvent(new PopStateEvent('popstate', { state: {} }));
  }, path);
  await expect.poll(() => new URL(page.url()).pathname).toBe(path);
}

// Either the screen's content or its error view with a retry: never a blank window.
async function expectDrawn(page: Page, what: string) {
  await page.waitForLoadState('networkidle');
  // The last replies may still be drawing when the network goes quiet.
  await expect
    .poll(async () => (await page.locator('#root').innerText()).trim(), { message: `${what} is blank` })
    .not.toBe('');
  const failed = await page.getByText(RETRY).count();
  if (failed > 0) await expect(page.getByText(RETRY).first(), what).toBeVisible();
}

for (const variant of [0, 1] as const) {
  test(`with odd backend data (variant ${variant}) every screen shows its content or its error view`, async ({
    page,
    context,
  }) => {
    test.setTimeout(60_000);
    await signInContext(context);
    await setOddData(variant);

    await page.goto('/');
    await expectDrawn(page, 'home');

    await page.getByRole('button', { name: 'دورهها', exact: true }).click();
    await expectDrawn(page, 'catalogue');
    for (const label of ['حضوری', 'آنلاین']) {
      const tab = page.getByRole('tab', { name: label, exact: true });
      if (await tab.count()) {
        await tab.first().click();
        await expectDrawn(page, `catalogue, ${label}`);
      }
    }
    const search = page.getByPlaceholder(/جستجو/);
    if (await search.count()) {
      await search.first().fill('ECU');
      await expectDrawn(page, 'catalogue search');
    }

    for (const path of ['/course/1', '/course/2?type=in_person']) {
      await page.goto(path);
      await expectDrawn(page, path);
      const tabs = page.getByTestId('course-tabs').getByRole('tab');
      for (let i = 0; i < (await tabs.count()); i += 1) {
        await tabs.nth(i).click();
        await expectDrawn(page, `${path}, tab ${i}`);
      }
    }

    await page.goto('/search');
    await expectDrawn(page, 'search');
    const field = page.getByRole('textbox');
    if (await field.count()) {
      await field.first().fill('ای سی یو');
      await expectDrawn(page, 'search results');
    }

    await page.evaluate(() => localStorage.clear());
    await page.goto('/auth/sign-in');
    await expectDrawn(page, 'sign-in');
  });
}

// A proxy's page answered with success in place of the list or record a screen loads: the
// screen shows the error view it shows for a failed request, and its retry loads again.
const PROXY_PAGE = '<html>proxy error</html>';
const notJson = (path: string): Fault => ({ method: 'GET', path, status: 200, body: PROXY_PAGE });
const brokenScreens: Array<{ name: string; faults: Fault[]; open: (page: Page) => Promise<unknown>; text: string }> = [
  {
    name: 'the home',
    faults: ['/banners/', '/categories/', '/courses/', '/courses/mine/'].map(notJson),
    open: (page) => page.goto('/'),
    text: 'اطلاعات صفحه اصلی دریافت نشد.',
  },
  {
    name: 'the courses tab',
    faults: [notJson('/catalog-courses/')],
    open: async (page) => {
      await page.goto('/');
      await page.getByRole('button', { name: 'دورهها', exact: true }).click();
    },
    text: 'ارتباط با سرور برقرار نشد. اتصال اینترنت را بررسی کنید.',
  },
  { name: 'the teachers list', faults: [notJson('/teachers/')], open: (page) => page.goto('/teachers'), text: 'دریافت فهرست مدرسین انجام نشد.' },
  { name: 'a teacher profile', faults: [notJson('/teachers/*/')], open: (page) => page.goto('/teachers/2'), text: 'دریافت پروفایل مدرس انجام نشد.' },
  {
    name: 'the articles',
    faults: [notJson('/articles/')],
    open: async (page) => {
      await page.goto('/profile');
      await page.getByRole('button', { name: 'مجله کوروان' }).click();
    },
    text: 'دریافت مقالهها انجام نشد.',
  },
  { name: 'the shop tab', faults: [notJson('/shop/products/')], open: (page) => page.goto('/shop'), text: 'دریافت محصولات فروشگاه انجام نشد.' },
  { name: 'my courses', faults: [notJson('/courses/mine/')], open: (page) => page.goto('/my-courses'), text: 'دریافت دورههای شما انجام نشد.' },
  { name: 'the certificates', faults: [notJson('/certificates/mine/')], open: (page) => page.goto('/account/certificates'), text: 'دریافت گواهیها انجام نشد.' },
  { name: 'the shop orders', faults: [notJson('/shop-orders/')], open: (page) => page.goto('/account/shop-orders'), text: 'دریافت سفارشها انجام نشد.' },
];

test.describe('a success reply that is not JSON', () => {
  for (const screen of brokenScreens) {
    test(`${screen.name} shows its error view and retries`, async ({ page, context }) => {
      await signInContext(context);
      for (const fault of screen.faults) await addFault(fault);
      await screen.open(page);
      await expect(page.getByText(screen.text)).toBeVisible();
      const retry = page.getByText(RETRY, { exact: true });
      await expect(retry).toBeVisible();

      await clearFaults();
      await retry.click();
      await expect(page.getByText(screen.text)).toHaveCount(0);
      await expect(retry).toHaveCount(0);
    });
  }
});

async function signInWithPasswordOnScreen(page: Page, user: { phone: string; password: string }) {
  await page.getByRole('tab', { name: 'رمز عبور' }).click();
  await page.getByPlaceholder('۰۹۱۲۱۲۳۴۵۶۷ یا ۹۱۲۱۲۳۴۵۶۷').fill(user.phone);
  await page.getByRole('textbox', { name: 'رمز عبور', exact: true }).fill(user.password);
  await page.getByRole('button', { name: 'ورود با رمز عبور' }).click();
  await expect.poll(() => new URL(page.url()).pathname).toBe('/');
}

// Records every phone number written as the cached user, in order.
async function recordUserWrites(page: Page) {
  await page.addInitScript(() => {
    const writes: string[] = [];
    (window as unknown as { __userWrites: string[] }).__userWrites = writes;
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key: string, value: string) {
      if (key === 'quorvane.user') writes.push(String(JSON.parse(value)?.phone));
      return setItem.call(this, key, value);
    };
  });
  return () => page.evaluate(() => (window as unknown as { __userWrites: string[] }).__userWrites);
}

const storedUserPhone = (page: Page) =>
  page.evaluate(() => JSON.parse(localStorage.getItem('quorvane.user') ?? 'null')?.phone ?? null);

test.describe('session races', () => {
  test('a slow profile of the first account never replaces the account signed in meanwhile', async ({
    page,
    context,
  }) => {
    await signInContext(context);
    const userWrites = await recordUserWrites(page);
    await addFault({ method: 'GET', path: '/auth/profile/', delayMs: 3000, times: 1 });
    const firstProfile = page.waitForRequest(/\/api\/auth\/profile\//);
    await page.goto('/');
    await firstProfile;
    await navigateInApp(page, '/auth/sign-in');
    await signInWithPasswordOnScreen(page, SECOND_USER);

    // The first account's profile has arrived by now.
    await expect
      .poll(async () => (await getRequests({ method: 'GET', path: '/api/auth/profile/' })).length, { timeout: 6000 })
      .toBeGreaterThanOrEqual(1);
    await page.waitForTimeout(3500);
    expect(await storedUserPhone(page)).toBe(SECOND_USER.phone);
    // Not even for a moment did the first account come back after the second signed in.
    const writes = await userWrites();
    expect(writes.slice(writes.indexOf(SECOND_USER.phone))).not.toContain(SEEDED_USER.phone);
  });

  test('a late 401 for the first account leaves the account signed in meanwhile signed in', async ({
    page,
    context,
  }) => {
    await signInContext(context);
    // The first account's profile is refused, refreshed, and its replay refused late.
    await addFault({ method: 'GET', path: '/auth/profile/', status: 401, body: { detail: 'expired' }, times: 1 });
    await addFault({ method: 'GET', path: '/auth/profile/', delayMs: 4000, status: 401, body: { detail: 'expired' }, times: 1 });
    const firstProfile = page.waitForRequest(/\/api\/auth\/profile\//);
    await page.goto('/');
    await firstProfile;
    await navigateInApp(page, '/auth/sign-in');
    await signInWithPasswordOnScreen(page, SECOND_USER);
    const second = await page.evaluate(() => localStorage.getItem('quorvane.access'));

    await page.waitForTimeout(4500);
    expect(new URL(page.url()).pathname).toBe('/');
    expect(await page.evaluate(() => localStorage.getItem('quorvane.access'))).toBe(second);
    expect(await storedUserPhone(page)).toBe(SECOND_USER.phone);
  });
});

test.describe('purchase races', () => {
  test('a slow discount reply for an older code never replaces the newer code', async ({ page, context }) => {
    await signInContext(context);
    await page.goto('/course/1');
    await addFault({ method: 'POST', path: '/courses/1/discount/validate/', delayMs: 2500, times: 1 });
    const input = page.getByPlaceholder('کد تخفیف');
    await input.fill('off20');
    await page.getByRole('button', { name: 'اعمال کد' }).click();
    await input.fill('norooz');
    // The older check holds the button until it settles; its reply is dropped, then the new code goes.
    await page.getByRole('button', { name: 'اعمال کد' }).click();
    await expect(input).toHaveValue('NOROOZ1405');
    await expect(page.getByTestId('course-price-final')).toHaveCount(1);
    const checks = await getRequests({ method: 'POST', path: '/api/courses/1/discount/validate/' });
    expect(checks.map((entry) => entry.body)).toEqual([{ discount_code: 'OFF20' }, { discount_code: 'NOROOZ' }]);
  });

  test('leaving the course page while a payment start is slow leaves no error and opens nothing', async ({
    page,
    context,
  }) => {
    const errors: string[] = [];
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    await context.addInitScript(() => {
      const opened: unknown[] = [];
      (window as unknown as { __opened: unknown[] }).__opened = opened;
      window.open = (...args: unknown[]) => {
        opened.push(args[0]);
        return null;
      };
    });
    await signInContext(context);
    await page.goto('/');
    await expect(page.getByRole('button', { name: 'خانه' })).toBeVisible();
    await navigateInApp(page, '/course/1');
    await addFault({ method: 'POST', path: '/courses/1/payment/start/', delayMs: 2000, times: 1 });
    await page.getByTestId('course-buy').click();
    await page.goBack();
    await expect.poll(() => new URL(page.url()).pathname).toBe('/');
    // The log entry gets its status once the slow reply has gone out.
    await expect
      .poll(async () => (await getRequests({ method: 'POST', path: '/api/courses/1/payment/start/' }))[0]?.status, {
        timeout: 5000,
      })
      .toBe(200);
    await page.waitForTimeout(500);
    expect(errors).toEqual([]);
    expect(await page.evaluate(() => (window as unknown as { __opened: unknown[] }).__opened)).toEqual([]);
    await expect(page).toHaveURL(/\/$/);
  });
});

