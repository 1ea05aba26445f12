// The page as assistive technology and a keyboard user meet it: the document's language, the
// states of chosen controls, and sign-in, paging, checkout, the cart, the shop, the forms and the
// course page's section tabs with the keyboard alone.
import type { Locator, Page } from '@playwright/test';

import { addFault, getOtp, getRequests, resetBackend, SEEDED_USER } from '../support/backend';
import { signInContext } from '../support/courses';
import { test as englishTest } from '../support/foreign-fixtures';
import { ENGLISH, expect, PERSIAN, tabBarShell, test } from '../support/foundation-fixtures';
import { expectFocusOn, signInByKeyboard, tabTo } from '../support/keyboard';
import { signInLearner } from '../support/learning';
import { asUser } from '../support/shop';

const WIDE = { width: 1280, height: 900 };

test.beforeEach(async () => {
  await resetBackend();
});

// Pixels that differ by more than anti-aliasing noise between two screenshots of one size,
// counted by the page itself so the pictures need not cross back.
async function changedPixels(page: Page, a: Buffer, b: Buffer): Promise<number> {
  return page.evaluate(
    async ([first, second]) => {
      const read = async (base64: string) => {
        const image = new Image();
        image.src = `data:image/png;base64,${base64}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.naturalWidth;
        canvas.height = image.naturalHeight;
        const context = canvas.getContext('2d')!;
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, canvas.width, canvas.height).data;
      };
      const [x, y] = [await read(first), await read(second)];
      if (x.length !== y.length) return Number.POSITIVE_INFINITY;
      let count = 0;
      for (let i = 0; i < x.length; i += 4) {
        if (Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2]) > 24) count += 1;
      }
      return count;
    },
    [a.toString('base64'), b.toString('base64')] as const,
  );
}

test.describe('document language', () => {
  test('Persian screens are "fa" with their text read right to left; the English section is "en"', async ({ browser }) => {
    const persian = await browser.newContext({ ...PERSIAN, viewport: WIDE });
    const page = await persian.newPage();
    await page.goto('/(tabs)/courses');
    await expect(page.locator('html')).toHaveAttribute('lang', 'fa');
    await expect(page.locator('html')).not.toHaveAttribute('dir', /./);
    const heading = page.getByRole('heading', { name: 'دورهها' });
    expect(await heading.evaluate((el) => el.matches(':dir(rtl)'))).toBe(true);
    // The English section opened by the Persian audience is still English.
    await page.goto('/courses');
    await expect(page.getByRole('heading', { name: 'Courses' })).toBeVisible();
    await expect(page.locator('html')).toHaveAttribute('lang', 'en');
    await persian.close();

    const english = await browser.newContext({ ...ENGLISH, viewport: WIDE });
    const other = await english.newPage();
    await other.goto('/');
    await expect(tabBarShell(other).getByRole('button', { name: 'Home' })).toBeVisible();
    await expect(other.locator('html')).toHaveAttribute('lang', 'en');
    expect(await other.getByRole('button', { name: 'Home' }).evaluate((el) => el.matches(':dir(ltr)'))).toBe(true);
    await english.close();
  });

  // The pre-rendered pages say "en"; the running app says "fa". Nothing on screen may move
  // between the two: each screen is drawn once with each language, with time standing still
  // (only the edges of round shapes may be smoothed a shade differently on the second pass).
  test('the language change moves nothing on five screens', async ({ browser }) => {
    const screens = [
      { audience: PERSIAN, path: '/', ready: (p: Page) => p.getByText('دورههای تخصصی').first() },
      { audience: PERSIAN, path: '/(tabs)/courses', ready: (p: Page) => p.getByTestId('catalog-count') },
      { audience: PERSIAN, path: '/auth/sign-in', ready: (p: Page) => p.getByRole('tab', { name: 'رمز عبور' }) },
      { audience: PERSIAN, path: '/course/1', ready: (p: Page) => p.getByTestId('course-title') },
      { audience: ENGLISH, path: '/courses', ready: (p: Page) => p.getByRole('heading', { name: 'Courses' }) },
    ];
    for (const { audience, path, ready } of screens) {
      const context = await browser.newContext({ ...audience, viewport: WIDE });
      const page = await context.newPage();
      await page.clock.install();
      await page.goto(path);
      await expect(ready(page)).toBeVisible();
      await page.waitForLoadState('networkidle');
      const language = await page.evaluate(() => document.documentElement.lang);
      expect(language, path).toBe(audience === PERSIAN ? 'fa' : 'en');
      await page.clock.pauseAt(Date.now() + 60_000);
      // A carousel step already under way scrolls smoothly in the browser's own time.
      await page.waitForTimeout(1000);
      const shot = () => page.screenshot({ animations: 'disabled', mask: [page.locator('canvas')] });
      const running = await shot();
      await page.evaluate(() => {
        document.documentElement.lang = document.documentElement.lang === 'fa' ? 'en' : 'fa';
      });
      const switched = await shot();
      // A moved row or another font changes thousands of pixels; a stray edge pixel is noise.
      expect(await changedPixels(page, running, switched), `${path}: pixels changed by the language`).toBeLessThan(20);
      await context.close();
    }
  });
});

test.describe('Persian audience', () => {
  test.use({ ...PERSIAN, viewport: WIDE });

  test('the tab bar and the page numbers mark the current one as the selection moves', async ({ page }) => {
    await page.goto('/');
    const bar = tabBarShell(page);
    const current = () => bar.locator('[aria-current="page"]');
    await expect(current()).toHaveCount(1);
    await expect(current()).toHaveAccessibleName('خانه');
    await bar.getByRole('button', { name: 'دورهها', exact: true }).click();
    await expect(current()).toHaveAccessibleName('دورهها');
    await expect(bar.getByRole('button', { name: 'خانه' })).not.toHaveAttribute('aria-current', /./);

    const pages = page.getByTestId('catalog-pagination');
    await expect(pages.getByRole('button', { name: 'صفحه ۱' })).toHaveAttribute('aria-current', 'page');
    await expect(pages.locator('[aria-current]')).toHaveCount(1);
    // With the keyboard alone: back from the end of the page to page 2, and Space.
    const second = pages.getByRole('button', { name: 'صفحه ۲' });
    await tabTo(page, second, 'Shift+Tab');
    await page.keyboard.press('Space');
    await expect(second).toHaveAttribute('aria-current', 'page');
    await expect(pages.getByRole('button', { name: 'صفحه ۱' })).not.toHaveAttribute('aria-current', /./);
    await expect(pages.locator('[aria-current]')).toHaveCount(1);
    // Disabled arrows say so.
    await expect(pages.getByRole('button', { name: 'صفحه بعد' })).not.toHaveAttribute('aria-disabled', 'true');
  });

  test('a keyboard user signs in: the mode tabs answer the arrows and Space', async ({ page }) => {
    await page.goto('/auth/sign-in');
    const sms = page.getByRole('tab', { name: 'کد پیامکی' });
    const password = page.getByRole('tab', { name: 'رمز عبور' });
    await expect(page.getByRole('tablist')).toHaveCount(1);
    await expect(sms).toHaveAttribute('aria-selected', 'true');
    // One Tab stop for the list: the chosen tab.
    await expect(password).toHaveAttribute('tabindex', '-1');
    await tabTo(page, sms);
    // The password segment lies to the left of the SMS one.
    await page.keyboard.press('ArrowLeft');
    await expect(password).toHaveAttribute('aria-selected', 'true');
    await expectFocusOn(password);
    await expect(page.getByText('اگر قبلاً در پروفایل رمز تعیین کردهاید، با رمز عبور وارد شوید.')).toBeVisible();
    await page.keyboard.press('ArrowRight');
    await expectFocusOn(sms);
    await expect(sms).toHaveAttribute('aria-selected', 'true');
    await page.keyboard.press('End');
    await expect(password).toHaveAttribute('aria-selected', 'true');
    await page.keyboard.press('Space');
    await expect(password).toHaveAttribute('aria-selected', 'true');

    await signInByKeyboard(page, SEEDED_USER.phone, SEEDED_USER.password);
    await expect(tabBarShell(page).getByRole('button', { name: 'خانه' })).toHaveAttribute('aria-current', 'page');
    const logins = await getRequests({ method: 'POST', path: '/api/auth/token/' });
    expect(logins.map((entry) => entry.status)).toEqual([200]);
  });

  test('checkout by keyboard: the delivery radios are one stop that the arrows and Space drive', async ({ page, context }) => {
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });
    await signInContext(context);
    await page.goto('/checkout');
    const group = page.getByRole('radiogroup', { name: 'روش ارسال' });
    const support = group.getByRole('radio', { name: /هماهنگی با پشتیبانی/ });
    const post = group.getByRole('radio', { name: /پست پیشتاز/ });
    const courier = group.getByRole('radio', { name: /پیک موتوری/ });
    await expect(support).toHaveAttribute('aria-checked', 'true');
    await expect(group.locator('[tabindex="0"]')).toHaveCount(1);

    await tabTo(page, support);
    await page.keyboard.press('ArrowDown');
    await expect(post).toHaveAttribute('aria-checked', 'true');
    await expectFocusOn(post);
    await expect(support).toHaveAttribute('aria-checked', 'false');
    await page.keyboard.press('ArrowLeft');
    await expect(courier).toHaveAttribute('aria-checked', 'true');
    await page.keyboard.press('ArrowDown');
    await expect(support).toHaveAttribute('aria-checked', 'true');
    await expectFocusOn(support);
    await page.keyboard.press('ArrowUp');
    await expect(courier).toHaveAttribute('aria-checked', 'true');
    // Space chooses the focused option.
    await post.focus();
    await page.keyboard.press('Space');
    await expect(post).toHaveAttribute('aria-checked', 'true');
    // The next Tab leaves the group for the field below, which keeps the focus once the page
    // has scrolled it into view.
    await page.keyboard.press('Tab');
    const note = page.getByRole('textbox', { name: 'توضیحات سفارش (اختیاری)' });
    await expectFocusOn(note);
    await page.waitForTimeout(500);
    await expectFocusOn(note);

    await tabTo(page, page.getByTestId('checkout-submit'));
    await page.keyboard.press('Enter');
    await expect(page.getByTestId('draft-title')).toHaveText('اطلاعات تحویل ثبت شد');
    const [draft] = await getRequests({ method: 'POST', path: '/api/checkout/' });
    expect(draft.body).toMatchObject({ send_id: 1 });
  });

  test('after a quantity change by keyboard the focus stays on the counter: the cart and the product page', async ({ page, context }) => {
    const { call } = await asUser();
    const cart = await call<{ items: { id: number }[] }>('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });
    const id = cart.items[0].id;
    await signInContext(context);
    await page.goto('/cart');
    const line = page.getByTestId(`cart-item-${id}`);
    const plus = line.getByRole('button', { name: 'افزایش تعداد' });
    const minus = line.getByRole('button', { name: 'کاهش تعداد' });
    await tabTo(page, plus);
    await page.keyboard.press('Enter');
    await expect(page.getByTestId(`cart-quantity-${id}`)).toHaveText('۲');
    await expectFocusOn(plus);
    // At the product's limit of three the plus button stays disabled: the minus beside it
    // takes the focus.
    await page.keyboard.press('Space');
    await expect(page.getByTestId(`cart-quantity-${id}`)).toHaveText('۳');
    await expect(plus).toBeDisabled();
    await expectFocusOn(minus);
    await page.keyboard.press('Enter');
    await expect(page.getByTestId(`cart-quantity-${id}`)).toHaveText('۲');
    await expectFocusOn(minus);

    // The product page's counter, which changes at once: the same hand-over at either end.
    await page.goto('/product/101');
    const productPlus = page.getByRole('button', { name: 'افزایش تعداد' });
    const productMinus = page.getByRole('button', { name: 'کاهش تعداد' });
    const quantity = page.getByTestId('quantity');
    await tabTo(page, productPlus);
    await page.keyboard.press('Enter');
    await expect(quantity).toHaveText('۲');
    await expectFocusOn(productPlus);
    await page.keyboard.press('Space');
    await expect(quantity).toHaveText('۳');
    await expect(productPlus).toBeDisabled();
    await expectFocusOn(productMinus);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await expect(quantity).toHaveText('۱');
    await expect(productMinus).toBeDisabled();
    await expectFocusOn(productPlus);
  });
});

// What a screen reader reads, from the browser's accessibility tree.
const PRIVATE_USE = /[\uE000-\uF8FF\u{F0000}-\u{FFFFD}\u{100000}-\u{10FFFD}]/u;

type ReaderTree = { lines: string[]; mains: number; navigations: string[] };

// The tree of the settled page; an icon-font glyph (a private-use character) anywhere in it
// is a glyph read as text. The checks are soft, so one run tells every fault of a screen.
async function readerTree(page: Page, where: string): Promise<ReaderTree> {
  await page.waitForLoadState('networkidle');
  await expect(page.getByText(/در حال (دریافت|بارگذاری)/)).toHaveCount(0);
  const lines = (await page.locator('body').ariaSnapshot()).split('\n');
  expect.soft(lines.filter((line) => PRIVATE_USE.test(line)), `${where}: icon glyphs read as text`).toEqual([]);
  return {
    lines,
    mains: lines.filter((line) => /^\s*- main\b/.test(line)).length,
    navigations: lines.flatMap((line) => /^\s*- navigation(?: "([^"]*)")?/.exec(line)?.[1] ?? []),
  };
}

// Visible texts and labels in Persian letters that a screen reader would not speak as Persian.
async function persianNotMarked(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const persian = /[\u0600-\u06FF]/;
    const found = new Set<string>();
    for (const element of document.body.querySelectorAll('*')) {
      if (element.closest('[aria-hidden="true"]') || !element.checkVisibility()) continue;
      const spoken = element.closest('[lang]')?.getAttribute('lang');
      const ownText = [...element.childNodes]
        .filter((node) => node.nodeType === Node.TEXT_NODE)
        .map((node) => node.textContent ?? '')
        .join('');
      for (const words of [element.getAttribute('aria-label') ?? '', ownText]) {
        if (persian.test(words) && spoken !== 'fa') found.add(words.trim());
      }
    }
    return [...found];
  });
}

test.describe('the accessibility tree, Persian audience', () => {
  test.use({ ...PERSIAN, viewport: WIDE });

  test('home, product and checkout: words only in names, one main region, the tab bar a named navigation', async ({ page, context }) => {
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });
    await signInContext(context);
    await page.goto('/');
    const home = await readerTree(page, 'home');
    expect.soft(home.mains).toBe(1);
    expect.soft(home.navigations).toEqual(['پیمایش اصلی']);
    expect.soft(home.lines).toContainEqual(expect.stringMatching(/^\s*- heading "خانه" \[level=1\]/));
    // English that the screen itself writes is spoken as English.
    await expect.soft(page.getByText('ECU Model', { exact: true })).toHaveAttribute('lang', 'en');

    // A screen pushed over the tabs is then the only main region, and the tab bar is gone.
    await tabBarShell(page).getByRole('button', { name: 'فروشگاه' }).click();
    await page.getByRole('button', { name: /اسکنر OBD2 حرفهای/ }).first().click();
    await expect(page.getByRole('button', { name: 'افزودن به سبد خرید' })).toBeVisible();
    const product = await readerTree(page, 'product');
    expect.soft([product.mains, product.navigations]).toEqual([1, []]);

    await page.goto('/checkout');
    await expect(page.getByRole('radiogroup', { name: 'روش ارسال' })).toBeVisible();
    const checkout = await readerTree(page, 'checkout');
    expect.soft([checkout.mains, checkout.navigations]).toEqual([1, []]);
  });

  // Buttons in the tree without a name: `- button` with no quoted name after it.
  const unnamedButtons = (tree: ReaderTree) => tree.lines.filter((line) => /^\s*- button(?! ")/.test(line));

  test('names say what the screen shows: counts, badges, stars, the spinner and every cart button', async ({ page, context }) => {
    // Signed out, the lesson screen waits with a spinner that says what it waits for.
    await page.goto('/session/1?courseId=1');
    await expect(page.getByRole('progressbar')).toHaveAccessibleName(/\S/);

    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });
    // A product without a picture: its picture button shows only an icon.
    const cart = await call<{ items: { id: number; product: { id: number } }[] }>('POST', '/cart/items/', { product_id: 110, detail_ids: [], quantity: 1 });
    await signInContext(context);
    await page.goto('/profile');
    // The badges show the cart's two items and the one unread notification, in Persian digits;
    // the cart's name says its count in ASCII digits, and the bell's name is the same at any count.
    const cartButton = page.getByRole('button', { name: /^سبد خرید/ });
    await expect(cartButton).toHaveAccessibleName('سبد خرید، 2 کالا');
    await expect(cartButton).toContainText('۲');
    const bell = page.getByRole('button', { name: 'اعلانها', exact: true });
    await expect(bell).toHaveCount(1);
    await expect(bell).toContainText('۱');

    await page.goto('/cart');
    await expect(page.getByTestId('cart-summary')).toBeVisible();
    const line = page.getByTestId(`cart-item-${cart.items.find((item) => item.product.id === 110)!.id}`);
    await expect(line.getByRole('button', { name: 'مشاهده محصول پیچگوشتی عایق', exact: true })).toHaveCount(1);
    expect(unnamedButtons(await readerTree(page, 'cart'))).toEqual([]);

    // The picture's badges are read on their own, not swallowed by the picture button.
    await page.goto('/product/101');
    const stage = page.getByRole('button', { name: 'نمایش تصویر' });
    await expect(stage).toHaveAccessibleName('نمایش تصویر');
    for (const badge of ['۱۰٪ تخفیف', 'موجود']) {
      const text = page.getByTestId('product-stage').locator('xpath=..').getByText(badge, { exact: true });
      await expect(text).toBeVisible();
      expect(await text.evaluate((el) => el.closest('button, [role="button"]') === null), badge).toBe(true);
    }

    // Review stars are read as a score out of five.
    await page.goto('/course/1');
    const reviews = page.getByTestId('course-reviews');
    await expect(reviews.getByRole('img', { name: '۵ از ۵' })).toBeVisible();
    await expect(reviews.getByRole('img', { name: '۴ از ۵' })).toBeVisible();
    expect(unnamedButtons(await readerTree(page, 'course'))).toEqual([]);
  });

  test('an English server message on a Persian screen keeps its own direction: its full stop stays at its end', async ({ page, context }) => {
    await signInContext(context);
    const message = 'Authentication credentials were not provided.';
    await addFault({ method: 'GET', path: '/api/cart/', status: 400, body: { detail: message } });
    await page.goto('/cart');
    const line = page.getByTestId('cart-error');
    await expect(line).toHaveText(message);
    // Left to right, the full stop stands right of the first letter; forced right to left,
    // it jumps to the front (the left end).
    const [first, stop] = await line.evaluate((el) => {
      const walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
      const node = walker.nextNode() as Text;
      const range = document.createRange();
      const left = (at: number) => {
        range.setStart(node, at);
        range.setEnd(node, at + 1);
        return range.getBoundingClientRect().left;
      };
      return [left(0), left(node.length - 1)];
    });
    expect(stop).toBeGreaterThan(first);
  });

  test('an exam in progress: each question a group named by its number and its text', async ({ page, context }) => {
    await signInLearner(context);
    await page.goto('/exam/4');
    await page.getByTestId('exam-start').click();
    await expect(page.getByTestId('exam-timer')).toBeVisible();
    const exam = await readerTree(page, 'exam');
    expect.soft(exam.mains).toBe(1);
    const groups = exam.lines.flatMap((line) => {
      const found = /^\s*- (radiogroup|group) "(سؤال [^"]*)"/.exec(line);
      return found ? [`${found[1]}: ${found[2]}`] : [];
    });
    expect(groups).toEqual([
      'group: سؤال ۱ کدام موارد سنسور هستند؟',
      'radiogroup: سؤال ۲ پیش از ریمپ باید از فایل اصلی نسخه پشتیبان گرفت.',
      'radiogroup: سؤال ۳ ولتاژ تغذیه رایج ECU خودروهای سواری چند ولت است؟',
    ]);
  });
});

englishTest.describe('the accessibility tree, English audience', () => {
  englishTest.use({ ...ENGLISH, viewport: WIDE });

  englishTest('words only in names, one main region, Persian labels spoken as Persian', async ({ page }) => {
    await page.goto('/');
    await expect(page.locator('html')).toHaveAttribute('lang', 'en');
    const home = await readerTree(page, 'English home');
    expect.soft([home.mains, home.navigations]).toEqual([1, ['Main navigation']]);
    expect.soft(await persianNotMarked(page), 'English home').toEqual([]);

    for (const path of ['/foreign-course/electrical-foundations', '/foreign-session/electrical-foundations__step-001']) {
      await page.goto(path);
      await expect(page.getByRole('button', { name: 'بازگشت' })).toBeVisible();
      const tree = await readerTree(page, path);
      expect.soft(tree.mains, path).toBe(1);
      expect.soft(await persianNotMarked(page), path).toEqual([]);
    }
    await expect(page.getByRole('group', { name: 'پخشکننده ویدیو' })).toHaveAttribute('lang', 'fa');

    // The lesson's PDF: the viewer's zoom bar and its page area.
    await page.getByTestId('foreign-resource-chip').filter({ hasText: 'PDF handout' }).click();
    await expect(page.getByRole('region', { name: 'صفحات PDF' }).locator('canvas').first()).toBeVisible();
    expect.soft(await persianNotMarked(page), 'the lesson PDF').toEqual([]);
  });
});

test.describe('keyboard alone: focus stays with the user', () => {
  test.use({ ...PERSIAN, viewport: WIDE });

  test('paging the catalogue keeps the focus on the pressed control, or on the last page number', async ({ page }) => {
    await page.goto('/(tabs)/courses');
    const pages = page.getByTestId('catalog-pagination');
    const next = pages.getByRole('button', { name: 'صفحه بعد' });
    const first = pages.getByRole('button', { name: 'صفحه ۱' });
    const current = pages.locator('[aria-current="page"]');
    await tabTo(page, next, 'Shift+Tab');
    // "Next" to the last page: the focus stays on the arrow, and once the arrow is disabled
    // on the last page, the current page's number has it.
    for (let shown = 2; ; shown += 1) {
      await page.keyboard.press('Enter');
      await expect(current).toHaveAccessibleName(`صفحه ${'۰۱۲۳۴۵۶۷۸۹'[shown]}`);
      await expect(page.getByTestId('catalog-loading')).toHaveCount(0);
      if (await next.isDisabled()) break;
      await expectFocusOn(next);
    }
    await expectFocusOn(current);
    // A page number keeps the focus too, and the next Tab goes on from there.
    await tabTo(page, first, 'Shift+Tab');
    await page.keyboard.press('Enter');
    await expect(first).toHaveAttribute('aria-current', 'page');
    await expect(page.getByTestId('catalog-loading')).toHaveCount(0);
    await expectFocusOn(first);
    await page.keyboard.press('Tab');
    await expectFocusOn(pages.getByRole('button', { name: 'صفحه ۲' }));
  });

  test('"load more" in the shop hands the focus to the first product it shows', async ({ page }) => {
    await page.goto('/shop');
    const products = page.getByTestId('shop-grid').getByRole('button', { name: /^مشاهده محصول/ });
    await expect(products).toHaveCount(6);
    const more = page.getByRole('button', { name: 'نمایش محصولات بیشتر' });
    await tabTo(page, more);
    await page.keyboard.press('Enter');
    await expect(products).toHaveCount(12);
    await expectFocusOn(products.nth(6));
    // The last page takes the button away; the focus still lands on the first new product.
    await tabTo(page, more);
    await page.keyboard.press('Space');
    await expect(products).toHaveCount(14);
    await expect(more).toHaveCount(0);
    await expectFocusOn(products.nth(12));
  });

  test('an add to the cart refused at the line limit keeps the focus on its button and is read out', async ({ page, context }) => {
    const { call } = await asUser();
    // The product allows three to an order, and the cart holds three already.
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 3 });
    await signInContext(context);
    await page.goto('/product/101');
    const add = page.getByTestId('add-to-cart');
    await tabTo(page, add);
    await page.keyboard.press('Enter');
    await expect(page.getByRole('alert')).toContainText('حداکثر ۳ عدد از این محصول در هر سفارش مجاز است.');
    await expectFocusOn(add);
    await expect(page).toHaveURL(/\/product\/101$/);
  });

  test('the product image viewer opens on its close button, its only stop, and gives the focus back', async ({ page }) => {
    await page.goto('/product/101');
    const stage = page.getByTestId('product-stage');
    await tabTo(page, stage);
    await page.keyboard.press('Enter');
    const viewer = page.getByRole('dialog', { name: /^تصویر / });
    await expect(viewer).toBeVisible();
    const close = viewer.getByRole('button', { name: 'بستن تصویر' });
    await expectFocusOn(close);
    // Tab and Shift+Tab come back to it, meeting nothing without a name on the way.
    const stops: string[] = [];
    for (const key of ['Tab', 'Tab', 'Shift+Tab', 'Shift+Tab']) {
      await page.keyboard.press(key);
      stops.push(
        await page.evaluate(() => {
          const active = document.activeElement;
          return active?.getAttribute('aria-label') ?? `unnamed ${active?.tagName.toLowerCase()} ${active?.getAttribute('role')}`;
        }),
      );
    }
    expect(stops).toEqual(['بستن تصویر', 'بستن تصویر', 'بستن تصویر', 'بستن تصویر']);
    await page.keyboard.press('Enter');
    await expect(viewer).toHaveCount(0);
    await expectFocusOn(stage);
  });

  // Types into a field reached by Tab, as a keyboard user fills a form.
  async function typeInto(page: Page, field: Locator, text: string, key: 'Tab' | 'Shift+Tab' = 'Tab') {
    await tabTo(page, field, key);
    await page.keyboard.type(text);
  }

  // Enter twice in the form's last field while its answer is held back: exactly one request.
  async function submitByEnter(page: Page, path: string) {
    await addFault({ method: 'POST', path, delayMs: 400, times: 1 });
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
  }

  async function sentOnce(path: string) {
    await expect.poll(async () => (await getRequests({ method: 'POST', path: `/api${path}` })).length).toBe(1);
  }

  test('Enter in the last field sends the sign-in, code and sign-up forms, each once', async ({ page }) => {
    const mobile = page.getByRole('textbox', { name: 'شماره موبایل', exact: true });
    const code = page.getByRole('textbox', { name: 'کد ورود', exact: true });
    const home = tabBarShell(page).getByRole('button', { name: 'خانه' });
    const signOut = () => page.evaluate(() => localStorage.clear());

    // Code mode: Enter in the phone field, then in the code field.
    await page.goto('/auth/sign-in');
    await typeInto(page, mobile, SEEDED_USER.phone);
    await submitByEnter(page, '/auth/start/');
    await expect(page).toHaveURL(/\/auth\/verify-otp/);
    await sentOnce('/auth/start/');
    await typeInto(page, code, await getOtp(SEEDED_USER.phone));
    await submitByEnter(page, '/auth/verify/');
    await expect(home).toHaveAttribute('aria-current', 'page');
    await sentOnce('/auth/verify/');

    // Password mode: Enter in the password field.
    await signOut();
    await page.goto('/auth/sign-in?mode=password');
    await typeInto(page, mobile, SEEDED_USER.phone);
    await typeInto(page, page.getByRole('textbox', { name: 'رمز عبور', exact: true }), SEEDED_USER.password);
    await submitByEnter(page, '/auth/token/');
    await expect(home).toHaveAttribute('aria-current', 'page');
    await sentOnce('/auth/token/');

    // Sign-up: Enter in the mobile field, the last one.
    await signOut();
    await page.goto('/auth/sign-up');
    await typeInto(page, page.getByRole('textbox', { name: 'نام', exact: true }), 'علی');
    await typeInto(page, page.getByRole('textbox', { name: 'نام خانوادگی', exact: true }), 'رضایی');
    await typeInto(page, page.getByRole('textbox', { name: 'کد ملی', exact: true }), '0012345678');
    await typeInto(page, page.getByRole('textbox', { name: 'رمز عبور', exact: true }), 'Secret123');
    await typeInto(page, mobile, '09123334444');
    await submitByEnter(page, '/auth/registration/start/');
    await expect(page).toHaveURL(/\/auth\/verify-otp\?.*method=registration/);
    await sentOnce('/auth/registration/start/');
  });

  test('Enter sends the password change and a new ticket from its subject, each once', async ({ page, context }) => {
    await signInContext(context);
    await page.goto('/account/change-password');
    await typeInto(page, page.getByRole('textbox', { name: 'رمز فعلی' }), SEEDED_USER.password);
    await typeInto(page, page.getByRole('textbox', { name: 'رمز جدید', exact: true }), 'NewPassw0rd');
    await typeInto(page, page.getByRole('textbox', { name: 'تکرار رمز جدید' }), 'NewPassw0rd');
    await submitByEnter(page, '/auth/change-password/');
    await expect(page.getByText('رمز عبور با موفقیت تغییر کرد.')).toBeVisible();
    await sentOnce('/auth/change-password/');

    await page.goto('/account/tickets/new');
    const subject = page.getByRole('textbox', { name: 'موضوع' });
    await typeInto(page, page.getByRole('textbox', { name: 'شرح درخواست' }), 'ویدیوی جلسه سوم پخش نمیشود.');
    await typeInto(page, subject, 'مشکل در پخش جلسه', 'Shift+Tab');
    await submitByEnter(page, '/tickets/');
    await expect(page).toHaveURL(/\/account\/tickets\/\d+$/);
    await sentOnce('/tickets/');
  });

  // True once an animated scroll has come to rest: the element stays put for a moment.
  async function stillAfter(target: Locator) {
    const top = () => target.evaluate((el) => el.getBoundingClientRect().top);
    const before = await top();
    await new Promise((resolve) => setTimeout(resolve, 150));
    return (await top()) === before;
  }

  test('choosing a section with the arrows takes the focus to the floating tabs, in view', async ({ page }) => {
    await page.goto('/course/1?type=online');
    await expect(page.getByTestId('course-title')).toBeVisible();
    const inline = page.getByTestId('course-tabs');
    await tabTo(page, page.getByTestId('course-tabs-overview'));
    // In a right-to-left list the left arrow moves on: overview, then files.
    await page.keyboard.press('ArrowLeft');
    const floating = page.getByTestId('course-tabs-floating-downloads');
    await expect(floating).toHaveAttribute('aria-selected', 'true');
    await expect(page.getByTestId('section-downloads')).toBeInViewport();
    await expectFocusOn(floating);
    await expect(floating).toBeInViewport();
    expect(await floating.evaluate((el) => el.matches(':focus-visible'))).toBe(true);
    // The covered copy is hidden from assistive technology and out of the Tab order.
    await expect(inline).toHaveAttribute('aria-hidden', 'true');
    await expect(inline.locator('[tabindex="0"]')).toHaveCount(0);
    await expect(page.getByRole('tablist')).toHaveCount(1);
    // Tab goes on into the chosen section, below the floating copy, not to the end of the page;
    // Shift+Tab comes back.
    const section = page.getByTestId('section-downloads');
    await expect.poll(() => stillAfter(section)).toBe(true);
    await page.keyboard.press('Tab');
    await expectFocusOn(section.getByRole('button').first());
    const [below, barBottom] = await Promise.all([
      section.getByRole('button').first().evaluate((el) => el.getBoundingClientRect().top),
      page.getByTestId('course-tabs-floating').evaluate((el) => el.getBoundingClientRect().bottom),
    ]);
    expect(below).toBeGreaterThanOrEqual(barBottom);
    await page.keyboard.press('Shift+Tab');
    await expectFocusOn(floating);
    // The arrows go on in the floating copy.
    await page.keyboard.press('ArrowLeft');
    await expectFocusOn(page.getByTestId('course-tabs-floating-prerequisites'));
    await expect(page.getByTestId('section-prerequisites')).toBeInViewport();
    // Scrolled back to the top, the floating copy goes and the inline one takes the focus on
    // the same tab.
    await section.evaluate((el) => {
      let scroller = el.parentElement;
      while (scroller && !/auto|scroll/.test(getComputedStyle(scroller).overflowY)) scroller = scroller.parentElement;
      scroller!.scrollTop = 0;
    });
    await expectFocusOn(page.getByTestId('course-tabs-prerequisites'));
    await expect(inline).not.toHaveAttribute('aria-hidden', /./);
  });

  // One Tab on a course page, seen from the page: "outside" when the focus is not in it, else
  // whether the focus moved on in the page's order, the floating tabs standing where the
  // inline ones do.
  async function tabOnCoursePage(page: Page) {
    await page.keyboard.press('Tab');
    return page.evaluate(() => {
      const seen = window as unknown as { lastPlace?: Element };
      let scroller = document.querySelector('[data-testid="section-overview"]')!.parentElement!;
      while (!/auto|scroll/.test(getComputedStyle(scroller).overflowY)) scroller = scroller.parentElement!;
      const coursePage = scroller.parentElement!;
      const active = document.activeElement;
      if (!active || !coursePage.contains(active)) return 'outside';
      const inline = document.querySelector('[data-testid="course-tabs"]')!;
      const floating = document.querySelector('[data-testid="course-tabs-floating"]');
      const place = inline.contains(active) || floating?.contains(active) ? inline : active;
      const last = seen.lastPlace;
      seen.lastPlace = place;
      if (!last || last.compareDocumentPosition(place) & Node.DOCUMENT_POSITION_FOLLOWING) return 'on';
      return `back to ${active.getAttribute('aria-label') ?? (active.textContent ?? '').slice(0, 40)}`;
    });
  }

  test('Tab walks a course page in its order and leaves it after the last control', async ({ page }) => {
    for (const path of ['/course/1?type=online', '/course/201?type=in_person']) {
      await page.goto(path);
      await expect(page.getByTestId('section-reviews')).toBeVisible();
      let entered = false;
      let left = false;
      for (let presses = 0; presses < 150 && !left; presses += 1) {
        const step = await tabOnCoursePage(page);
        if (step === 'outside') left = entered;
        else {
          entered = true;
          expect(step, `${path}, Tab ${presses + 1}`).toBe('on');
        }
      }
      expect(left, `${path}: the focus left the page`).toBe(true);
    }
  });

  test('once the page has scrolled its reviews active, Tab from the tabs walks on through files, syllabus and exam', async ({
    page,
    context,
  }) => {
    // An enrolled learner's package course: files, a syllabus tree and an exam before the reviews.
    await signInLearner(context);
    await page.goto('/course/4');
    await expect(page.getByTestId('course-exam-card')).toBeVisible();
    await expect(page.getByTestId('section-reviews')).toBeVisible();
    // The focus on the control before the tabs, then the page scrolled to its end by hand.
    await tabTo(page, page.getByTestId('course-tabs'));
    await page.keyboard.press('Shift+Tab');
    await page.getByTestId('section-reviews').evaluate((el) => {
      let scroller = el.parentElement!;
      while (!/auto|scroll/.test(getComputedStyle(scroller).overflowY)) scroller = scroller.parentElement!;
      scroller.scrollTop = scroller.scrollHeight;
    });
    const reviewsTab = page.getByTestId('course-tabs-floating-reviews');
    await expect(reviewsTab).toHaveAttribute('aria-selected', 'true');
    await page.keyboard.press('Tab');
    await expectFocusOn(reviewsTab);
    // No tab was chosen: Tab goes on from where the tabs stand, not into the active section.
    const places: string[] = [];
    for (let presses = 0; presses < 80; presses += 1) {
      await page.keyboard.press('Tab');
      const place = await page.evaluate(() => {
        const holder = document.activeElement?.closest('[data-testid^="section-"], [data-testid="course-exam-card"]');
        return holder?.getAttribute('data-testid') ?? 'elsewhere';
      });
      if (place !== 'elsewhere' && places.at(-1) !== place) places.push(place);
      if (place === 'section-reviews') break;
    }
    expect(places).toEqual(['section-downloads', 'section-syllabus', 'course-exam-card', 'section-reviews']);
  });

  test('Tab from a chosen section tab goes to the first control from that section on; Shift+Tab comes back', async ({
    page,
  }) => {
    const cases = [
      // In person, the summaries hold no control: Tab goes on to the syllabus' link.
      { path: '/course/201?type=in_person', key: 'ArrowLeft', chosen: 'summaries', first: page.getByTestId('syllabus-link-2') },
      // Online, the reviews end the page after the suggested products: Tab goes into the reviews.
      {
        path: '/course/1?type=online',
        key: 'End',
        chosen: 'reviews',
        first: page.getByTestId('section-reviews').locator('[tabindex="0"], a[href], button, textarea, input').first(),
      },
    ];
    for (const { path, key, chosen, first } of cases) {
      await page.goto(path);
      await expect(page.getByTestId('course-title')).toBeVisible();
      await tabTo(page, page.getByTestId('course-tabs-overview'));
      await page.keyboard.press(key);
      const tab = page.getByTestId(`course-tabs-floating-${chosen}`);
      await expectFocusOn(tab);
      await expect(tab).toHaveAttribute('aria-selected', 'true');
      await page.keyboard.press('Tab');
      await expectFocusOn(first);
      await page.keyboard.press('Shift+Tab');
      await expectFocusOn(tab);
    }
  });
});
