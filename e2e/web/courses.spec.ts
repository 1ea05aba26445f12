import { expect, test, type Page } from '@playwright/test';

import { addFault, bodilessReplyOnce, clearRequests, getRequests, proxyPageOnce, resetBackend } from '../support/backend';
import { APP_URL } from '../support/ports';
import {
  PERSIAN,
  addShellBridge,
  catalogQueries,
  expectSectionsLandBelowTabs,
  fetchApi,
  openCoursesTab,
  signInContext,
  takeCatalogQueries,
  toPersianDigits,
  toman,
} from '../support/courses';

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

type CatalogReply = { count: number; total_pages: number; results: { id: number; title: string }[] };

test.beforeEach(async () => {
  await resetBackend();
});

function countText(count: number) {
  return `${count.toLocaleString('fa-IR')} نتیجه`;
}

async function chooseSegment(page: Page, label: string) {
  await page.getByRole('tab', { name: label, exact: true }).click();
}

test.describe('catalogue', () => {
  test('each filter action sends exactly one request for page 1, and a repeated choice none', async ({ page }) => {
    const inPerson = await fetchApi<CatalogReply>('/catalog-courses/?type=in_person&page=1');
    const groups = await fetchApi<{ options: { id: number; title: string }[] }[]>('/catalog-filters/');
    const option = (id: number) => groups.flatMap((g) => g.options).find((o) => o.id === id)!.title;
    const categories = await fetchApi<{ results: { id: number; name: string }[] }>('/categories/');
    const category2 = categories.results.find((c) => c.id === 2)!.name;
    await clearRequests();

    await openCoursesTab(page);
    expect(await takeCatalogQueries(1)).toEqual(['page=1']);

    await chooseSegment(page, 'حضوری');
    expect(await takeCatalogQueries(1)).toEqual(['type=in_person&page=1']);
    await expect(page.getByTestId('catalog-count')).toHaveText(countText(inPerson.count));

    await chooseSegment(page, 'حضوری');
    expect(await takeCatalogQueries(0)).toEqual([]);

    await chooseSegment(page, 'همه');
    expect(await takeCatalogQueries(1)).toEqual(['page=1']);

    // Filter options go as repeated pairs in the order they were chosen.
    await page.getByTestId('catalog-filter-button').click();
    const panel = page.getByTestId('catalog-filter-panel');
    await panel.getByRole('button', { name: option(3), exact: true }).click();
    expect(await takeCatalogQueries(1)).toEqual(['filter_option=3&page=1']);
    await panel.getByRole('button', { name: option(1), exact: true }).click();
    expect(await takeCatalogQueries(1)).toEqual(['filter_option=3&filter_option=1&page=1']);
    await panel.getByRole('button', { name: 'مقدماتی', exact: true }).click();
    expect(await takeCatalogQueries(1)).toEqual(['level=beginner&filter_option=3&filter_option=1&page=1']);
    await expect(page.getByTestId('catalog-filter-badge')).toHaveText(toPersianDigits(3));

    await page.getByTestId('category-rail').getByText(category2, { exact: true }).click();
    expect(await takeCatalogQueries(1)).toEqual([
      'category=2&level=beginner&filter_option=3&filter_option=1&page=1',
    ]);

    await panel.getByRole('button', { name: 'حذف فیلترها' }).click();
    expect(await takeCatalogQueries(1)).toEqual(['category=2&page=1']);
    await expect(page.getByTestId('catalog-filter-badge')).toHaveCount(0);

    await page.getByRole('button', { name: 'پاک کردن' }).click();
    expect(await takeCatalogQueries(1)).toEqual(['page=1']);
  });

  test('typed search waits 350 ms after the last key and sends the trimmed text once', async ({ page }) => {
    await openCoursesTab(page);
    await takeCatalogQueries(1);

    const field = page.getByPlaceholder('جستوجوی دوره');
    await field.pressSequentially('  ecu  ', { delay: 120 });
    // Nothing while typing: the keys came faster than the wait.
    expect(await catalogQueries()).toEqual([]);
    expect(await takeCatalogQueries(1)).toEqual(['q=ecu&page=1']);

    // Blanks around the same text change nothing.
    await field.press('Space');
    expect(await takeCatalogQueries(0)).toEqual([]);
  });

  test('pages are requested by number and arrows, and only the newest reply is shown', async ({ page }) => {
    const first = await fetchApi<CatalogReply>('/catalog-courses/?page=1');
    const packages = await fetchApi<CatalogReply>('/catalog-courses/?type=package&page=1');
    const online = await fetchApi<CatalogReply>('/catalog-courses/?type=online&page=1');
    await clearRequests();
    expect(first.total_pages).toBeGreaterThan(1);

    await openCoursesTab(page);
    await takeCatalogQueries(1);
    const pagination = page.getByTestId('catalog-pagination');
    await expect(pagination.getByRole('button', { name: 'صفحه قبل' })).toBeDisabled();
    await pagination.getByRole('button', { name: `صفحه ${toPersianDigits(2)}` }).click();
    expect(await takeCatalogQueries(1)).toEqual(['page=2']);
    await expect(pagination.getByRole('button', { name: `صفحه ${toPersianDigits(2)}` })).toHaveAttribute(
      'aria-current',
      'page',
    );
    await pagination.getByRole('button', { name: 'صفحه قبل' }).click();
    expect(await takeCatalogQueries(1)).toEqual(['page=1']);

    // The package request is held back; the online one overtakes it.
    await addFault({ method: 'GET', path: '/catalog-courses/', delayMs: 1500, times: 1 });
    await chooseSegment(page, 'پکیج');
    await chooseSegment(page, 'آنلاین');
    await expect(page.getByTestId('catalog-count')).toHaveText(countText(online.count));
    await expect
      .poll(async () => (await getRequests({ path: '/api/catalog-courses/' })).every((r) => r.status !== null), {
        timeout: 5000,
      })
      .toBe(true);
    expect(await catalogQueries()).toEqual(['type=package&page=1', 'type=online&page=1']);
    await page.waitForTimeout(300);
    await expect(page.getByTestId('catalog-count')).toHaveText(countText(online.count));
    await expect(page.getByTestId(`course-card-${packages.results[0].id}`)).toHaveCount(0);
    await expect(page.getByTestId(`course-card-${online.results[0].id}`)).toBeVisible();
  });
});

