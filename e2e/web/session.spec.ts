import { expect, test, type BrowserContext, type Page } from '@playwright/test';

import { addFault, clearRequests, getRequests, headerOf, proxyPageOnce, resetBackend, setBackendConfig, signInThroughApi } from '../support/backend';
import { PERSIAN, signInContext, toPersianDigits } from '../support/courses';
import { offlineFileKeys } from '../support/learning';
import { BACKEND_URL, shiftedPort } from '../support/ports';

// Course 6 holds session 605 with every kind of resource; the seeded user is enrolled.
const COURSE = 6;
const KIT = 605;
const MIRROR_URL = `http://127.0.0.1:${shiftedPort(8797)}`;
const RES = { video: 6051, pdf: 6052, audio: 6053, image: 6054, archive: 6055, hlsMirror: 6056, hlsNone: 6057 };

// The session video's offline copy on the API origin.
const OFFLINE_VIDEO = /\/media\/session-files\/intro-360\.mp4$/;

test.use({ ...PERSIAN, viewport: { width: 1100, height: 900 } });

test.beforeEach(async () => {
  await resetBackend();
});

async function setSlowBody(ms: number) {
  const reply = await fetch(`${BACKEND_URL}/__test__/config`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ slowMediaBodyMs: ms }),
  });
  expect(reply.ok).toBe(true);
}

async function openKit(page: Page) {
  await page.goto(`/session/${KIT}?courseId=${COURSE}`);
  await expect(page.getByTestId('session-title')).toContainText('جلسه');
}

function chip(page: Page, id: number) {
  return page.getByTestId(`resource-chip-${id}`);
}

// Sum of the drawn canvas's pixels away from white: a blank page is 0.
async function firstCanvasInk(page: Page): Promise<number> {
  return page.evaluate(() => {
    const canvas = document.querySelector('[data-testid="pdf-pages"] canvas') as HTMLCanvasElement | null;
    if (!canvas) return 0;
    const context = canvas.getContext('2d');
    if (!context) return 0;
    const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
    let ink = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200) ink += 1;
    return ink;
  });
}

// The sizes of the blobs in the page's offline store.
async function storedSizes(page: Page): Promise<number[]> {
  return page.evaluate(
    () =>
      new Promise<number[]>((resolve, reject) => {
        const open = indexedDB.open('quorvane-offline-media', 1);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const all = open.result.transaction('files').objectStore('files').getAll();
          all.onsuccess = () => {
            open.result.close();
            resolve(all.result.map((record: { blob: Blob }) => record.blob.size));
          };
          all.onerror = () => reject(all.error);
        };
      }),
  );
}

async function cutNetwork(context: BrowserContext) {
  await context.route(`${BACKEND_URL}/**`, (route) => route.abort('internetdisconnected'));
  await context.route(`${MIRROR_URL}/**`, (route) => route.abort('internetdisconnected'));
}

