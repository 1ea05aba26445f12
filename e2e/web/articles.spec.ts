import { expect, test, type Page } from '@playwright/test';

import { addFault, bodilessReplyOnce, getRequests, proxyPageFault, resetBackend } from '../support/backend';
import { startSignedIn } from '../support/session';

test.use({ locale: 'fa-IR', timezoneId: 'Asia/Tehran' });

test.beforeEach(async () => {
  await resetBackend();
});

// The articles screen has no tab button: the profile menu opens it.
async function openMagazine(page: Page) {
  await startSignedIn(page);
  await page.goto('/profile');
  await page.getByRole('button', { name: 'مجله کوروان' }).click();
  await expect(page.getByTestId('featured-article')).toBeVisible();
}

test('searches articles: five matches, one match and none', async ({ page }) => {
  await page.setViewportSize({ width: 1000, height: 900 });
  await openMagazine(page);
  const search = page.getByRole('textbox', { name: 'جستوجوی مقاله' });

  await search.fill('ecu');
  await expect(page.getByTestId('articles-count')).toHaveText(' 5 مقاله ');
  await expect(page.getByTestId('featured-article')).toContainText('آشنایی با ECU و وظایف آن');
  await expect(page.getByTestId('article-card')).toHaveCount(4);
  // Wide window: three cards to a row.
  const boxes = await page.getByTestId('article-card').evaluateAll((cards) => cards.map((c) => c.getBoundingClientRect().top));
  expect(new Set(boxes.map(Math.round)).size).toBe(2);
  // Reading time 0 reads 1; a missing view count reads 0.
  await expect(page.getByTestId('article-card').first()).toContainText(' 1 دقیقه ');

  await search.fill('باتری');
  await expect(page.getByTestId('featured-article')).toContainText('تخلیه باتری در حالت خاموش');
  await expect(page.getByTestId('featured-article')).toContainText(' 0 ');
  await expect(page.getByTestId('articles-count')).toHaveCount(0);
  await expect(page.getByTestId('article-card')).toHaveCount(0);

  await search.fill('ناموجود');
  await expect(page.getByText('مقالهای با این مشخصات پیدا نشد.')).toBeVisible();

  await page.getByRole('button', { name: 'پاک کردن جستوجو' }).click();
  await page.getByRole('tab', { name: 'ECU' }).click();
  await expect(page.getByTestId('articles-count')).toHaveText(' 2 مقاله ');
  expect(await getRequests({ method: 'GET', path: '/api/articles/' })).toHaveLength(1);
});

test('an article left before its reply changes nothing; the next one shows as plain text', async ({ page }) => {
  await openMagazine(page);
  await addFault({ method: 'GET', path: '/articles/ecu-basics/', delayMs: 1500, times: 1 });
  await page.getByTestId('featured-article').click();
  await expect(page).toHaveURL(/\/blog\/ecu-basics$/);
  await page.getByRole('button', { name: 'بازگشت' }).click();
  await expect(page.getByTestId('featured-article')).toBeVisible();

  await page.getByRole('textbox', { name: 'جستوجوی مقاله' }).fill('باتری');
  await page.getByTestId('featured-article').click();
  await expect(page.getByTestId('article-meta')).toHaveText('4 دقیقه مطالعه ·  بازدید');
  await page.waitForTimeout(1700);
  await expect(page).toHaveURL(/\/blog\/battery-drain$/);
  await expect(page.getByRole('heading', { name: 'تخلیه باتری در حالت خاموش' })).toBeVisible();
  await expect(page.getByRole('heading', { name: 'آشنایی با ECU و وظایف آن' })).toHaveCount(0);

  await page.goto('/blog/ecu-basics');
  await expect(page.getByTestId('article-content')).toContainText('<b>ولتاژ</b> یا <script>alert(1)</script>');
  await expect(page.getByTestId('article-image').locator('img')).toHaveAttribute('src', /\/media\/covers\/cover-1\.png$/);
});

test('a missing article reads as not found, and an empty 500 as the fallback with its status', async ({ page }) => {
  await startSignedIn(page);
  await page.goto('/blog/no-such-article');
  await expect(page.getByText('دریافت مقاله انجام نشد.', { exact: true })).toBeVisible();
  await expect(page.getByText('حسابی با این شماره موبایل پیدا نشد.')).toHaveCount(0);

  await page.goto('/blog/broken');
  await expect(page.getByText('دریافت مقاله انجام نشد. (خطای 500)')).toBeVisible();
  await page.getByRole('button', { name: 'تلاش مجدد' }).click();
  await expect.poll(async () => (await getRequests({ method: 'GET', path: '/api/articles/broken/' })).length).toBe(2);
});

test('shows an information page and the fallback for a key outside the table', async ({ page }) => {
  await page.goto('/info/terms');
  await expect(page.getByRole('heading', { name: 'قوانین و شرایط استفاده' })).toBeVisible();
  await expect(page.getByText(/^دورهها و محتوای کوروان برای استفاده شخصی خریدار/)).toBeVisible();
  await page.goto('/info/constructor');
  await expect(page.getByText('اطلاعاتی برای این صفحه ثبت نشده است.')).toBeVisible();
});