test('the category rail starts at the right; a category without a usable picture shows the layer-group icon', async ({
  page,
}) => {
  const categories = await fetchApi<{ results: { id: number; name: string }[] }>('/categories/');
  const artwork = (id: number) =>
    page.getByTestId('category-rail').getByLabel(`دستهبندی ${categories.results.find((c) => c.id === id)!.name}`, { exact: true });
  await openCoursesTab(page);
  const all = await page.getByTestId('category-rail').getByText('همه', { exact: true }).boundingBox();
  const firstCategory = await artwork(categories.results[0].id).boundingBox();
  expect(all!.x).toBeGreaterThan(firstCategory!.x);
  await expect(artwork(1).locator('img')).toHaveCount(1);
  for (const id of [3, 6]) {
    // 3 has no image, 6 names a file that is not there.
    await expect(artwork(id).locator('img')).toHaveCount(0);
    await expect(artwork(id).locator('[style*="FontAwesome6Free-Solid"]')).toHaveCount(1);
  }
  await expect(artwork(1).locator('[style*="FontAwesome6Free-Solid"]')).toHaveCount(0);
});

test.describe('course page', () => {
  test('a complete course shows every section, clips its long description and sizes its tabs', async ({ page }) => {
    await page.goto('/course/1?type=online');
    await expect(page.getByTestId('course-title')).toBeVisible();
    await expect(page.getByText('ویدیوی معرفی')).toBeVisible();
    for (const text of ['درباره این دوره', 'فایلهای دوره', 'دورههای پیشنیاز', 'سرفصلهای دوره']) {
      await expect(page.getByText(text, { exact: true }).first()).toBeVisible();
    }

    // Five tabs, each a quarter of min(window width, 400) less 10.
    const tabs = page.getByTestId('course-tabs').getByRole('tab');
    await expect(tabs).toHaveCount(5);
    for (const box of await tabs.evaluateAll((els) => els.map((e) => e.getBoundingClientRect().width))) {
      expect(box).toBeCloseTo(400 / 4 - 10, 0);
    }
    // Laid out from the right: the syllabus tab comes first.
    const syllabusTab = await page.getByTestId('course-tabs-syllabus').boundingBox();
    const overviewTab = await page.getByTestId('course-tabs-overview').boundingBox();
    expect(syllabusTab!.x).toBeGreaterThan(overviewTab!.x);

    const description = page.getByTestId('course-description');
    await expect(description).toHaveCSS('height', '240px');
    await page.getByRole('button', { name: 'مشاهده بیشتر' }).click();
    await expect(page.getByRole('button', { name: 'مشاهده کمتر' })).toHaveAttribute('aria-expanded', 'true');
    expect((await description.boundingBox())!.height).toBeGreaterThan(244);

    // A tab scrolls its section into view; the bar then floats over the page with that tab active.
    await page.getByTestId('course-tabs-reviews').click();
    await expect(page.getByTestId('section-reviews')).toBeInViewport();
    await expect(page.getByTestId('course-tabs-floating-reviews')).toHaveAttribute('aria-selected', 'true');
  });

  test('a bare course shows the head, tabs, description, empty files card, syllabus heading and reviews', async ({
    page,
  }) => {
    await page.goto('/course/2');
    await expect(page.getByTestId('course-title')).toBeVisible();
    await expect(page.getByText('ویدیوی معرفی')).toHaveCount(0);
    await expect(page.getByTestId('course-tabs').getByRole('tab')).toHaveCount(4);
    await expect(page.getByText('برای این دوره هنوز فایل تکمیلی ثبت نشده است.')).toBeVisible();
    await expect(page.getByText('سرفصلهای دوره', { exact: true })).toBeVisible();
    await expect(page.getByTestId('course-reviews')).toBeVisible();
    await expect(page.getByRole('button', { name: 'مشاهده بیشتر' })).toHaveCount(0);
  });

  test('a chosen section stands just below the floating tabs at 800x600 and 1280x900', async ({ page }) => {
    // Clipping the long description moves every section below it.
    await expectSectionsLandBelowTabs(page, '/course/1?type=online', {
      keys: ['syllabus', 'overview', 'downloads', 'prerequisites', 'reviews'],
      scrolledTo: 'downloads',
    });
  });

  test('the syllabus section counts from its tree, under the heading', async ({ page }) => {
    await page.setViewportSize({ width: 800, height: 600 });
    await page.goto('/course/1?type=online');
    await expect(page.getByTestId('syllabus-tree')).toBeVisible();
    // Scrolled by hand so the reading line (92 below the top) is past the heading but short of
    // the tree, then just on the tree.
    const scrollToTree = (beyond: number) =>
      page.getByTestId('syllabus-tree').evaluate((tree, by) => {
        const column = document.querySelector('[data-testid="section-syllabus"]')!.parentElement!;
        let scroller = column.parentElement!;
        while (!/auto|scroll/.test(getComputedStyle(scroller).overflowY)) scroller = scroller.parentElement!;
        const treeTop = tree.getBoundingClientRect().top - column.getBoundingClientRect().top;
        scroller.scrollTop = treeTop - 92 + by;
        return scroller.getBoundingClientRect().top + 92;
      }, beyond);
    const syllabusTab = page.getByTestId('course-tabs-floating-syllabus');
    const heading = page.getByText('سرفصلهای دوره', { exact: true });
    const readingLine = await scrollToTree(-12);
    await expect(page.getByTestId('course-tabs-floating-prerequisites')).toHaveAttribute('aria-selected', 'true');
    expect(await heading.evaluate((el) => el.getBoundingClientRect().top), 'the heading is past the reading line').toBeLessThan(
      readingLine,
    );
    await scrollToTree(0);
    await expect(syllabusTab).toHaveAttribute('aria-selected', 'true');

    // Chosen by its tab, the tree stands just below the floating tabs, its heading above it.
    await page.getByTestId('course-tabs-floating-overview').click();
    await expect(page.getByTestId('course-tabs-floating-overview')).toHaveAttribute('aria-selected', 'true');
    await syllabusTab.click();
    await expect
      .poll(async () => {
        const top = () => page.getByTestId('syllabus-tree').evaluate((el) => Math.round(el.getBoundingClientRect().top));
        const before = await top();
        await new Promise((resolve) => setTimeout(resolve, 150));
        const bar = await page.getByTestId('course-tabs-floating').evaluate((el) => el.getBoundingClientRect().bottom);
        const after = await top();
        return after === before && after >= bar && after - bar <= 30;
      })
      .toBe(true);
    const [headingBottom, treeTop] = await Promise.all([
      heading.evaluate((el) => el.getBoundingClientRect().bottom),
      page.getByTestId('syllabus-tree').evaluate((el) => el.getBoundingClientRect().top),
    ]);
    expect(headingBottom).toBeLessThanOrEqual(treeTop);
    await expect(syllabusTab).toHaveAttribute('aria-selected', 'true');
  });

  test('a failed reload replaces a shown course with the error view, whose retry loads again', async ({
    page,
    context,
  }) => {
    await addShellBridge(context);
    await page.goto('/course/2');
    await expect(page.getByTestId('course-title')).toBeVisible();
    await addFault({ method: 'GET', path: '/courses/2/', status: 500, body: { detail: 'خرابی موقت' }, times: 1 });
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await expect(page.getByText('خرابی موقت')).toBeVisible();
    await expect(page.getByTestId('course-title')).toHaveCount(0);
    await page.getByRole('button', { name: 'تلاش مجدد' }).click();
    await expect(page.getByTestId('course-title')).toBeVisible();
  });

  test('switching the intro video quality continues from the same time', async ({ page }) => {
    const course = await fetchApi<{ intro_video_sources: { label: string; url: string }[] }>('/courses/1/');
    const [firstSource, secondSource] = course.intro_video_sources;
    await page.goto('/course/1');
    const frame = page.getByTestId('intro-video');
    await frame.getByRole('button', { name: 'پخش ویدیو' }).first().click();
    const video = frame.locator('video');
    await expect(video).toHaveAttribute('src', new RegExp(`${firstSource.url.replace(/[.?]/g, '\\$&')}$`));
    await expect.poll(() => video.evaluate((v: HTMLVideoElement) => v.currentTime), { timeout: 8000 }).toBeGreaterThan(0.2);
    // Seek rather than wait for playback to get there: a busy machine can stall the decoder.
    await video.evaluate((v: HTMLVideoElement) => {
      v.currentTime = 2.5;
    });
    await expect.poll(() => video.evaluate((v: HTMLVideoElement) => v.currentTime)).toBeGreaterThanOrEqual(2.5);

    const before = await video.evaluate((v: HTMLVideoElement) => v.currentTime);
    await page.getByRole('button', { name: secondSource.label, exact: true }).click();
    await expect(video).toHaveAttribute('src', new RegExp(`${secondSource.url.replace(/[.?]/g, '\\$&')}$`));
    // Starting over would need more than two seconds of playback to get back there.
    await expect
      .poll(() => video.evaluate((v: HTMLVideoElement) => v.currentTime), { timeout: 1500 })
      .toBeGreaterThanOrEqual(before - 0.1);
    await expect.poll(() => video.evaluate((v: HTMLVideoElement) => v.paused)).toBe(false);
  });
});

