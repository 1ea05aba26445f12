import { expect, test, type Page } from '@playwright/test';

import { addFault, BACKEND_ORIGIN, clearFaults, resetBackend, setBackendConfig, signInThroughApi } from '../support/backend';
import { PERSIAN, signInContext, toPersianDigits } from '../support/courses';
import { model, modelDrawn } from '../support/ecu-model';
import { runPageClock } from '../support/patience';
import { changedPixels, elementPicture } from '../support/pixels';

test.use({ ...PERSIAN, viewport: { width: 480, height: 900 } });

test.beforeEach(async ({ page }) => {
  await resetBackend();
  // Counts the model's draw calls, so a test can tell whether frames are rendered.
  await page.addInitScript(() => {
    const page = window as unknown as { __draws: number };
    page.__draws = 0;
    for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
      const draw = context.prototype.drawElements;
      context.prototype.drawElements = function (this: WebGLRenderingContext, ...args: Parameters<typeof draw>) {
        page.__draws += 1;
        return draw.apply(this, args);
      };
    }
  });
});

const LIBRARY_USER = { phone: '09125550110', password: 'Passw0rd!' };

async function signInAs(page: Page, phone: string, password: string) {
  const tokens = await signInThroughApi(phone, password);
  await page.context().addInitScript((t) => {
    localStorage.setItem('quorvane.access', t.access);
    localStorage.setItem('quorvane.refresh', t.refresh);
    localStorage.setItem('quorvane.user', JSON.stringify(t.user));
  }, tokens);
}

async function openTab(page: Page, label: string) {
  const button = page.getByTestId('tab-bar-shell').getByRole('button', { name: label, exact: true });
  await button.click();
  await expect(button).toHaveAttribute('aria-current', 'page');
}

test.describe('ECU model', () => {
  test('turns while the home is shown, stops on another tab and resumes where it stopped', async ({ page }) => {
    // Frame times come from a fake clock, so the turn is measured in exact steps.
    await page.clock.install();
    await page.goto('/');
    await modelDrawn(page);
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);

    const a = await elementPicture(page, model(page));
    await runPageClock(page, 1500);
    const b = await elementPicture(page, model(page));
    const turning = changedPixels(a, b);
    expect(turning).toBeGreaterThan(1000);

    await openTab(page, 'فروشگاه');
    const drawsAway = await page.evaluate(() => (window as unknown as { __draws: number }).__draws);
    await runPageClock(page, 3000);
    expect(await page.evaluate(() => (window as unknown as { __draws: number }).__draws)).toBe(drawsAway);
    await openTab(page, 'خانه');
    await runPageClock(page, 34);
    const back = await elementPicture(page, model(page));
    // Had it turned while away, it would have moved further than in the 1.5 s above.
    expect(changedPixels(b, back)).toBeLessThan(turning / 2);
  });

  test('the wheel over the model scrolls the page, and a home reload takes the model from the cache', async ({ page }) => {
    const glbRequests: string[] = [];
    page.on('request', (request) => {
      if (request.url().endsWith('.glb')) glbRequests.push(request.url());
    });
    await addFault({ method: 'GET', path: '/banners/', status: 500, times: 1 });
    await page.goto('/');
    await modelDrawn(page);

    const box = (await model(page).boundingBox())!;
    // How far the nearest scrolling ancestor of the model has scrolled.
    const scrolled = () =>
      model(page).evaluate((element) => {
        for (let node = element.parentElement; node; node = node.parentElement) {
          const { overflowY } = getComputedStyle(node);
          if ((overflowY === 'auto' || overflowY === 'scroll') && node.scrollHeight > node.clientHeight) return node.scrollTop;
        }
        return -1;
      });
    const before = await scrolled();
    expect(before).toBeGreaterThanOrEqual(0);
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel(0, 240);
    await expect.poll(scrolled).toBeGreaterThan(before + 100);

    // The strip's reload replaces the whole tab and mounts the viewer anew.
    await page.getByTestId('home-partial-failure').click();
    await expect(page.getByTestId('home-banners')).toBeVisible();
    await modelDrawn(page);
    expect(glbRequests).toHaveLength(1);
  });
});

