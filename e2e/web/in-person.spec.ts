import { expect, test, type Page } from '@playwright/test';

import { addFault, bodilessReplyOnce, getRequests, proxyPageOnce, resetBackend } from '../support/backend';
import { PERSIAN, expectSectionsLandBelowTabs, fetchApi } from '../support/courses';
import { signInLearner } from '../support/learning';

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

test.beforeEach(async () => {
  await resetBackend();
});

async function tabLabels(page: Page) {
  return page
    .getByTestId('course-tabs')
    .getByRole('tab')
    .evaluateAll((tabs) => tabs.map((tab) => tab.getAttribute('aria-label')));
}

async function register(page: Page, courseId: number) {
  await page.goto(`/course/${courseId}?type=in_person`);
  const form = page.getByTestId('registration-form');
  await expect(form.getByLabel('نام و نام خانوادگی')).toHaveValue('نیما یزدانی');
  await expect(form.getByLabel('شماره تماس')).toHaveValue('09124444444');
  await form.getByTestId('registration-submit').click();
  return form.getByTestId('registration-message');
}

test('a full in-person course shows its seven tabs, facts, blocks, videos and reviews', async ({ page, context }) => {
  await signInLearner(context);
  await page.goto('/course/201?type=in_person');
  await expect(page.getByTestId('course-title')).toHaveText('کارگاه حضوری عیب‌یابی ECU');
  await expect(page.getByTestId('section-syllabus')).toBeVisible();
  expect(await tabLabels(page)).toEqual(['سرفصلها', 'معرفی', 'خلاصه', 'سوالات', 'دورههای مرتبط', 'نظرات', 'ثبتنام']);
  await expect(page.getByText('دوره حضوری', { exact: true })).toBeVisible();
  await expect(page.getByText('۳ روز', { exact: true })).toBeVisible();
  await expect(page.getByText('پیشرفته', { exact: true })).toBeVisible();
  await expect(page.getByTestId('in-person-start')).toHaveText('تاریخ شروع: ۱۴۰۴/۱۰/۲۰');
  await expect(page.getByTestId('course-price')).toHaveText('هزینه دوره: ۶,۸۰۰,۰۰۰ تومان');
  await expect(page.getByText('تفاوت این دوره کوروان')).toBeVisible();
  await expect(page.getByTestId('section-syllabus')).toContainText('2. عیب‌یابی سنسورها');
  await expect(page.getByTestId('section-testimonials')).toContainText('حمید نوری');
  await expect(page.getByTestId('section-related').getByTestId('linked-course-6')).toBeVisible();

  await context.route('https://example.com/**', (route) => route.fulfill({ body: 'outside' }));
  const popup = page.waitForEvent('popup');
  await page.getByTestId('syllabus-link-2').click();
  expect((await popup).url()).toBe('https://example.com/sensors');

  // Reviews: stars, the admin's reply and the attachment link.
  const review = page.getByTestId('review-4');
  await expect(page.getByTestId('review-4-stars')).toHaveText('★★★★');
  await expect(review).toContainText('پاسخ مدیر');
  await expect(review).toContainText('مشاهده فایل پیوست');

  // Registration form ends the page and wins the tab once within reach. The page has scrolled:
  // the one tab list that assistive technology sees is the floating copy.
  await page.getByRole('tablist').getByRole('tab', { name: 'ثبتنام' }).click();
  await expect(page.getByTestId('course-tabs-floating').getByRole('tab', { name: 'ثبتنام' })).toHaveAttribute('aria-selected', 'true');
});

test('a chosen section stands just below the floating tabs at 800x600 and 1280x900', async ({ page }) => {
  // A description long enough to be clipped: the clip moves every section below it.
  const course = await fetchApi<Record<string, unknown>>('/in-person-courses/201/');
  const description = `<p>${'کار با دستگاه دیاگ و نقشه‌خوانی. '.repeat(150)}</p>`;
  await addFault({ method: 'GET', path: '/in-person-courses/201/', status: 200, body: { ...course, description } });
  await expectSectionsLandBelowTabs(page, '/course/201?type=in_person', {
    keys: ['syllabus', 'summaries', 'faq', 'related', 'registration'],
    scrolledTo: 'faq',
    endKeys: ['registration', 'reviews'],
  });
});

