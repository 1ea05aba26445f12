import { expect, test } from '@playwright/test';

import { clearRequests, getRequests, headerOf, resetBackend, signInThroughApi } from '../support/backend';
import { PERSIAN, signInContext } from '../support/courses';
import { asUser, placePaidOrder } from '../support/shop';

// In a plain browser an invoice is fetched from the API with the user's token and saved.

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

test.beforeEach(async () => {
  await resetBackend();
});

const OTHER_USER = '09123333333';

async function paidShopOrder(): Promise<number> {
  const { call } = await asUser();
  await placePaidOrder(call);
  const orders = await call<{ results: { id: number }[] }>('GET', '/shop-orders/');
  return orders.results[0].id;
}

test('a shop invoice is one GET with the bearer token to the API origin, saved under its name', async ({ page, context }) => {
  const orderId = await paidShopOrder();
  await signInContext(context);
  await page.goto(`/account/shop-orders/${orderId}`);
  const access = await page.evaluate(() => localStorage.getItem('quorvane.access'));
  expect(access).toBeTruthy();
  await clearRequests();

  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'دانلود فاکتور از وبسایت' }).click();
  const saved = await download;
  expect(saved.suggestedFilename()).toBe(`shop-invoice-${orderId}.pdf`);
  const bytes = await new Promise<Buffer>((resolve, reject) => {
    saved.createReadStream().then((stream) => {
      const chunks: Buffer[] = [];
      stream.on('data', (chunk: Buffer) => chunks.push(chunk));
      stream.on('end', () => resolve(Buffer.concat(chunks)));
      stream.on('error', reject);
    }, reject);
  });
  expect(bytes.subarray(0, 5).toString('latin1')).toBe('%PDF-');

  // The sample backend is the API origin: the request reached it, under /api.
  const sent = await getRequests({ path: `/api/shop-orders/${orderId}/invoice/` });
  expect(sent.map((entry) => [entry.method, entry.status])).toEqual([['GET', 200]]);
  expect(headerOf(sent[0], 'authorization')).toBe(`Bearer ${access}`);
  expect(headerOf(sent[0], 'accept')).toBe('application/pdf');
});

test("another user's invoice is refused with the screen's failure text and nothing is saved", async ({ page, context }) => {
  const orderId = await paidShopOrder();
  const { call } = await asUser();
  const order = await call<Record<string, unknown>>('GET', `/shop-orders/${orderId}/`);
  // Another user's browser, shown that order as if it were theirs, so that its invoice button is there.
  const other = await signInThroughApi(OTHER_USER);
  await context.addInitScript((t) => {
    localStorage.setItem('quorvane.access', t.access);
    localStorage.setItem('quorvane.refresh', t.refresh);
    localStorage.setItem('quorvane.user', JSON.stringify(t.user));
  }, other);
  await page.route(new RegExp(`/api/shop-orders/${orderId}/(\\?.*)?$`), (route) => route.fulfill({ json: order }));
  let downloads = 0;
  page.on('download', () => (downloads += 1));
  await page.goto(`/account/shop-orders/${orderId}`);
  await clearRequests();

  await page.getByRole('button', { name: 'دانلود فاکتور از وبسایت' }).click();
  await expect(page.getByText('دریافت فاکتور')).toBeVisible();
  await expect(page.getByText('باز کردن فاکتور انجام نشد. (خطای 403)')).toBeVisible();
  const sent = await getRequests({ path: `/api/shop-orders/${orderId}/invoice/` });
  expect(sent.map((entry) => [entry.method, entry.status])).toEqual([['GET', 403]]);
  expect(headerOf(sent[0], 'authorization')).toBe(`Bearer ${other.access}`);
  expect(downloads).toBe(0);
});
