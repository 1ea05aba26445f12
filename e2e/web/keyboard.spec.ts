// Where the keyboard focus goes: never into a screen that is not shown, onto the new view when
// the old one goes, onto the player a lesson starts in, clear of the floating tab bar, and it
// stays in a field on Enter; Enter in a multi-line field writes a line and sends nothing; a
// viewer over the screen leaves by Escape and gives the focus back to what opened it.
import type { BrowserContext, Page } from '@playwright/test';

import { resetBackend, SEEDED_USER } from '../support/backend';
import { addShellBridge, signInContext } from '../support/courses';
import { ENGLISH, expect as englishExpect, test as englishTest } from '../support/foreign-fixtures';
import { expect, PERSIAN, tabBarShell, test } from '../support/foundation-fixtures';
import { expectFocusOn, signInByKeyboard, tabTo } from '../support/keyboard';
import { asUser } from '../support/shop';

const WIDE = { width: 1280, height: 900 };

test.beforeEach(async () => {
  await resetBackend();
});

// The focused element when it lies in a part of the page hidden from the user (aria-hidden
// or inert), described; '' otherwise.
function focusInHidden(page: Page): Promise<string> {
  return page.evaluate(() => {
    const active = document.activeElement;
    if (!active || !active.closest('[aria-hidden="true"], [inert]')) return '';
    return `${active.tagName.toLowerCase()} "${active.getAttribute('aria-label') ?? (active.textContent ?? '').slice(0, 30)}"`;
  });
}

async function hiddenStopsOver40Tabs(page: Page): Promise<string[]> {
  const found: string[] = [];
  for (let presses = 0; presses < 40; presses += 1) {
    await page.keyboard.press('Tab');
    const hidden = await focusInHidden(page);
    if (hidden) found.push(hidden);
  }
  return found;
}

// Sending requests (anything but GET) to the API while `act` runs, once the page has had a
// moment to answer the keys.
async function writesDuring(page: Page, act: () => Promise<void>): Promise<string[]> {
  const writes: string[] = [];
  const listen = (request: { method: () => string; url: () => string }) => {
    if (request.method() !== 'GET' && request.url().includes('/api/')) writes.push(`${request.method()} ${request.url()}`);
  };
  page.on('request', listen);
  await act();
  // A blur or a send that the key starts happens within a frame or a timer's turn.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100))));
  page.off('request', listen);
  return writes;
}