test('a bare in-person course has three tabs, each a third of the bar', async ({ page }) => {
  await page.goto('/course/202?type=in_person');
  await expect(page.getByTestId('course-title')).toBeVisible();
  expect(await tabLabels(page)).toEqual(['معرفی', 'نظرات', 'ثبتنام']);
  const widths = await page
    .getByTestId('course-tabs')
    .getByRole('tab')
    .evaluateAll((tabs) => tabs.map((tab) => tab.getBoundingClientRect().width));
  expect(widths.map(Math.round)).toEqual([123, 123, 123]);
  await expect(page.getByText('— روز', { exact: true })).toBeVisible();
  await expect(page.getByText('مقدماتی', { exact: true })).toBeVisible();
  await expect(page.getByTestId('in-person-start')).toHaveCount(0);
  // Signed out: the form asks to sign in first.
  await expect(page.getByText('برای ثبت درخواست ابتدا وارد حساب کاربری شوید.')).toBeVisible();
  await page.getByTestId('registration-submit').click();
  await expect(page).toHaveURL(/\/auth\/sign-in/);
});

test('registration messages follow the reply', async ({ page, context }) => {
  await signInLearner(context);
  let message = await register(page, 201);
  await expect(message).toHaveText('درخواست ثبتنام شما با موفقیت ارسال شد. تیم ما با شما تماس میگیرد.');
  await page.getByTestId('registration-submit').click();
  await expect(message).toHaveText('درخواست ثبتنام شما قبلاً ثبت شده و در حال پیگیری است.');
  expect((await getRequests({ method: 'POST', path: '/api/in-person-courses/201/registration-request/' }))[0].body).toEqual({
    contact_name: 'نیما یزدانی',
    contact_phone: '09124444444',
    note: '',
  });

  message = await register(page, 203); // no `created` in the reply
  await expect(message).toHaveText('درخواست ثبتنام شما با موفقیت ارسال شد. تیم ما با شما تماس میگیرد.');
  message = await register(page, 205); // a 400 with the server's own words
  await expect(message).toHaveText('ظرفیت این دوره تکمیل شده است.');

  await addFault({ method: 'POST', path: '/api/in-person-courses/204/registration-request/', status: 400, body: { detail: { code: 'x' } } });
  message = await register(page, 204);
  await expect(message).toHaveText('ارسال درخواست انجام نشد. لطفاً دوباره تلاش کنید.');
});

test('a review with a file goes as multipart in order and the list is fetched again', async ({ page, context }) => {
  await signInLearner(context);
  await page.goto('/course/201?type=in_person');
  const form = page.getByTestId('review-form');
  await expect(page.getByTestId('review-4')).toBeVisible();

  // One byte over 5 MB is refused; the next pick replaces nothing it did not take.
  let chooser = page.waitForEvent('filechooser');
  await form.getByTestId('review-file').click();
  await (await chooser).setFiles({ name: 'big.bin', mimeType: 'application/octet-stream', buffer: Buffer.alloc(5 * 1024 * 1024 + 1) });
  await expect(page.getByTestId('review-message')).toHaveText('حجم فایل نمیتواند بیشتر از ۵ مگابایت باشد.');
  await expect(form.getByTestId('review-file')).toContainText('افزودن فایل (حداکثر ۵ مگابایت)');

  chooser = page.waitForEvent('filechooser');
  await form.getByTestId('review-file').click();
  await (await chooser).setFiles({ name: 'photo.png', mimeType: 'image/png', buffer: Buffer.from('not really a png') });
  await expect(form.getByTestId('review-file')).toContainText('photo.png');

  await form.getByTestId('review-star-3').click();
  await form.getByLabel('نظر خود را بنویسید').fill('  کارگاه خوبی بود  ');
  await form.getByTestId('review-send').click();
  await expect(page.getByTestId('review-message')).toHaveText('نظر شما برای بررسی ارسال شد.');
  await expect(form.getByLabel('نظر خود را بنویسید')).toHaveValue('');
  await expect(form.getByTestId('review-file')).toContainText('افزودن فایل (حداکثر ۵ مگابایت)');
  await expect(form.getByTestId('review-star-3')).toHaveAttribute('aria-checked', 'true');

  const [post] = await getRequests({ method: 'POST', path: '/api/in-person-courses/201/reviews/' });
  expect((post as unknown as { parts: string[] }).parts).toEqual(['rating', 'comment', 'attachment']);
  expect(post.body).toMatchObject({
    rating: '3',
    comment: 'کارگاه خوبی بود',
    attachment: { filename: 'photo.png', mimetype: 'image/png' },
  });
  await expect.poll(async () => (await getRequests({ method: 'GET', path: '/api/in-person-courses/201/reviews/' })).length).toBe(2);
  await expect(page.getByText('کارگاه خوبی بود', { exact: true })).toBeVisible();
});

