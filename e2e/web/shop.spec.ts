import { expect, test } from '@playwright/test';

import { BACKEND_ORIGIN, addFault, clearRequests, getRequests, resetBackend, setOddData } from '../support/backend';
import { APP_URL } from '../support/ports';
import { PERSIAN, signInContext, toPersianDigits, toman } from '../support/courses';
import { asUser, cartButton, placePaidOrder, setShopStatus, settledProductQueries } from '../support/shop';

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

test.beforeEach(async () => {
  await resetBackend();
});

const countText = (count: number) => `${count.toLocaleString('fa-IR')} محصول`;
const grid = (page: import('@playwright/test').Page) => page.getByTestId('shop-grid');
const STATUS_ROUTE = /\/api\/shop\/status\/$/;
const ORDERS_ROUTE = /\/api\/shop-orders\/$/;
const card = (page: import('@playwright/test').Page, name: string) => page.getByRole('button', { name: `مشاهده محصول ${name}` });

test.describe('shop tab', () => {
  test('filters and pages send the keys in order, and a slow older reply never shows', async ({ page }) => {
    await page.goto('/shop');
    await expect(page.getByTestId('shop-count')).toHaveText(countText(14));
    expect(await settledProductQueries(1)).toEqual(['page=1']);
    expect((await getRequests({ path: '/api/shop/status/' })).length).toBe(1);
    await expect(grid(page).getByRole('button')).toHaveCount(6);

    // A further page extends the list.
    await page.getByRole('button', { name: 'نمایش محصولات بیشتر' }).click();
    await expect(grid(page).getByRole('button')).toHaveCount(12);
    // A mouse press leaves the focus alone (a keyboard press hands it to the first new product).
    expect(await grid(page).evaluate((el) => el.contains(document.activeElement))).toBe(false);
    expect(await settledProductQueries(2)).toEqual(['page=1', 'page=2']);
    await clearRequests();

    // Category, then a price range typed in Persian digits with separators, min above max.
    await page.getByRole('button', { name: 'ابزار عیبیابی' }).click();
    await expect(page.getByTestId('shop-result-title')).toHaveText('ابزار عیبیابی');
    await page.getByPlaceholder('حداقل قیمت').fill('۵٬۰۰۰٬۰۰۰ تومان');
    await page.getByPlaceholder('حداکثر قیمت').fill('800,000');
    await page.getByRole('button', { name: 'اعمال فیلتر' }).click();
    await expect(page.getByPlaceholder('حداقل قیمت')).toHaveValue('800000');
    await expect(page.getByPlaceholder('حداکثر قیمت')).toHaveValue('5000000');
    await page.getByPlaceholder('جستوجوی نام محصول یا برند').fill('  کابل ');
    await expect(card(page, 'کابل رابط ECU')).toBeVisible();
    await expect(page.getByTestId('shop-count')).toHaveText(countText(1));
    expect(await settledProductQueries(3)).toEqual([
      'category=1&page=1',
      'category=1&min_price=800000&max_price=5000000&page=1',
      `q=${encodeURIComponent('کابل')}&category=1&min_price=800000&max_price=5000000&page=1`,
    ]);
    await clearRequests();

    // The reply to the older query comes last and is dropped.
    await page.getByRole('button', { name: 'پاککردن فیلترها' }).click();
    await expect(page.getByTestId('shop-result-title')).toHaveText('نتایج جستوجو');
    await addFault({ method: 'GET', path: '/shop/products/', delayMs: 1500, times: 1 });
    await page.getByPlaceholder('جستوجوی نام محصول یا برند').fill('سنسور');
    await page.waitForTimeout(450);
    await page.getByPlaceholder('جستوجوی نام محصول یا برند').fill('Autel');
    await expect(card(page, 'اسکنر OBD2 حرفهای')).toBeVisible();
    await page.waitForTimeout(1600);
    await expect(grid(page).getByRole('button')).toHaveCount(1);
    await expect(card(page, 'اسکنر OBD2 حرفهای')).toBeVisible();
    expect(await settledProductQueries(3)).toEqual([
      `q=${encodeURIComponent('کابل')}&page=1`,
      `q=${encodeURIComponent('سنسور')}&page=1`,
      'q=Autel&page=1',
    ]);
  });

  test('below 900 wide the chips and the price toggle stand in for the sidebar; filters survive a resize', async ({ page }) => {
    await page.setViewportSize({ width: 600, height: 900 });
    await page.goto('/shop?category=1');
    await expect(page.getByTestId('shop-result-title')).toHaveText('ابزار عیبیابی');
    await expect(page.getByText('زیردستههای ابزار عیبیابی')).toBeVisible();
    await expect(page.getByTestId('price-panel')).toHaveCount(0);
    await page.getByRole('button', { name: /فیلتر بازه قیمت/ }).click();
    await page.getByPlaceholder('حداقل قیمت').fill('۱۰۰۰۰۰۰');
    await page.getByRole('button', { name: 'اعمال فیلتر' }).click();
    await expect(page.getByTestId('price-panel')).toHaveCount(0);
    await expect(page.getByTestId('shop-filter-count')).toHaveText('۲');
    await page.getByRole('button', { name: 'دیاگ و اسکنر' }).click();
    await expect(page.getByTestId('shop-result-title')).toHaveText('دیاگ و اسکنر');
    await expect(page.getByText('محصولات تمام زیرشاخههای این دسته نمایش داده میشوند.')).toBeVisible();

    await page.setViewportSize({ width: 1200, height: 900 });
    await expect(page.getByText('دستهبندی فروشگاه')).toBeVisible();
    await expect(page.getByPlaceholder('حداقل قیمت')).toHaveValue('۱۰۰۰۰۰۰');
    await expect(page.getByTestId('shop-result-title')).toHaveText('دیاگ و اسکنر');
    expect((await settledProductQueries(3)).slice(-1)).toEqual(['category=2&min_price=1000000&page=1']);
  });

  test('a closed shop or a status without the field shows the closed panel; a failing check opens it', async ({ page }) => {
    for (const [mode, closed] of [['closed', true], ['missing', true], ['failing', false]] as const) {
      await setShopStatus(mode);
      await clearRequests();
      await page.goto('/shop');
      if (closed) {
        await expect(page.getByText('فروشگاه موقتاً بسته است')).toBeVisible();
        await expect(page.getByText('لطفاً بعداً دوباره مراجعه کنید.')).toBeVisible();
        expect(await getRequests({ path: '/api/shop/products/' })).toEqual([]);
      } else {
        await expect(page.getByTestId('shop-count')).toHaveText(countText(14));
      }
    }
  });

  test('a JSON status without is_closed false, or an empty 204, closes the shop; a page in place of JSON opens it', async ({ page }) => {
    const replies = [
      { status: 200, contentType: 'application/json', body: 'null', closed: true },
      { status: 200, contentType: 'application/json', body: '[]', closed: true },
      { status: 204, contentType: '', body: '', closed: true },
      { status: 200, contentType: 'text/html', body: '<html>blocked</html>', closed: false },
    ];
    for (const { closed, ...reply } of replies) {
      await page.unroute(STATUS_ROUTE);
      await page.route(STATUS_ROUTE, (route) => route.fulfill(reply));
      await page.goto('/shop');
      if (closed) await expect(page.getByText('فروشگاه موقتاً بسته است'), reply.body).toBeVisible();
      else await expect(page.getByTestId('shop-count'), reply.body).toHaveText(countText(14));
    }
  });
});