test.describe('Persian audience', () => {
  test.use({ ...PERSIAN, viewport: WIDE });

  test('a screen not shown takes no focus: 40 Tabs after a tab switch and after opening a course', async ({ page }) => {
    await page.goto('/');
    await expect(page.getByTestId('home-category')).toHaveCount(8);
    const coursesTab = tabBarShell(page).getByRole('button', { name: 'دورهها', exact: true });
    await tabTo(page, coursesTab);
    await page.keyboard.press('Enter');
    await expect(coursesTab).toHaveAttribute('aria-current', 'page');
    await expect(page.getByTestId('catalog-count')).toBeVisible();
    expect(await hiddenStopsOver40Tabs(page), 'after switching to the courses tab').toEqual([]);

    // A course opened over the tabs: the tabs, their bar and headers are behind it.
    const card = page.getByRole('button', { name: /عیب‌یابی پیشرفته ECU/ }).first();
    await tabTo(page, card);
    await page.keyboard.press('Enter');
    await expect(page).toHaveURL(/\/course\/\d+/);
    await expect(page.getByTestId('course-title')).toBeVisible();
    expect(await hiddenStopsOver40Tabs(page), 'on a course opened over the tabs').toEqual([]);
  });

  test('a lesson started from the keyboard leaves the focus on the player, where Space pauses', async ({ page, context }) => {
    await signInContext(context);
    await page.goto('/session/605?courseId=6');
    const player = page.getByTestId('session-video');
    await tabTo(page, player.getByRole('button', { name: 'پخش ویدیو' }));
    await page.keyboard.press('Enter');
    const toggle = player.getByTestId('video-controls').getByRole('button').first();
    await expectFocusOn(toggle);
    await expect(toggle).toHaveAccessibleName('توقف ویدیو');
    await page.keyboard.press('Space');
    await expect(toggle).toHaveAccessibleName('پخش ویدیو');
    expect(await player.locator('video').evaluate((video: HTMLVideoElement) => video.paused)).toBe(true);
    await expectFocusOn(toggle);
    // Tab goes on through the player's own controls.
    await page.keyboard.press('Tab');
    await expectFocusOn(player.getByRole('slider', { name: 'موقعیت ویدیو' }));
  });

  test('after a sign-in and a checkout by keyboard the focus lands on the new view', async ({ page }) => {
    await page.goto('/auth/sign-in?mode=password');
    await signInByKeyboard(page, SEEDED_USER.phone, SEEDED_USER.password);
    await expect(tabBarShell(page).getByRole('button', { name: 'خانه' })).toHaveAttribute('aria-current', 'page');
    await expectFocusOn(page.getByRole('heading', { name: 'خانه', level: 1 }));
    // The next Tab goes on into the home screen, not back to the top of the page.
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => !!document.activeElement?.closest('main'))).toBe(true);

    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });
    await page.goto('/checkout');
    await tabTo(page, page.getByTestId('checkout-submit'));
    await page.keyboard.press('Enter');
    await expectFocusOn(page.getByTestId('draft-title'));
    await expect(page.getByTestId('draft-title')).toHaveText('اطلاعات تحویل ثبت شد');
  });

  test('back from the payment gateway, the focus lands on the result screen', async ({ page, context }) => {
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });
    const info = await call<{ defaults: Record<string, unknown> }>('GET', '/checkout/');
    const draft = await call<{ id: number }>('POST', '/checkout/', { ...info.defaults, send_id: 1, description: '' });
    await signInContext(context);
    await addShellBridge(context);

    await page.goto(`/?qv_shop_draft_id=${draft.id}&payment_status=failed`);
    await expect.poll(() => new URL(page.url()).pathname).toBe('/checkout');
    await expectFocusOn(page.getByTestId('draft-title'));

    await page.goto('/?qv_course_id=1&payment_status=failed');
    await expect(page.getByTestId('course-title')).toBeVisible();
    await expect
      .poll(() =>
        page.evaluate(() => {
          const active = document.activeElement;
          return active?.matches('h1, [role="heading"]') && active.checkVisibility() ? 'a heading' : active?.tagName;
        }),
      )
      .toBe('a heading');
  });

  test('a control reached by Tab stands clear of the floating tab bar: the home category tiles', async ({ page }) => {
    for (const viewport of [WIDE, { width: 800, height: 600 }]) {
      await page.setViewportSize(viewport);
      await page.goto('/');
      const tiles = page.getByTestId('home-category');
      await expect(tiles).toHaveCount(8);
      const bar = tabBarShell(page);
      await tabTo(page, tiles.first());
      for (let index = 0; index < 8; index += 1) {
        const tile = tiles.nth(index);
        await expectFocusOn(tile);
        await expect
          .poll(async () => {
            const [tileBox, barBox] = await Promise.all([tile.boundingBox(), bar.boundingBox()]);
            const acrossBar = tileBox!.x + tileBox!.width > barBox!.x && tileBox!.x < barBox!.x + barBox!.width;
            // Beside the bar nothing can be under it.
            return acrossBar ? barBox!.y - (tileBox!.y + tileBox!.height) : Number.POSITIVE_INFINITY;
          }, { message: `tile ${index + 1} at ${viewport.width}x${viewport.height}` })
          .not.toBeLessThan(0);
        await page.keyboard.press('Tab');
      }
    }
  });

  test('a card of a sideways strip reached by Tab shows whole: the featured courses of the home at 800x600', async ({ page }) => {
    await page.setViewportSize({ width: 800, height: 600 });
    await page.goto('/');
    const cards = page.getByTestId('featured-course');
    await expect(cards).toHaveCount(8);
    await tabTo(page, cards.first());
    const cut: string[] = [];
    for (let index = 0; index < 8; index += 1) {
      await expectFocusOn(cards.nth(index));
      // The strip scrolls a frame after the focus arrives.
      await expect
        .poll(async () => {
          const box = (await cards.nth(index).boundingBox())!;
          return box.x >= 0 && box.x + box.width <= 800;
        })
        .toBe(true)
        .catch(async () => cut.push(`card ${index + 1} at x ${(await cards.nth(index).boundingBox())!.x}`));
      await page.keyboard.press('Tab');
    }
    expect(cut).toEqual([]);
  });

  // Every kind of link (a box with the role, no address): where Enter takes the user, within the
  // app or to a new window for a file or an outside page.
  const LINKS: { path: string; name: string; to?: string; opens?: string | RegExp }[] = [
    { path: '/auth/sign-in', name: 'ثبتنام با اطلاعات کامل', to: '/auth/sign-up' },
    { path: '/product/101', name: 'فروشگاه', to: '/shop' },
    { path: '/product/101', name: 'دیاگ و اسکنر', to: '/shop?category=2' },
    { path: '/product/101', name: 'کاتالوگ PDF محصول', opens: 'https://example.com/catalogue/obd2.pdf' },
    { path: '/course/1', name: 'همه محصولات', to: '/shop' },
    { path: '/course/1', name: 'مشاهده فایل پیوست', opens: /\/media\/files\/handout\.pdf$/ },
    { path: '/course/201?type=in_person', name: 'مشاهده لینک مرتبط', opens: 'https://example.com/sensors' },
    { path: '/teachers/2', name: 'مدرسین', to: '/teachers' },
  ];

  test('Enter follows every kind of link', async ({ page, context }) => {
    await context.route('https://example.com/**', (route) => route.fulfill({ body: 'outside' }));
    for (const { path, name, to, opens } of LINKS) {
      const where = `"${name}" on ${path}`;
      await page.goto(path);
      const link = page.getByRole('link', { name, exact: true }).first();
      await link.focus();
      const popup = opens ? page.waitForEvent('popup', { timeout: 5000 }).catch(() => null) : null;
      await page.keyboard.press('Enter');
      if (to) {
        await expect.soft.poll(() => { const url = new URL(page.url()); return url.pathname + url.search; }, { message: where }).toBe(to);
      }
      if (popup) {
        const opened = await popup;
        expect.soft(opened?.url() ?? 'no window', where).toMatch(opens!);
        await opened?.close();
      }
    }
  });

  // Fields of forms whose Enter sends nothing (or that are not the form's last field).
  const ONE_LINE_FIELDS: { path: string; name: string; signedIn: boolean; cart?: boolean }[] = [
    { path: '/auth/sign-up', name: 'نام', signedIn: false },
    { path: '/auth/sign-up', name: 'کد ملی', signedIn: false },
    { path: '/account/change-password', name: 'رمز فعلی', signedIn: true },
    { path: '/account/edit-profile', name: 'نام', signedIn: true },
    { path: '/info/contact', name: 'نام', signedIn: false },
    { path: '/checkout', name: 'نام', signedIn: true, cart: true },
    { path: '/course/1', name: 'کد تخفیف', signedIn: true },
  ];

  test('Enter in a one-line field that sends nothing leaves the focus in the field', async ({ browser }) => {
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });
    const contexts: Record<string, BrowserContext> = {};
    for (const { path, name, signedIn } of ONE_LINE_FIELDS) {
      const kind = signedIn ? 'signed in' : 'signed out';
      if (!contexts[kind]) {
        contexts[kind] = await browser.newContext({ ...PERSIAN, viewport: WIDE });
        if (signedIn) await signInContext(contexts[kind]);
      }
      const page = await contexts[kind].newPage();
      await page.goto(path);
      const field = page.getByRole('textbox', { name, exact: true });
      await field.focus();
      await page.keyboard.type('۱۲');
      const writes = await writesDuring(page, () => page.keyboard.press('Enter'));
      expect.soft(writes, `${path} "${name}"`).toEqual([]);
      expect.soft(await field.evaluate((el) => el === document.activeElement), `${path} "${name}" keeps the focus`).toBe(true);
      await page.close();
    }
    for (const context of Object.values(contexts)) await context.close();
  });

  const MULTI_LINE_FIELDS: { path: string; name: string }[] = [
    { path: '/info/contact', name: 'پیام شما' },
    { path: '/account/tickets/new', name: 'شرح درخواست' },
    { path: '/account/tickets/1', name: 'ارسال پیام جدید' },
    { path: '/course/201?type=in_person', name: 'نظر خود را بنویسید' },
    { path: '/course/201?type=in_person', name: 'توضیحات (اختیاری)' },
  ];

  test('Enter in a multi-line field starts a new line and sends nothing', async ({ page, context }) => {
    await signInContext(context);
    for (const { path, name } of MULTI_LINE_FIELDS) {
      await page.goto(path);
      const field = page.getByRole('textbox', { name, exact: true });
      await field.focus();
      await page.keyboard.type('سطر اول');
      const writes = await writesDuring(page, () => page.keyboard.press('Enter'));
      await page.keyboard.type('سطر دوم');
      expect.soft(writes, `${path} "${name}"`).toEqual([]);
      await expect.soft(field, `${path} "${name}"`).toHaveValue('سطر اول\nسطر دوم');
      await expect.soft(field).toBeFocused();
    }
  });
});