test('a registration request answered by a proxy page says it failed and keeps the form; the next send goes through', async ({
  page,
  context,
}) => {
  await signInLearner(context);
  await page.goto('/course/201?type=in_person');
  const form = page.getByTestId('registration-form');
  await form.getByLabel('توضیحات (اختیاری)').fill('عصرها تماس بگیرید');
  await proxyPageOnce('POST', '/api/in-person-courses/201/registration-request/');
  await form.getByTestId('registration-submit').click();
  const message = form.getByTestId('registration-message');
  await expect(message).toHaveText('ارسال درخواست انجام نشد. لطفاً دوباره تلاش کنید.');
  await expect(form.getByLabel('توضیحات (اختیاری)')).toHaveValue('عصرها تماس بگیرید');
  await form.getByTestId('registration-submit').click();
  await expect(message).toHaveText('درخواست ثبتنام شما با موفقیت ارسال شد. تیم ما با شما تماس میگیرد.');
});

test('a review answered by a proxy page says it failed and keeps the comment; the next send clears it', async ({ page, context }) => {
  await signInLearner(context);
  await page.goto('/course/201?type=in_person');
  const form = page.getByTestId('review-form');
  const comment = form.getByLabel('نظر خود را بنویسید');
  await expect(page.getByTestId('review-4')).toBeVisible();
  await comment.fill('کارگاه خوبی بود');
  await proxyPageOnce('POST', '/api/in-person-courses/201/reviews/');
  await form.getByTestId('review-send').click();
  await expect(page.getByTestId('review-message')).toHaveText('ارسال نظر انجام نشد. لطفاً دوباره تلاش کنید.');
  await expect(comment).toHaveValue('کارگاه خوبی بود');
  await form.getByTestId('review-send').click();
  await expect(page.getByTestId('review-message')).toHaveText('نظر شما برای بررسی ارسال شد.');
  await expect(comment).toHaveValue('');
});

test('a registration request and a review the server keeps and answers without a body say they were sent', async ({ page, context }) => {
  await signInLearner(context);
  await page.goto('/course/201?type=in_person');
  const registration = page.getByTestId('registration-form');
  await bodilessReplyOnce('POST', '/api/in-person-courses/201/registration-request/', 204);
  await registration.getByTestId('registration-submit').click();
  await expect(registration.getByTestId('registration-message')).toHaveText(
    'درخواست ثبتنام شما با موفقیت ارسال شد. تیم ما با شما تماس میگیرد.',
  );

  const form = page.getByTestId('review-form');
  const comment = form.getByLabel('نظر خود را بنویسید');
  await expect(page.getByTestId('review-4')).toBeVisible();
  await comment.fill('کارگاه خوبی بود');
  await bodilessReplyOnce('POST', '/api/in-person-courses/201/reviews/', 201);
  await form.getByTestId('review-send').click();
  await expect(page.getByTestId('review-message')).toHaveText('نظر شما برای بررسی ارسال شد.');
  await expect(comment).toHaveValue('');
  expect(await getRequests({ method: 'POST', path: '/api/in-person-courses/201/reviews/' })).toHaveLength(1);
});