test('the carousel moves 0 → 1 → 2 → 0 every 5200 ms; one banner shows no dots; a failed model leaves the home usable', async ({ page }) => {
  // Without the model no frames are drawn, so the fake clock runs fast; the home must
  // stay usable without it.
  let modelRefused!: () => void;
  const refused = new Promise<void>((done) => (modelRefused = done));
  await page.route('**/*.glb', (route) => {
    modelRefused();
    return route.abort();
  });
  await page.clock.install();
  await page.goto('/');
  await expect(page.getByTestId('banner-card')).toHaveCount(3);
  await expect(page.getByTestId('home-ecu')).toBeVisible();
  // The software renderer starts before the model is asked for and is given up after it
  // fails: seconds on a busy machine.
  await refused;
  await expect(model(page).locator('canvas')).toHaveCount(0, { timeout: 20_000 });

  const dots = page.getByTestId('banner-dot');
  const active = async () => {
    const states = await dots.evaluateAll((list) => list.map((d) => d.getAttribute('data-shown')));
    return states.indexOf('true');
  };
  // From here on only the test moves the clock, so a slow step of the test on a busy machine
  // lets no extra tick through: each 5200 ms run is exactly one step of the carousel, from
  // wherever the slower start left it.
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
  const seen = [await active()];
  for (let tick = 0; tick < 3; tick += 1) {
    await page.clock.runFor(5200);
    await expect.poll(active).toBe((seen[seen.length - 1] + 1) % 3);
    seen.push(await active());
  }
  expect(seen).toEqual([0, 1, 2, 0].map((step) => (step + seen[0]) % 3));
  await page.clock.resume();

  await setBackendConfig({ appBannerCount: 1 });
  await page.reload();
  await expect(page.getByTestId('banner-card')).toHaveCount(1);
  await expect(dots).toHaveCount(0);

  await setBackendConfig({ appBannerCount: 0 });
  await page.reload();
  await expect(page.getByTestId('home-top-row')).toBeVisible();
  await expect(page.getByTestId('home-banners')).toHaveCount(0);
});

test('the carousel holds still while the pointer is over it or the focus is in it', async ({ page }) => {
  // No model, so no frames: only the test moves the fake clock.
  await page.route('**/*.glb', (route) => route.abort());
  await page.clock.install();
  await page.goto('/');
  const carousel = page.getByTestId('home-banners');
  const cards = page.getByTestId('banner-card');
  await expect(cards).toHaveCount(3);
  await expect(model(page).locator('canvas')).toHaveCount(0, { timeout: 20_000 });
  const dots = page.getByTestId('banner-dot');
  const active = () => dots.evaluateAll((list) => list.map((d) => d.getAttribute('data-shown')).indexOf('true'));
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
  // Two full steps pass in each state: a carousel held still shows the same banner after them.
  const twoSteps = async () => {
    const before = await active();
    await page.clock.runFor(2 * 5200);
    return { before, after: await active() };
  };

  const box = (await carousel.boundingBox())!;
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  const hovered = await twoSteps();
  expect(hovered.after).toBe(hovered.before);

  await page.mouse.move(box.x + box.width / 2, box.y + box.height + 200);
  await page.clock.runFor(5200);
  await expect.poll(active).toBe((hovered.after + 1) % 3);

  const shown = await active();
  await cards.nth(shown).focus();
  const focused = await twoSteps();
  expect(focused).toEqual({ before: shown, after: shown });

  await page.getByRole('button', { name: 'مشاهده همه' }).first().focus();
  await page.clock.runFor(5200);
  await expect.poll(active).toBe((shown + 1) % 3);
});

test('the library card sums the library; progress above 100 shows 100 and a missing one 0', async ({ page }) => {
  await signInAs(page, LIBRARY_USER.phone, LIBRARY_USER.password);
  await page.goto('/');
  await expect(page.getByTestId('library-figure')).toHaveText(['۵', '۳', '۲']);
  await expect(page.getByTestId('library-card')).toHaveCount(4);
  await expect(page.getByTestId('library-progress').first()).toHaveText(`${toPersianDigits(100)}٪`);
  await expect(page.getByTestId('library-progress').nth(1)).toHaveText(`${toPersianDigits(0)}٪`);
});

test('a sign-out during a slow library load, then another account: only the new account\'s library shows', async ({
  page,
  context,
}) => {
  await signInContext(context);
  await addFault({ method: 'GET', path: '/courses/mine/', delayMs: 2500, times: 1 });
  const libraryAsked = page.waitForRequest((request) => request.url().includes('/api/courses/mine/'));
  let profileReplies = 0;
  page.on('response', (response) => {
    if (response.url().includes('/api/auth/profile/')) profileReplies += 1;
  });
  await page.goto('/');
  await libraryAsked;
  // The start-up profile and the tab group's own session check pass first.
  await expect.poll(() => profileReplies).toBe(2);

  // The session check on coming back to the app finds the session dead (the replay
  // after the token refresh too).
  await addFault({ method: 'GET', path: '/auth/profile/', status: 401, times: 2 });
  await page.evaluate(() => {
    for (const state of ['hidden', 'visible']) {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
      document.dispatchEvent(new Event('visibilitychange'));
    }
  });
  await page.getByRole('tab', { name: 'رمز عبور' }).click();
  await page.getByPlaceholder('۰۹۱۲۱۲۳۴۵۶۷ یا ۹۱۲۱۲۳۴۵۶۷').fill(LIBRARY_USER.phone.slice(1));
  await page.getByRole('textbox', { name: 'رمز عبور', exact: true }).fill(LIBRARY_USER.password);
  await page.getByRole('button', { name: 'ورود با رمز عبور' }).click();

  const figures = page.getByTestId('library-figure');
  await expect(figures).toHaveText(['۵', '۳', '۲']);
  // Past the first account's library reply.
  await page.waitForTimeout(2500);
  await expect(figures).toHaveText(['۵', '۳', '۲']);
  await expect(page.getByTestId('home-user')).toContainText('پویا نادری');
});