test('a session opens from the course page; resources, quality and speed switch in place', async ({ page, context }) => {
  await signInContext(context);
  await page.goto(`/course/${COURSE}`);
  await page.getByTestId(`session-row-${KIT}`).click();
  await expect(page).toHaveURL(new RegExp(`/session/${KIT}\\?courseId=${COURSE}$`));
  await expect(page.getByTestId('session-title')).toContainText('جلسه 5');
  await expect(page.getByText(`${toPersianDigits(9)} فایل`)).toBeVisible();

  // The video plays from its overlay; switching quality keeps the position.
  const player = page.getByTestId('session-video');
  await player.getByRole('button', { name: 'پخش ویدیو' }).click();
  const video = player.locator('video');
  await expect.poll(() => video.evaluate((v: HTMLVideoElement) => v.readyState)).toBeGreaterThan(0);
  await video.evaluate((v: HTMLVideoElement) => {
    v.currentTime = 2.5;
  });
  await expect.poll(() => video.evaluate((v: HTMLVideoElement) => v.currentTime)).toBeGreaterThan(2.4);
  await page.getByRole('button', { name: '720p', exact: true }).click();
  await expect(video).toHaveAttribute('src', /intro-720\.mp4$/);
  await expect.poll(() => video.evaluate((v: HTMLVideoElement) => v.currentTime)).toBeGreaterThan(2.4);

  // The speed chip changes the same element's rate without a reload.
  const src = await video.getAttribute('src');
  await page.getByRole('button', { name: '2x', exact: true }).click();
  await expect.poll(() => video.evaluate((v: HTMLVideoElement) => v.playbackRate)).toBe(2);
  expect(await video.getAttribute('src')).toBe(src);

  // Switching resources shows each view; a PDF counts as viewed at once.
  await clearRequests();
  await chip(page, RES.pdf).click();
  await expect(page.getByTestId('pdf-card')).toBeVisible();
  await expect(page.locator('[data-testid="pdf-pages"] canvas').first()).toBeVisible();
  await expect
    .poll(async () => (await getRequests({ method: 'POST' })).map((r) => r.path))
    .toContain(`/api/courses/${COURSE}/sessions/${KIT}/resources/${RES.pdf}/view/`);
  // Zoom: a double click doubles, the fit button returns to 100 %; full screen hides the header.
  await page.getByTestId('pdf-pages').dblclick();
  await expect(page.getByTestId('pdf-zoom')).toHaveText('۲۰۰٪');
  await page.getByRole('button', { name: 'تنظیم PDF با عرض صفحه' }).click();
  await expect(page.getByTestId('pdf-zoom')).toHaveText('۱۰۰٪');
  await page.getByRole('button', { name: 'نمایش PDF تمام صفحه' }).click();
  await expect(page.getByTestId('pdf-full-screen').locator('canvas').first()).toBeVisible();
  await expect(page.getByRole('heading', { name: 'پخش جلسه' })).toHaveCount(0);
  await page.getByRole('button', { name: 'خروج از نمایش تمام صفحه PDF' }).click();
  await expect(page.getByRole('heading', { name: 'پخش جلسه' })).toBeVisible();

  await chip(page, RES.hlsNone).click();
  await expect(page.getByText('نسخه قابل دانلود این فایل در دسترس نیست.')).toBeVisible();
  await chip(page, RES.archive).click();
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'دانلود فایل' }).click();
  expect((await download).suggestedFilename()).toBe('فایلهای تمرین-نسخه ۲.zip');
});

test('a view record answered by a proxy page counts nothing and is sent again at the next selection', async ({ page, context }) => {
  await signInContext(context);
  await openKit(page);
  const path = `/api/courses/${COURSE}/sessions/${KIT}/resources/${RES.image}/view/`;
  const card = page.getByTestId('completion-card');
  const countBefore = await card.textContent();
  const chipBefore = await chip(page, RES.image).textContent();
  await proxyPageOnce('POST', path);

  const answered = page.waitForResponse((r) => r.url().endsWith(path));
  await chip(page, RES.image).click();
  await (await answered).finished();
  // Another selection lets the page take the reply in before anything is compared.
  await chip(page, RES.audio).click();
  await expect(chip(page, RES.audio)).toHaveAttribute('aria-pressed', 'true');
  await expect(card).toHaveText(countBefore!);
  await expect(chip(page, RES.image)).toHaveText(chipBefore!);

  await chip(page, RES.image).click();
  await expect.poll(async () => (await getRequests({ method: 'POST', path })).length).toBe(2);
  await expect(card).not.toHaveText(countBefore!);
  await expect(chip(page, RES.image)).not.toHaveText(chipBefore!);
});

test('a downloaded session plays and reads from the store with the network cut', async ({ page, context }) => {
  await signInContext(context);
  await setSlowBody(150);
  await openKit(page);

  const block = page.getByTestId('offline-block');
  await block.getByRole('button', { name: 'دانلود برای استفاده آفلاین' }).click();
  await expect(block).toContainText(/در حال دانلود: [۰-۹]+٪/);
  await expect(block).toContainText('دانلود شده؛ آماده استفاده آفلاین', { timeout: 10_000 });
  await expect(page.locator('video')).toHaveAttribute('src', /^blob:/);

  await setSlowBody(0);
  await chip(page, RES.pdf).click();
  await block.getByRole('button', { name: 'دانلود برای استفاده آفلاین' }).click();
  await expect(block).toContainText('دانلود شده؛ آماده استفاده آفلاین');

  await cutNetwork(context);
  await page.reload();
  await expect(page.getByTestId('session-title')).toContainText('جلسه 5');
  const video = page.getByTestId('session-video').locator('video');
  await expect(video).toHaveAttribute('src', /^blob:/);
  await page.getByTestId('session-video').getByRole('button', { name: 'پخش ویدیو' }).click();
  await expect.poll(() => video.evaluate((v: HTMLVideoElement) => v.currentTime)).toBeGreaterThan(0.2);

  await chip(page, RES.pdf).click();
  await expect(page.locator('[data-testid="pdf-pages"] canvas').first()).toBeVisible();
  await expect.poll(() => firstCanvasInk(page)).toBeGreaterThan(500);
});