test('the contact form has no busy state: each press sends, and text typed during a slow send survives', async ({ page }) => {
  await page.goto('/info/contact');
  await expect(page.getByText('راههای ارتباطی')).toBeVisible();
  await expect(page.getByTestId('contact-channel').first()).toContainText('تلفن پشتیبانی');

  const send = page.getByRole('button', { name: 'ارسال پیام' });
  const status = page.getByTestId('contact-status');
  await send.click();
  await expect(status).toHaveText('متن پیام را وارد کنید.');

  await page.getByRole('textbox', { name: 'نام', exact: true }).fill('علی');
  await page.getByRole('textbox', { name: 'موضوع' }).fill('سؤال دوره');
  const message = page.getByRole('textbox', { name: 'پیام شما' });
  await message.fill('سلام');
  await addFault({ method: 'POST', path: '/contact/', delayMs: 2500, times: 2 });
  // Two presses in a row send twice; while they run the button stays as it was and the
  // last outcome stays on the status line.
  await send.evaluate((button: HTMLElement) => {
    button.click();
    button.click();
  });
  await message.pressSequentially('، وقت بخیر');
  await expect(send).toBeEnabled();
  await expect(send).toHaveText('ارسال پیام');
  await expect(status).toHaveText('متن پیام را وارد کنید.');
  await expect(status).toHaveText('پیام شما با موفقیت ثبت شد.');

  await expect(message).toHaveValue('سلام، وقت بخیر');
  await expect(page.getByRole('textbox', { name: 'موضوع' })).toHaveValue('');
  await expect(page.getByRole('textbox', { name: 'نام', exact: true })).toHaveValue('علی');
  const sent = { name: 'علی', phone: '', email: '', subject: 'سؤال دوره', message: 'سلام' };
  await expect.poll(async () => (await getRequests({ method: 'POST', path: '/api/contact/' })).map((p) => p.body)).toEqual([
    { name: '', phone: '', email: '', subject: '', message: '' },
    sent,
    sent,
  ]);
});

// The contact page with a name, a subject and a message typed in.
async function openFilledContactForm(page: Page) {
  await page.goto('/info/contact');
  const name = page.getByRole('textbox', { name: 'نام', exact: true });
  const subject = page.getByRole('textbox', { name: 'موضوع' });
  const message = page.getByRole('textbox', { name: 'پیام شما' });
  await name.fill('علی');
  await subject.fill('سؤال دوره');
  await message.fill('سلام');
  return { name, subject, message };
}

test('a contact send answered with a proxy page says it failed and keeps the form; the server’s answer clears subject and message', async ({ page }) => {
  const { name, subject, message } = await openFilledContactForm(page);
  await addFault(proxyPageFault('POST', '/contact/'));
  const send = page.getByRole('button', { name: 'ارسال پیام' });
  const status = page.getByTestId('contact-status');
  await send.click();

  await expect(status).toHaveText('ارسال پیام انجام نشد.');
  await expect(name).toHaveValue('علی');
  await expect(subject).toHaveValue('سؤال دوره');
  await expect(message).toHaveValue('سلام');

  await send.click();
  await expect(status).toHaveText('پیام شما با موفقیت ثبت شد.');
  await expect(subject).toHaveValue('');
  await expect(message).toHaveValue('');
  await expect(name).toHaveValue('علی');
});

test('a contact send the server answers with a bodiless 201 says it was sent and clears subject and message', async ({ page }) => {
  const { name, subject, message } = await openFilledContactForm(page);
  await bodilessReplyOnce('POST', '/contact/', 201);
  await page.getByRole('button', { name: 'ارسال پیام' }).click();

  await expect(page.getByTestId('contact-status')).toHaveText('پیام شما با موفقیت ثبت شد.');
  await expect(subject).toHaveValue('');
  await expect(message).toHaveValue('');
  await expect(name).toHaveValue('علی');
  expect(await getRequests({ method: 'POST', path: '/api/contact/' })).toHaveLength(1);
});

test('Enter in the message field starts a new line; the button sends the lines', async ({ page }) => {
  await page.goto('/info/contact');
  const message = page.getByRole('textbox', { name: 'پیام شما' });
  await message.fill('خط اول');
  await message.press('Shift+Enter');
  await message.pressSequentially('خط دوم');
  await message.press('Enter');
  await message.pressSequentially('خط سوم');
  await expect(message).toHaveValue('خط اول\nخط دوم\nخط سوم');
  await expect(message).toBeFocused();
  await page.getByRole('button', { name: 'ارسال پیام' }).click();
  await expect(page.getByTestId('contact-status')).toHaveText('پیام شما با موفقیت ثبت شد.');
  const posts = await getRequests({ method: 'POST', path: '/api/contact/' });
  expect(posts.map((p) => (p.body as { message: string }).message)).toEqual(['خط اول\nخط دوم\nخط سوم']);
});