test.describe('product page and cart', () => {
  test('a product with variants is resolved per combination and added to the cart', async ({ page, context }) => {
    await signInContext(context);
    await page.goto('/product/102');
    await expect(page.getByTestId('availability-title')).toHaveText('تنوع موردنظر را انتخاب کنید');
    await expect(page.getByTestId('product-price')).toHaveText(`از ${toman(850_000)}`);
    const group = (id: number) => page.getByTestId(`variety-group-${id}`);

    // Two of three groups chosen: nothing is asked yet.
    await group(1).getByRole('button', { name: '۳ متر' }).click();
    await group(2).getByRole('button', { name: 'قرمز' }).click();
    await expect(page.getByTestId('availability-message')).toHaveText('برای مشاهده قیمت و موجودی، همه گزینهها را انتخاب کنید.');
    expect(await getRequests({ path: '/api/shop/products/102/variant/' })).toEqual([]);

    // A combination that is not made.
    await group(3).getByRole('button', { name: 'OBD' }).click();
    await expect(page.getByTestId('availability-title')).toHaveText('ناموجود');
    await expect(page.getByTestId('availability-message')).toHaveText('این ترکیب برای این محصول عرضه نمیشود.');
    await expect(page.getByTestId('add-to-cart')).toBeDisabled();

    // A combination without a limit allows one unit only.
    await group(1).getByRole('button', { name: '۲ متر' }).click();
    await group(2).getByRole('button', { name: 'مشکی' }).click();
    await group(3).getByRole('button', { name: 'بنچ' }).click();
    await expect(page.getByTestId('availability-message')).toHaveText('حداکثر ۱ عدد در هر سفارش');
    await expect(page.getByRole('button', { name: 'افزایش تعداد' })).toBeDisabled();

    // The last choice wins even when an earlier reply comes later.
    await addFault({ method: 'POST', path: '/shop/products/102/variant/', delayMs: 1200, times: 1 });
    await group(3).getByRole('button', { name: 'OBD' }).click();
    await group(1).getByRole('button', { name: '۱ متر' }).click();
    await expect(page.getByTestId('availability-message')).toHaveText('حداکثر ۴ عدد در هر سفارش');
    await expect(page.getByTestId('product-price')).toHaveText(toman(850_000));
    await page.waitForTimeout(1300);
    await expect(page.getByTestId('availability-message')).toHaveText('حداکثر ۴ عدد در هر سفارش');
    await expect(page.getByTestId('product-price')).toHaveText(toman(850_000));

    for (let i = 0; i < 3; i += 1) await page.getByRole('button', { name: 'افزایش تعداد' }).click();
    await expect(page.getByTestId('quantity')).toHaveText('۴');
    await expect(page.getByRole('button', { name: 'افزایش تعداد' })).toBeDisabled();
    await page.getByTestId('add-to-cart').click();
    await expect(page).toHaveURL(/\/cart$/);
    const [add] = await getRequests({ method: 'POST', path: '/api/cart/items/' });
    expect(add.body).toEqual({ product_id: 102, variant_id: expect.any(Number), detail_ids: [11, 21, 31], quantity: 4 });
    await expect(page.getByTestId(/^cart-item-/)).toHaveCount(1);
  });

  test('quantity changes and removal follow the backend, and the badge with them', async ({ page, context }) => {
    await signInContext(context);
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });
    const cart = await call<{ items: { id: number; product: { id: number } }[] }>('POST', '/cart/items/', {
      product_id: 104,
      detail_ids: [],
      quantity: 2,
    });
    const [scanner, sensor] = cart.items.map((item) => item.id);

    await page.goto('/shop');
    await expect(cartButton(page)).toHaveAccessibleName('سبد خرید، 3 کالا');
    await cartButton(page).click();
    await expect(page).toHaveURL(/\/cart$/);
    await expect(page.getByTestId('cart-summary')).toContainText(toman(4_500_000 + 4_600_000 + 40_000));
    const scannerCard = page.getByTestId(`cart-item-${scanner}`);
    await expect(scannerCard.getByRole('button', { name: 'کاهش تعداد' })).toBeDisabled();

    await scannerCard.getByRole('button', { name: 'افزایش تعداد' }).click();
    await expect(page.getByTestId(`cart-quantity-${scanner}`)).toHaveText('۲');
    await expect(page.getByTestId(`cart-line-total-${scanner}`)).toHaveText(toman(9_000_000));
    await page.getByTestId(`cart-item-${sensor}`).getByRole('button', { name: 'حذف محصول' }).click();
    await expect(page.getByTestId(`cart-item-${sensor}`)).toHaveCount(0);
    await expect(page.getByTestId('cart-summary')).toContainText(toman(9_040_000));
    const patch = await getRequests({ method: 'PATCH', path: `/api/cart/items/${scanner}/` });
    expect(patch.map((entry) => entry.body)).toEqual([{ quantity: 2 }]);

    await page.goBack();
    await expect(cartButton(page)).toHaveAccessibleName('سبد خرید، 2 کالا');
    await expect(cartButton(page)).toHaveText(/۲/);
  });

  test('after a sign-out during a slow cart request, the next user never sees the old cart', async ({ page, context }) => {
    await signInContext(context);
    const { call } = await asUser();
    const cart = await call<{ items: { id: number }[] }>('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 2 });
    await page.goto('/cart');
    await expect(page.getByTestId(`cart-quantity-${cart.items[0].id}`)).toHaveText('۲');

    // The quantity change is slow; meanwhile the session ends and another user signs in.
    await addFault({ method: 'PATCH', path: '/cart/items/*/', delayMs: 6000, times: 1 });
    await addFault({ method: 'GET', path: '/shop/products/101/', status: 401, body: { detail: 'expired' }, times: 1 });
    await addFault({ method: 'POST', path: '/auth/token/refresh/', status: 401, body: { detail: 'expired' }, times: 1 });
    await page.getByRole('button', { name: 'افزایش تعداد' }).click();
    await page.getByText('اسکنر OBD2 حرفهای').click();
    await expect(page).toHaveURL(/\/auth\/sign-in/);
    await page.getByRole('tab', { name: 'رمز عبور' }).click();
    await page.getByPlaceholder('۰۹۱۲۱۲۳۴۵۶۷ یا ۹۱۲۱۲۳۴۵۶۷').fill('09123333333');
    await page.getByRole('textbox', { name: 'رمز عبور', exact: true }).fill('Passw0rd!');
    await page.getByRole('button', { name: 'ورود با رمز عبور' }).click();
    await expect.poll(() => new URL(page.url()).pathname).toBe('/');
    await page.getByRole('button', { name: 'فروشگاه', exact: true }).click();
    await expect(cartButton(page)).toHaveAccessibleName('سبد خرید');

    // The first user's reply lands after the second user's cart.
    await expect
      .poll(async () => (await getRequests({ method: 'PATCH' })).map((e) => e.status), { timeout: 8000 })
      .toEqual([200]);
    await page.waitForTimeout(300);
    await expect(cartButton(page)).toHaveAccessibleName('سبد خرید');
  });
});