// Names of the controls that take the focus on each press of `key`.
async function stopsOver(page: Page, presses: number, key = 'Tab'): Promise<string[]> {
  const stops: string[] = [];
  for (let press = 0; press < presses; press += 1) {
    await page.keyboard.press(key);
    stops.push(await page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.tagName ?? ''));
  }
  return stops;
}

test.describe('Persian audience, the host window', () => {
  test.use({ ...PERSIAN, viewport: { width: 800, height: 600 } });

  test('the session PDF full screen: its stops in order, left by Escape and by its button, each time the focus back on "تمام صفحه"; the image viewer too', async ({
    page,
    context,
  }) => {
    await signInContext(context);
    await page.goto('/session/605?courseId=6');
    await page.getByTestId('resource-chip-6052').click();
    await expect(page.locator('[data-testid="pdf-pages"] canvas').first()).toBeVisible();
    const opener = page.getByRole('button', { name: 'نمایش PDF تمام صفحه' });
    const fullScreen = page.getByTestId('pdf-full-screen');

    await tabTo(page, opener);
    await page.keyboard.press('Enter');
    await expect(fullScreen.locator('canvas').first()).toBeVisible();
    // The zoom bar, the pages, the exit button: the screen's controls in their order.
    const walk = ['کوچکنمایی PDF', 'بزرگنمایی PDF', 'تنظیم PDF با عرض صفحه', 'صفحات PDF', 'خروج از نمایش تمام صفحه PDF'];
    expect(await stopsOver(page, 5)).toEqual(walk);
    await page.keyboard.press('Escape');
    await expect(fullScreen).toHaveCount(0);
    await expectFocusOn(opener);

    await page.keyboard.press('Enter');
    await expect(fullScreen.locator('canvas').first()).toBeVisible();
    await tabTo(page, page.getByRole('button', { name: 'خروج از نمایش تمام صفحه PDF' }));
    await page.keyboard.press('Enter');
    await expect(fullScreen).toHaveCount(0);
    await expectFocusOn(opener);

    await page.getByTestId('resource-chip-6054').click();
    const image = page.getByRole('button', { name: 'باز کردن تصویر برای بزرگنمایی' });
    await tabTo(page, image);
    await page.keyboard.press('Enter');
    await expect(page.getByRole('dialog', { name: 'نقشه سیم‌کشی' })).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(page.getByRole('dialog')).toHaveCount(0);
    await expectFocusOn(image);
  });
});