test('deleting a stored audio file closes the audio bar that plays it; the bar is a named region with named buttons', async ({ page, context }) => {
  await signInContext(context);
  await openKit(page);
  await chip(page, RES.audio).click();
  const block = page.getByTestId('offline-block');
  await block.getByRole('button', { name: 'دانلود برای استفاده آفلاین' }).click();
  await expect(block).toContainText('دانلود شده؛ آماده استفاده آفلاین');

  await page.getByTestId('audio-card').click();
  await expect(page.getByTestId('audio-bar')).toBeVisible();
  await expect(page.locator('audio')).toHaveAttribute('src', /^blob:/);
  // It floats outside every screen's landmark, so it is one of its own.
  const bar = page.getByRole('region', { name: 'پخش صدا' });
  await expect(bar.getByRole('button', { name: /^(پخش|توقف)$/ })).toHaveCount(1);
  await expect(bar.getByRole('button', { name: 'بستن پخش صدا' })).toHaveCount(1);

  await block.getByRole('button', { name: 'حذف فایل دانلودشده از دستگاه' }).click();
  await expect(page.getByText('حذف فایل دانلودشده', { exact: true })).toBeVisible();
  await page.getByRole('button', { name: 'حذف فایل', exact: true }).last().click();
  await expect(page.getByTestId('audio-bar')).toHaveCount(0);
  await expect(block.getByRole('button', { name: 'دانلود برای استفاده آفلاین' })).toBeVisible();
});

test('a PDF session fills a tall window without scrolling, and scrolls in the host\'s 800x600 window to every block', async ({ page, context }) => {
  await signInContext(context);
  const place = (id: string) => page.getByTestId(id).evaluate((el) => {
    const box = el.getBoundingClientRect();
    return { top: box.top, bottom: box.bottom, height: box.height, window: innerHeight };
  });

  // Room for every block: the card takes the free height and the last block ends at the screen's foot.
  await page.setViewportSize({ width: 1100, height: 1300 });
  await openKit(page);
  await chip(page, RES.pdf).click();
  await expect(page.locator('[data-testid="pdf-pages"] canvas').first()).toBeVisible();
  const tall = await place('completion-card');
  expect(tall.bottom).toBeGreaterThan(tall.window - 40);
  expect(tall.bottom).toBeLessThanOrEqual(tall.window);
  expect((await place('pdf-card')).height).toBeGreaterThan(400);
  await page.mouse.move(550, 150);
  await page.mouse.wheel(0, 600);
  await page.waitForTimeout(300);
  expect(await place('completion-card')).toEqual(tall);

  // Two rows of resources at 800x600: a card of usable height, the rest reached by the wheel.
  await page.setViewportSize({ width: 800, height: 600 });
  const card = await place('pdf-card');
  expect(card.height).toBeGreaterThanOrEqual(300);
  expect((await place('completion-card')).top).toBeGreaterThan(600);
  await page.mouse.move(400, 120);
  await page.mouse.wheel(0, 1000);
  await expect(page.getByTestId('completion-card')).toBeInViewport({ ratio: 1 });
  await expect(page.getByText('درباره جلسه')).toBeInViewport();
  expect((await place('pdf-card')).height).toBe(card.height);
});

test('with the audio bar open, an audio lesson scrolls its last block clear of the bar at 800x600', async ({ page, context }) => {
  await signInContext(context);
  await page.setViewportSize({ width: 800, height: 600 });
  await openKit(page);
  await chip(page, RES.audio).click();
  await page.getByTestId('audio-card').click();
  await expect(page.getByTestId('audio-bar')).toBeVisible();
  const top = (id: string) => page.getByTestId(id).evaluate((el) => el.getBoundingClientRect().top);
  const bottom = (id: string) => page.getByTestId(id).evaluate((el) => el.getBoundingClientRect().bottom);
  await page.mouse.move(400, 200);
  await expect.poll(async () => {
    await page.mouse.wheel(0, 2000);
    return (await top('audio-bar')) - (await bottom('completion-card'));
  }).toBeGreaterThanOrEqual(0);
});