// The desktop host's bridge as a page script: outside links are recorded instead of opened.
async function addRecordingBridge(context: import('@playwright/test').BrowserContext) {
  await context.addInitScript(() => {
    const opened: unknown[] = [];
    (window as unknown as Record<string, unknown>).__opened = opened;
    (window as unknown as Record<string, unknown>).__SHELL_INTERNALS__ = {
      invoke: async (command: string, args: unknown) => {
        opened.push({ command, args });
        return null;
      },
    };
  });
}

test('inside the host a product\'s catalogue opens through the bridge', async ({ page, context }) => {
  await addRecordingBridge(context);
  await page.goto('/product/101');
  await page.getByRole('link', { name: /کاتالوگ PDF محصول/ }).click();
  await expect
    .poll(() => page.evaluate(() => (window as unknown as { __opened: unknown[] }).__opened))
    .toEqual([{ command: 'plugin:opener|open_url', args: { url: 'https://example.com/catalogue/obd2.pdf' } }]);
});

test.describe('checkout and orders', () => {
  test('inside the host: form, gateway and back, the order confirmed with its invoice', async ({ page, context, browser }) => {
    await addRecordingBridge(context);
    await signInContext(context);
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 101, detail_ids: [], quantity: 1 });

    await page.goto('/cart');
    await page.getByRole('button', { name: 'ادامه و ثبت اطلاعات ارسال' }).click();
    await expect(page).toHaveURL(/\/checkout$/);
    const postal = page.getByRole('textbox', { name: 'کد پستی ۱۰ رقمی' });
    await expect(postal).toHaveValue('1234567890');
    const total = page.getByTestId('checkout-total');
    await expect(total).toContainText(toman(4_540_000));
    await expect(page.getByTestId('checkout-summary')).toContainText('هماهنگی بعدی');
    await page.getByRole('radio', { name: /پست پیشتاز/ }).click();
    await expect(total).toContainText(toman(4_625_000));

    const submit = page.getByTestId('checkout-submit');
    await postal.fill('123456789');
    await expect(submit).toBeDisabled();
    await postal.fill('12345678901');
    await expect(postal).toHaveValue('1234567890');
    await expect(submit).toBeEnabled();
    await submit.click();
    await expect(page.getByTestId('draft-title')).toHaveText('اطلاعات تحویل ثبت شد');
    await expect(page.getByTestId('draft-number')).toHaveText('پیشسفارش شماره ۱');
    // Inside the host the window regaining focus looks at the draft again.
    await clearRequests();
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await expect.poll(async () => (await getRequests({ method: 'GET', path: '/api/checkout/1/' })).length).toBe(1);

    await page.getByTestId('pay-button').click();
    await page.waitForURL(/\/gateway\/pay\//);
    const [start] = await getRequests({ method: 'POST', path: '/api/checkout/1/payment/start/' });
    const returnUrl = new URL((start.body as { return_url: string }).return_url);
    expect(`${returnUrl.origin}${returnUrl.pathname}`).toBe(`${BACKEND_ORIGIN}/payments/shell-return/`);
    expect(returnUrl.searchParams.get('app_return_url')).toBe(`${APP_URL}/`);
    expect(returnUrl.searchParams.get('shop_draft_id')).toBe('1');

    await page.locator('#pay').click();
    await expect(page.getByTestId('draft-title')).toHaveText('سفارش با موفقیت ثبت شد');
    await expect(page).toHaveURL(/\/checkout\?.*draft_id=1/);
    await expect(page.getByTestId('draft-number')).toHaveText('سفارش QV-1401');
    await expect(page.getByTestId('payment-notice')).toHaveCount(0);
    await page.getByRole('button', { name: 'بازگشت به فروشگاه' }).click();
    await expect(cartButton(page)).toHaveAccessibleName('سبد خرید');

    await page.goto('/account/shop-orders');
    await expect(page.getByText('کد سفارش QV-1401')).toBeVisible();
    await page.getByRole('button', { name: 'مشاهده جزئیات' }).click();
    await expect(page).toHaveURL(/\/account\/shop-orders\/1$/);
    await page.getByRole('button', { name: 'دانلود فاکتور از وبسایت' }).click();
    await expect.poll(() => page.evaluate(() => (window as unknown as { __opened: unknown[] }).__opened.length)).toBe(1);
    const [opened] = await page.evaluate(() => (window as unknown as { __opened: { command: string; args: { url: string } }[] }).__opened);
    expect(opened.command).toBe('plugin:opener|open_url');
    expect(opened.args.url).toMatch(new RegExp(`^${BACKEND_ORIGIN}/invoices/shop/1/\\?expires=\\d+&sig=[0-9a-f]{64}$`));
    const pdf = await fetch(opened.args.url);
    expect(pdf.headers.get('content-type')).toBe('application/pdf');
    expect(await getRequests({ method: 'GET', path: '/api/shop-orders/1/invoice/' })).toEqual([]);

    // In a plain browser the same invoice is saved under its file name.
    const plain = await browser.newContext({ ...PERSIAN, viewport: { width: 1280, height: 900 } });
    await signInContext(plain);
    const browserPage = await plain.newPage();
    await browserPage.goto('/account/shop-orders/1');
    const download = browserPage.waitForEvent('download');
    await browserPage.getByRole('button', { name: 'دانلود فاکتور از وبسایت' }).click();
    expect((await download).suggestedFilename()).toBe('shop-invoice-1.pdf');
    await plain.close();
  });

  test('outside the host a cancelled payment shows its failure and offers a retry', async ({ page, context }) => {
    await signInContext(context);
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 104, detail_ids: [], quantity: 1 });
    const info = await call<{ defaults: Record<string, unknown> }>('GET', '/checkout/');
    const draft = await call<{ id: number }>('POST', '/checkout/', { ...info.defaults, send_id: null, description: '' });

    await page.goto(`/checkout?draft_id=${draft.id}`);
    const popup = context.waitForEvent('page');
    await page.getByRole('button', { name: 'پرداخت آزمایشی و ثبت سفارش' }).click();
    const gateway = await popup;
    const [start] = await getRequests({ method: 'POST', path: `/api/checkout/${draft.id}/payment/start/` });
    expect(start.body).toEqual({ return_url: 'quorvane://payment-result' });
    await gateway.locator('#cancel').click();
    await expect(gateway.locator('#result')).toHaveAttribute('data-payment-status', 'failed');
    await expect(gateway.locator('#return-link')).toHaveAttribute('href', `quorvane://payment-result?shop_draft_id=${draft.id}&status=failed&payment_status=failed`);

    // The return the platform would hand over: the checkout with the draft and the status.
    await page.goto(`/checkout?draft_id=${draft.id}&status=failed`);
    await expect(page.getByTestId('payment-notice')).toHaveText('پرداخت ناموفق بود. میتوانید دوباره تلاش کنید.');
    await expect(page.getByRole('button', { name: 'تلاش دوباره برای پرداخت' })).toBeVisible();
    await expect(page.getByTestId('draft-title')).toHaveText('اطلاعات تحویل ثبت شد');
  });
});