test.describe('purchase', () => {
  test('a signed-out buyer sends nothing and is sent to sign in', async ({ page }) => {
    await page.goto('/course/1');
    await clearRequests();
    await page.getByTestId('course-buy').click();
    await expect(page).toHaveURL(/\/auth\/sign-in/);
    const posts = await getRequests({ method: 'POST' });
    expect(posts).toEqual([]);
  });

  test('the discount box upper-cases and trims, and takes the code the server gives', async ({ page, context }) => {
    await signInContext(context);
    await page.goto('/course/1');
    const input = page.getByPlaceholder('کد تخفیف');
    await input.fill(' off20 ');
    await expect(input).toHaveValue(' OFF20 ');
    await clearRequests();
    await page.getByRole('button', { name: 'اعمال کد' }).click();
    await expect(page.getByTestId('course-price-original')).toHaveText(toman(3_900_000));
    await expect(page.getByTestId('course-price-final')).toHaveText(toman(3_120_000));
    const [check] = await getRequests({ method: 'POST', path: '/api/courses/1/discount/validate/' });
    expect(check.body).toEqual({ discount_code: 'OFF20' });

    // Editing drops the validated price.
    await input.fill('norooz');
    await expect(page.getByTestId('course-price-original')).toHaveCount(0);
    await page.getByRole('button', { name: 'اعمال کد' }).click();
    await expect(input).toHaveValue('NOROOZ1405');

    const popup = page.waitForEvent('popup');
    await page.getByTestId('course-buy').click();
    await (await popup).close();
    const [start] = await getRequests({ method: 'POST', path: '/api/courses/1/payment/start/' });
    expect(start.body).toEqual({ return_url: 'quorvane://payment-result', discount_code: 'NOROOZ1405' });
  });

  test('editing the code while a check runs keeps both buttons waiting for it; its reply counts for nothing', async ({
    page,
    context,
  }) => {
    await signInContext(context);
    await page.goto('/course/1');
    await addFault({ method: 'POST', path: '/api/courses/1/discount/validate/', delayMs: 2000, times: 1 });
    const input = page.getByPlaceholder('کد تخفیف');
    const buy = page.getByTestId('course-buy');
    await input.fill('off20');
    await page.getByRole('button', { name: 'اعمال کد' }).click();
    const checking = page.getByRole('button', { name: 'در حال بررسی' });
    await expect(checking).toBeDisabled();
    await input.fill('norooz');
    await expect(input).toHaveValue('NOROOZ');
    await expect(checking).toBeDisabled();
    await expect(buy).toBeDisabled();
    await expect(buy).toHaveCSS('opacity', '0.55');

    // Once the check settles both buttons come back; the edited-away code's reply is dropped.
    await expect(page.getByRole('button', { name: 'اعمال کد' })).toBeEnabled({ timeout: 5000 });
    await expect(buy).toBeEnabled();
    await expect(buy).toHaveCSS('opacity', '1');
    await expect(input).toHaveValue('NOROOZ');
    await expect(page.getByTestId('course-price-original')).toHaveCount(0);
    await expect(page.getByTestId('discount-message')).toHaveCount(0);
    expect(await getRequests({ method: 'POST', path: '/api/courses/1/discount/validate/' })).toHaveLength(1);
  });

  test('free enrolment shows its message alone; the button reads active from the next load', async ({ page, context }) => {
    await signInContext(context);
    await page.goto('/course/3');
    await expect(page.getByTestId('discount-box')).toHaveCount(0);
    await expect(page.getByTestId('course-buy')).toHaveText('ثبتنام رایگان');
    await clearRequests();
    await page.getByRole('button', { name: 'ثبتنام رایگان' }).click();
    await expect(page.getByTestId('course-message')).toHaveText('ثبتنام با موفقیت انجام شد.');
    await expect(page.getByTestId('course-buy')).toHaveText('ثبتنام رایگان');
    await expect(page.getByTestId('course-buy')).toBeEnabled();
    // The message line stands under the button, at the end of the head.
    const button = (await page.getByTestId('course-buy').boundingBox())!;
    const message = (await page.getByTestId('course-message').boundingBox())!;
    expect(message.y).toBeGreaterThanOrEqual(button.y + button.height);
    expect(await getRequests({ method: 'POST', path: '/api/courses/3/enroll/' })).toHaveLength(1);
    // The record is not fetched again for the enrolment.
    await page.waitForTimeout(300);
    expect(await getRequests({ method: 'GET', path: /^\/api\/courses\/3\/$/ })).toEqual([]);
    await expect(page.getByTestId('course-buy')).toHaveText('ثبتنام رایگان');

    await page.reload();
    await expect(page.getByTestId('course-buy')).toHaveText('دوره فعال است');
    await expect(page.getByTestId('course-buy')).toBeDisabled();
    await expect(page.getByTestId('course-message')).toHaveCount(0);

    await page.goto('/course/6');
    await expect(page.getByTestId('course-buy')).toHaveText('دوره فعال است');
    await expect(page.getByTestId('course-buy')).toBeDisabled();
    await expect(page.getByTestId('discount-box')).toHaveCount(0);
  });

  test('a check answered by a proxy page or without prices keeps the course price and the typed code', async ({ page, context }) => {
    await signInContext(context);
    await page.goto('/course/1');
    const input = page.getByPlaceholder('کد تخفیف');
    const apply = page.getByRole('button', { name: 'اعمال کد' });
    const path = '/api/courses/1/discount/validate/';
    await proxyPageOnce('POST', path);
    await addFault({ method: 'POST', path, status: 200, body: { code: 'OFF20', detail: 'اعمال شد' }, times: 1 });
    for (let answered = 1; answered <= 2; answered += 1) {
      await input.fill('off20');
      await apply.click();
      await expect(page.getByTestId('discount-message')).toHaveText('کد تخفیف معتبر نیست.');
      await expect(page.getByTestId('course-price-original')).toHaveCount(0);
      await expect(page.getByTestId('course-price')).toHaveText(toman(3_900_000));
      await expect(input).toHaveValue('OFF20');
    }
    expect(await getRequests({ method: 'POST', path })).toHaveLength(2);
    await apply.click();
    await expect(page.getByTestId('course-price-final')).toHaveText(toman(3_120_000));
  });

  test('a free enrolment answered by a proxy page says it failed; the next press enrols', async ({ page, context }) => {
    await signInContext(context);
    await page.goto('/course/3');
    await proxyPageOnce('POST', '/api/courses/3/enroll/');
    const buy = page.getByTestId('course-buy');
    await buy.click();
    await expect(page.getByTestId('course-message')).toHaveText('شروع فرایند پرداخت انجام نشد. لطفاً دوباره تلاش کنید.');
    await expect(buy).toHaveText('ثبتنام رایگان');
    await buy.click();
    await expect(page.getByTestId('course-message')).toHaveText('ثبتنام با موفقیت انجام شد.');
  });

  test('a free enrolment the server keeps and answers with a bodiless 201 says it succeeded', async ({ page, context }) => {
    await signInContext(context);
    await page.goto('/course/3');
    await bodilessReplyOnce('POST', '/api/courses/3/enroll/', 201);
    await page.getByTestId('course-buy').click();
    await expect(page.getByTestId('course-message')).toHaveText('ثبتنام با موفقیت انجام شد.');
    await page.reload();
    await expect(page.getByTestId('course-buy')).toHaveText('دوره فعال است');
    expect(await getRequests({ method: 'POST', path: '/api/courses/3/enroll/' })).toHaveLength(1);
  });

  for (const outcome of [
    { button: '#pay', message: 'پرداخت با موفقیت انجام شد و دوره فعال شد.', label: 'دوره فعال است' },
    { button: '#cancel', message: 'پرداخت ناموفق بود و دوره فعال نشد.', label: 'پرداخت و خرید دوره' },
  ]) {
    test(`inside the host a payment goes to the gateway and back (${outcome.button})`, async ({ page, context }) => {
      await signInContext(context);
      await addShellBridge(context);
      await page.goto('/course/5');
      await expect(page.getByTestId('course-buy')).toHaveText('پرداخت و خرید دوره');
      await page.getByTestId('course-buy').click();
      await page.waitForURL(/\/gateway\//);
      const [start] = await getRequests({ method: 'POST', path: '/api/courses/5/payment/start/' });
      const returnUrl = new URL((start.body as { return_url: string }).return_url);
      expect(returnUrl.pathname).toBe('/payments/shell-return/');
      expect(returnUrl.searchParams.get('app_return_url')).toBe(`${APP_URL}/`);

      await page.locator(outcome.button).click();
      await page.waitForURL(/\/course\/5/);
      await expect(page.getByTestId('course-message')).toHaveText(outcome.message);
      await expect(page.getByTestId('course-buy')).toHaveText(outcome.label);

      // Coming back to the window reloads the record.
      await clearRequests();
      await page.evaluate(() => window.dispatchEvent(new Event('focus')));
      await expect.poll(async () => (await getRequests({ method: 'GET', path: '/api/courses/5/' })).length).toBe(1);
    });
  }
});