test('a PDF answered with an HTML page shows the viewer error', async ({ page, context }) => {
  await signInContext(context);
  await addFault({ method: 'GET', path: '/media/session-files/notes.pdf', status: 200, body: '<!doctype html><p>login</p>' });
  await openKit(page);
  await chip(page, RES.pdf).click();
  await expect(page.getByTestId('pdf-status')).toHaveText(
    'نمایش PDF انجام نشد. پاسخ دریافتشده یک فایل PDF معتبر نیست.',
  );
});

test('an offline copy answered with an HTML page is refused and nothing is kept; the file itself is', async ({ page, context }) => {
  await signInContext(context);
  await openKit(page);
  const block = page.getByTestId('offline-block');
  const download = block.getByRole('button', { name: 'دانلود برای استفاده آفلاین' });
  await page.route(OFFLINE_VIDEO, (route) =>
    route.fulfill({ status: 200, contentType: 'text/html', body: '<html>blocked</html>', headers: { 'access-control-allow-origin': '*' } }),
  );
  await download.click();
  await expect(block).toContainText('دانلود انجام نشد؛ اتصال اینترنت و فضای دستگاه را بررسی کنید.');
  await expect(block).not.toContainText('دانلود شده؛ آماده استفاده آفلاین');
  expect(await offlineFileKeys(page)).toEqual([]);

  await page.unroute(OFFLINE_VIDEO);
  await download.click();
  await expect(block).toContainText('دانلود شده؛ آماده استفاده آفلاین');
  await expect(block).not.toContainText('دانلود انجام نشد');
  expect(await offlineFileKeys(page)).toHaveLength(1);
});

test('an offline copy sent compressed, announced by its compressed length, is kept whole and reads offline', async ({ page, context }) => {
  const notes = `${BACKEND_URL}/media/session-files/notes.pdf`;
  const whole = (await (await fetch(notes)).arrayBuffer()).byteLength;
  await setBackendConfig({ compressMediaBody: true });
  const compressed = await fetch(notes);
  expect(Number(compressed.headers.get('content-length'))).toBeLessThan(whole);

  await signInContext(context);
  await openKit(page);
  await chip(page, RES.pdf).click();
  const block = page.getByTestId('offline-block');
  await block.getByRole('button', { name: 'دانلود برای استفاده آفلاین' }).click();
  await expect(block).toContainText('دانلود شده؛ آماده استفاده آفلاین');
  await expect(block).not.toContainText('دانلود انجام نشد');
  expect(await storedSizes(page)).toEqual([whole]);

  await cutNetwork(context);
  await page.reload();
  await expect(page.getByTestId('session-title')).toContainText('جلسه 5');
  await chip(page, RES.pdf).click();
  await expect(page.locator('[data-testid="pdf-pages"] canvas').first()).toBeVisible();
  await expect.poll(() => firstCanvasInk(page)).toBeGreaterThan(500);
});

test('an offline copy from the second origin goes without the token', async ({ page, context }) => {
  await signInContext(context);
  await openKit(page);
  await clearRequests();
  await chip(page, RES.hlsMirror).click();
  const block = page.getByTestId('offline-block');
  await block.getByRole('button', { name: 'دانلود برای استفاده آفلاین' }).click();
  await expect(block).toContainText('دانلود شده؛ آماده استفاده آفلاین');

  const mirror = (await (await fetch(`${BACKEND_URL}/__test__/mirror-requests`)).json()) as {
    method: string;
    headers: Record<string, string>;
  }[];
  const gets = mirror.filter((r) => r.method === 'GET');
  expect(gets).toHaveLength(1);
  expect(gets[0].headers.authorization).toBeUndefined();
  expect(gets[0].headers.cookie).toBeUndefined();
  // No profile check either: nothing goes to the API for another origin's file.
  expect(await getRequests({ path: '/api/auth/profile/' })).toHaveLength(0);
});