test('all four sources failing while signed in shows the error view; its retry loads again', async ({ page, context }) => {
  await signInContext(context);
  for (const path of ['/banners/', '/categories/', '/courses/', '/courses/mine/']) {
    await addFault({ method: 'GET', path, status: 500 });
  }
  let profileReplies = 0;
  page.on('response', (response) => {
    if (response.url().includes('/api/auth/profile/')) profileReplies += 1;
  });
  await page.goto('/');
  // The start-up profile and the tab group's session check; the check's fresh user
  // record loads the home once more.
  await expect.poll(() => profileReplies).toBe(2);
  await expect(page.getByText('اطلاعات صفحه اصلی دریافت نشد. اتصال اینترنت را بررسی کنید.', { exact: true })).toBeVisible();
  await expect(page.getByTestId('home-top-row')).toHaveCount(0);
  await clearFaults();
  await page.getByText('تلاش مجدد', { exact: true }).click();
  await expect(page.getByTestId('library-overview')).toBeVisible();
  await expect(page.getByTestId('home-partial-failure')).toHaveCount(0);
});

// Every `error` event the page sees, whatever its target. A resource that fails to load raises
// one on its element that does not bubble and carries no message; the window sees it in the
// capture phase, as it sees a script error (an ErrorEvent on the window itself).
async function recordErrorEvents(page: Page) {
  await page.addInitScript(() => {
    const seen: Array<{ at: string; target: string; src: string; message: string }> = [];
    (window as unknown as { __errorEvents: typeof seen }).__errorEvents = seen;
    window.addEventListener(
      'error',
      (event) => {
        const target = event.target;
        const element = target instanceof Element ? target : null;
        const name = element
          ? element.tagName
          : target === window
            ? 'window'
            : target === document
              ? 'document'
              : Object.prototype.toString.call(target);
        const src = element?.getAttribute('src') ?? element?.getAttribute('href') ?? '';
        const message = event instanceof ErrorEvent ? `${event.message} ${event.filename}:${event.lineno}` : '';
        seen.push({ at: location.pathname, target: name, src, message });
      },
      true,
    );
  });
}

// Every picture in the window has loaded or failed (pictures out of it load lazily).
async function imagesSettled(page: Page) {
  const settled = () =>
    page.evaluate(() =>
      Array.from(document.images).every((image) => {
        const box = image.getBoundingClientRect();
        const outside = box.bottom <= 0 || box.top >= innerHeight || box.right <= 0 || box.left >= innerWidth;
        return image.complete || box.width === 0 || outside;
      }),
    );
  await expect.poll(settled).toBe(true);
  await page.waitForTimeout(500);
}

test('the tab pages raise no error event at start and on tab switches but for a picture the backend lacks', async ({
  page,
}) => {
  test.setTimeout(60_000);
  await recordErrorEvents(page);
  // Category 6 names a picture the sample backend does not have; its artwork falls back to the icon.
  const missing = `${BACKEND_ORIGIN}/media/categories/missing.png`;
  const walk = async () => {
    await page.goto('/');
    await expect(page.getByTestId('category-artwork').first()).toBeVisible();
    await imagesSettled(page);
    for (const label of ['دورهها', 'پروفایل', 'خانه', 'فروشگاه', 'دورههای من', 'خانه']) {
      await openTab(page, label);
      await imagesSettled(page);
    }
    const seen = await page.evaluate(
      () => (window as unknown as { __errorEvents: { at: string; target: string; src: string }[] }).__errorEvents,
    );
    // Asked once by each tab that draws that category (the home's row, the courses tab's rail).
    expect(seen.filter(({ target, src }) => target !== 'IMG' || src !== missing)).toEqual([]);
    expect(seen.map(({ at }) => at).sort()).toEqual([...new Set(seen.map(({ at }) => at))].sort());
    expect(seen.some(({ at }) => at === '/')).toBe(true);
  };

  await walk();
  // Signed in, with an avatar on the home and the profile.
  await signInAs(page, LIBRARY_USER.phone, LIBRARY_USER.password);
  await walk();
  await expect(page.getByTestId('home-top-row')).toBeVisible();
});