test.describe('checkout return', () => {
  const notice = 'پرداخت ناموفق بود. میتوانید دوباره تلاش کنید.';

  test('a returned order waits for the cart refresh, whose failure shows; a failed status shows its notice on any draft', async ({
    page,
    context,
  }) => {
    await signInContext(context);
    const { call } = await asUser();
    const id = await placePaidOrder(call);

    await page.goto(`/checkout?draft_id=${id}&payment_status=failed`);
    await expect(page.getByTestId('draft-title')).toHaveText('سفارش با موفقیت ثبت شد');
    await expect(page.getByTestId('payment-notice')).toHaveText(notice);
    await expect(page.getByTestId('checkout-error')).toHaveCount(0);

    await addFault({ method: 'GET', path: '/api/cart/', status: 500 });
    await page.goto(`/checkout?draft_id=${id}&payment_status=failed`);
    await expect(page.getByTestId('draft-title')).toHaveText('سفارش با موفقیت ثبت شد');
    await expect(page.getByTestId('checkout-error')).toHaveText('دریافت نتیجه پرداخت انجام نشد. (خطای 500)');
    await expect(page.getByTestId('payment-notice')).toHaveCount(0);

    // A route id written another way still names the draft.
    await page.goto(`/checkout?draft_id=${id}.0`);
    await expect(page.getByTestId('draft-title')).toHaveText('سفارش با موفقیت ثبت شد');
  });

  test('inside the host the focus re-check replaces the draft and leaves the notice', async ({ page, context }) => {
    await addRecordingBridge(context);
    await signInContext(context);
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 104, detail_ids: [], quantity: 1 });
    const info = await call<{ defaults: Record<string, unknown> }>('GET', '/checkout/');
    const draft = await call<{ id: number }>('POST', '/checkout/', { ...info.defaults, send_id: null, description: '' });

    await page.goto(`/checkout?draft_id=${draft.id}&payment_status=cancelled`);
    await expect(page.getByTestId('draft-title')).toHaveText('اطلاعات تحویل ثبت شد');
    await expect(page.getByTestId('payment-notice')).toHaveText(notice);

    // The payment goes through elsewhere; the window coming back sees the order.
    const start = await call<{ checkout_url: string }>('POST', `/checkout/${draft.id}/payment/start/`, {
      return_url: 'quorvane://payment-result',
    });
    await fetch(start.checkout_url, {
      method: 'POST',
      headers: { 'content-type': 'application/x-www-form-urlencoded' },
      body: 'result=success',
    });
    await clearRequests();
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await expect(page.getByTestId('draft-title')).toHaveText('سفارش با موفقیت ثبت شد');
    await expect(page.getByTestId('payment-notice')).toHaveText(notice);
    await expect.poll(async () => (await getRequests({ method: 'GET', path: '/api/cart/' })).length).toBe(1);
  });

  test('the checkout load and the draft load share one spinner: whichever settles first shows its view', async ({
    page,
    context,
  }) => {
    await signInContext(context);
    const { call } = await asUser();
    await call('POST', '/cart/items/', { product_id: 104, detail_ids: [], quantity: 1 });
    const info = await call<{ defaults: Record<string, unknown> }>('GET', '/checkout/');
    const draft = await call<{ id: number }>('POST', '/checkout/', { ...info.defaults, send_id: null, description: '' });

    // A slow draft: the form shows once the checkout is in, then the draft replaces it.
    await addFault({ method: 'GET', path: `/api/checkout/${draft.id}/`, delayMs: 1500, times: 1 });
    await page.goto(`/checkout?draft_id=${draft.id}`);
    await expect(page.getByTestId('checkout-submit')).toBeVisible();
    await expect(page.getByTestId('draft-title')).toHaveText('اطلاعات تحویل ثبت شد');

    // A slow checkout: the draft shows as soon as it is held.
    await addFault({ method: 'GET', path: '/api/checkout/', delayMs: 4000, times: 1 });
    await page.goto(`/checkout?draft_id=${draft.id}`);
    await expect(page.getByTestId('draft-title')).toHaveText('اطلاعات تحویل ثبت شد', { timeout: 2500 });
  });
});