englishTest.describe('English audience', () => {
  englishTest.use({ ...ENGLISH, viewport: WIDE });

  englishTest('the request form: Enter keeps the focus in a one-line field and writes a line in the details', async ({ page }) => {
    await page.goto('/contact');
    const name = page.getByRole('textbox', { name: 'Your name' });
    await name.focus();
    await page.keyboard.type('Sam');
    englishExpect(await writesDuring(page, () => page.keyboard.press('Enter'))).toEqual([]);
    await englishExpect(name).toBeFocused();

    const details = page.getByRole('textbox', { name: 'What should the course cover?' });
    await details.focus();
    await page.keyboard.type('ABS');
    await page.keyboard.press('Enter');
    await page.keyboard.type('CAN bus');
    await englishExpect(details).toHaveValue('ABS\nCAN bus');
    await englishExpect(details).toBeFocused();
  });

  englishTest('the reference image and the PDF full screen close by Escape and by their button, the focus back on the opener', async ({
    page,
  }) => {
    await page.goto('/foreign-session/ecu-diagnostics__diagnostic-software-from-bosch');
    const image = page.getByRole('button', { name: 'Open reference image' });
    const imageViewer = page.getByRole('dialog', { name: 'Reference image' });
    for (const close of ['Escape', 'Close']) {
      await tabTo(page, image);
      await page.keyboard.press('Enter');
      await englishExpect(imageViewer).toBeVisible();
      if (close === 'Close') await tabTo(page, imageViewer.getByRole('button', { name: 'Close' }));
      await page.keyboard.press(close === 'Close' ? 'Enter' : 'Escape');
      await englishExpect(imageViewer).toHaveCount(0);
      await expectFocusOn(image);
    }

    await page.getByTestId('foreign-resource-chip').filter({ hasText: 'PDF handout' }).click();
    const full = page.getByRole('button', { name: 'Fullscreen' });
    const pdfViewer = page.getByRole('dialog', { name: 'PDF handout' });
    for (const close of ['Escape', 'Close']) {
      await tabTo(page, full);
      await page.keyboard.press('Enter');
      await englishExpect(pdfViewer.locator('canvas').first()).toBeVisible();
      // The pages take the focus on their way to the close button.
      await tabTo(page, pdfViewer.getByRole('region', { name: 'صفحات PDF' }));
      if (close === 'Close') await tabTo(page, pdfViewer.getByRole('button', { name: 'Close' }));
      await page.keyboard.press(close === 'Close' ? 'Enter' : 'Escape');
      await englishExpect(pdfViewer).toHaveCount(0);
      await expectFocusOn(full);
    }
  });

  englishTest('a lesson started from the keyboard leaves the focus on the player', async ({ page }) => {
    await page.goto('/foreign-session/electrical-foundations__step-001');
    await tabTo(page, page.getByRole('button', { name: 'Play video lesson' }));
    await page.keyboard.press('Enter');
    await expectFocusOn(page.getByTestId('video-controls').getByRole('button').first());
  });
});