test('an offline copy on the API origin carries the token after a profile check', async ({ page, context }) => {
  await signInContext(context);
  await openKit(page);
  await clearRequests();
  await page.getByTestId('offline-block').getByRole('button', { name: 'دانلود برای استفاده آفلاین' }).click();
  await expect(page.getByTestId('offline-block')).toContainText('دانلود شده؛ آماده استفاده آفلاین');
  const profile = await getRequests({ path: '/api/auth/profile/' });
  expect(profile).toHaveLength(1);
  expect(headerOf(profile[0], 'authorization')).toMatch(/^Bearer /);
});

test('a locked session shows its lock and offers nothing to download', async ({ page, context }) => {
  const tokens = await signInThroughApi('09123333333');
  await context.addInitScript((t) => {
    localStorage.setItem('quorvane.access', t.access);
    localStorage.setItem('quorvane.refresh', t.refresh);
    localStorage.setItem('quorvane.user', JSON.stringify(t.user));
  }, tokens);
  await openKit(page);
  await expect(page.getByText('فایل ویدیو برای این جلسه در دسترس نیست.')).toBeVisible();
  await expect(page.locator('video')).toHaveCount(0);
  await chip(page, RES.audio).click();
  await expect(page.getByText('برای دسترسی به این فایل ابتدا دوره را تهیه کنید.')).toBeVisible();
  await expect(page.getByTestId('offline-block')).toHaveCount(0);
});

test('malformed ids show the id error and send nothing', async ({ page, context }) => {
  await signInContext(context);
  for (const path of [`/session/1:2?courseId=${COURSE}`, `/session/05x?courseId=${COURSE}`, `/session/${KIT}?courseId=6a`]) {
    await clearRequests();
    await page.goto(path);
    await expect(page.getByTestId('session-error')).toHaveText('شناسه دوره برای نمایش جلسه لازم است.');
    await page.waitForTimeout(300);
    expect((await getRequests()).filter((r) => /sessions/.test(r.path))).toEqual([]);
  }
});

test('a signed-out visitor stays on the spinner in the primary colour and nothing is asked', async ({ page }) => {
  await clearRequests();
  await page.goto(`/session/${KIT}?courseId=${COURSE}`);
  const spinner = page.getByTestId('session-loading').getByRole('progressbar');
  await expect(spinner).toBeVisible();
  // The turning arc of the spinner, in the theme's primary colour (#23B6FF).
  await expect(spinner.locator('circle').last()).toHaveCSS('stroke', 'rgb(35, 182, 255)');
  await page.waitForTimeout(500);
  expect(new URL(page.url()).pathname).toBe(`/session/${KIT}`);
  await expect(spinner).toBeVisible();
  expect((await getRequests()).filter((r) => /sessions/.test(r.path))).toEqual([]);
});

test('the inline image fades in over about 150 ms once it has loaded', async ({ page, context }) => {
  await signInContext(context);
  // Held back a little, so the picture is seen before and after it arrives.
  await context.route('**/media/covers/cover-1.png', async (route) => {
    await new Promise((wake) => setTimeout(wake, 400));
    await route.continue();
  });
  await openKit(page);
  const samples = page.evaluate(
    () =>
      new Promise<{ at: number; opacity: number }[]>((done) => {
        const seen: { at: number; opacity: number }[] = [];
        const start = performance.now();
        const sample = () => {
          const picture = document.querySelector('[aria-label="باز کردن تصویر برای بزرگنمایی"] img')?.parentElement;
          if (picture) seen.push({ at: performance.now(), opacity: Number(getComputedStyle(picture).opacity) });
          if (performance.now() - start < 2500) requestAnimationFrame(sample);
          else done(seen);
        };
        requestAnimationFrame(sample);
      }),
  );
  await chip(page, RES.image).click();
  const seen = await samples;
  expect(seen.length).toBeGreaterThan(0);
  // Hidden while loading, then through the in-between values, up to fully drawn.
  expect(seen[0].opacity).toBe(0);
  expect(seen[seen.length - 1].opacity).toBe(1);
  const rising = seen.find((s) => s.opacity > 0);
  const full = seen.find((s) => s.opacity === 1);
  expect(seen.some((s) => s.opacity > 0.05 && s.opacity < 0.95)).toBe(true);
  expect(full!.at - rising!.at).toBeGreaterThan(60);
  expect(full!.at - rising!.at).toBeLessThan(450);
});