test('an orders reply without results shows the empty view', async ({ page, context }) => {
  await signInContext(context);
  for (const body of ['[]', 'null']) {
    await page.unroute(ORDERS_ROUTE);
    await page.route(ORDERS_ROUTE, (route) => route.fulfill({ status: 200, contentType: 'application/json', body }));
    await page.goto('/account/shop-orders');
    await expect(page.getByText('هنوز سفارشی ثبت نکردهاید.'), body).toBeVisible();
    await expect(page.getByText('دریافت سفارشها انجام نشد.')).toHaveCount(0);
  }
});

test('with odd backend data every shop screen shows its content or its error view', async ({ page, context }) => {
  test.setTimeout(60_000);
  await signInContext(context);
  const { call } = await asUser();
  await placePaidOrder(call);
  await call('POST', '/cart/items/', { product_id: 104, detail_ids: [], quantity: 1 });
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  for (const variant of [0, 1] as const) {
    await setOddData(variant);
    for (const path of ['/shop', '/product/101', '/product/102', '/cart', '/checkout', '/checkout?draft_id=1', '/account/orders', '/account/shop-orders', '/account/shop-orders/1']) {
      await page.goto(path);
      await page.waitForLoadState('networkidle');
      // The network can rest before a busy machine has drawn the reply: wait for the drawing.
      await expect
        .poll(async () => (await page.locator('#root').innerText()).trim(), { message: `${path} (variant ${variant}) is blank` })
        .not.toBe('');
      expect(await page.getByText('نمایش این صفحه با خطا مواجه شد. دوباره تلاش کنید.').count(), `${path} (variant ${variant}) crashed`).toBe(0);
    }
  }
  await setOddData(null);
  expect(errors).toEqual([]);
});
