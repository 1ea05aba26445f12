import type { Page } from '@playwright/test';
import { ENGLISH, expect, MEDIA_URL, test } from '../support/foreign-fixtures';
import { tabBarShell, tabButtons, tabLabelsLeftToRight } from '../support/foundation-fixtures';
import { APP_URL, BACKEND_URL } from '../support/ports';

test.use(ENGLISH);

const COURSE_LIST_LEAD = 'Practical training for modern automotive repair.';

// A chip's text is its icon's glyph (once the icon font is in) and its label.
const chipLabels = (...labels: string[]) => labels.map((label) => new RegExp(`^\\W?${label}$`));

async function naturalSize(page: Page, testId: string) {
  const img = page.getByTestId(testId).locator('img').first();
  await expect.poll(() => img.evaluate((el: HTMLImageElement) => el.complete && el.naturalWidth > 0)).toBe(true);
  return img.evaluate((el: HTMLImageElement) => ({ width: el.naturalWidth, height: el.naturalHeight }));
}

test('a tour of every English screen runs from built-in content', async ({ page }) => {
  await page.goto('/');
  await expect(tabButtons(page)).toHaveCount(4);
  expect(await tabLabelsLeftToRight(page)).toEqual(['Home', 'Courses', 'Blogs', 'Contact']);
  await expect(page.getByText('Learn the craft of automotive repair')).toBeVisible();
  await expect(page.getByText('Build real automotive diagnostic skills')).toBeVisible();
  await expect(page.getByText('3D ECU MODEL')).toBeVisible();
  await expect(page.getByTestId('ecu-model').locator('canvas')).toBeVisible({ timeout: 15_000 });
  const banners = page.getByTestId('foreign-banner').locator('img');
  await expect(banners).toHaveCount(3);
  // Swipe twice: each swipe comes to rest on the next banner, and every picture gets drawn.
  const dots = page.getByTestId(/^foreign-banner-dot/);
  const shownDot = () => dots.evaluateAll((all) => all.findIndex((dot) => dot.dataset.testid === 'foreign-banner-dot-active'));
  await page.getByTestId('foreign-banner').first().hover();
  for (const index of [1, 2]) {
    await page.mouse.wheel(600, 0);
    await expect.poll(shownDot).toBe(index);
  }
  await expect
    .poll(() => banners.evaluateAll((imgs) => imgs.map((img) => (img as HTMLImageElement).naturalWidth)))
    .toEqual([2048, 1536, 1200]);

  await page.getByRole('button', { name: 'Browse courses' }).click();
  await expect(page.getByText(COURSE_LIST_LEAD)).toBeVisible();
  await expect(tabBarShell(page).getByRole('button', { name: 'Courses' })).toHaveAttribute('aria-current', 'page');

  await page.getByRole('button', { name: 'ECU Diagnostics and Repair' }).click();
  await expect(page).toHaveURL(/\/foreign-course\/ecu-diagnostics$/);
  await expect(page.getByText('About this course')).toBeVisible();
  await expect(page.getByText('Use live data to confirm a diagnosis')).toBeVisible();
  await expect(page.getByTestId('foreign-section-count')).toHaveText('2 sections');
  const sections = page.getByTestId('foreign-section-card');
  await expect(sections).toHaveCount(2);
  for (const [at, title] of ['Prerequisite', 'Main Course'].entries()) {
    await expect(sections.nth(at)).toContainText(`${at + 1}${title}`);
    await expect(sections.nth(at).getByText('Lesson 1', { exact: true })).toBeVisible();
  }

  await page.getByRole('button', { name: 'Beginner 01' }).click();
  await expect(page).toHaveURL(/\/foreign-session\/ecu-diagnostics__beginner-01$/);
  await expect(page.getByText('Main Course · Video lesson')).toBeVisible();

  await page.goto('/blogs');
  await page.getByTestId('foreign-blog-card').click();
  await expect(page).toHaveURL(/\/foreign-blog\/first-steps-ecu-diagnostics$/);
  await expect(page.getByText('October 13, 2026 · 5 min read')).toBeVisible();
  await expect(page.getByText(/^A good technician changes one variable/)).toBeVisible();

  await page.goto('/contact');
  await expect(page.getByText('Request a course')).toBeVisible();
  await expect(tabBarShell(page).getByRole('button', { name: 'Contact' })).toHaveAttribute('aria-current', 'page');
});

test('each timed banner step moves the dot at once and slides the list to it, without flicker', async ({ page }) => {
  await page.goto('/');
  await expect(page.getByTestId('foreign-banner')).toHaveCount(3);
  // Each frame: the shown dot and how far the list has slid, until the first step has settled.
  const frames = await page.evaluate(
    () =>
      new Promise<{ dot: number; left: number; width: number }[]>((done) => {
        const carousel = document.querySelector('[data-testid="foreign-banner-carousel"]')!;
        const list = [...carousel.querySelectorAll<HTMLElement>('*')].find((el) => el.scrollWidth > el.clientWidth + 10)!;
        const seen: { dot: number; left: number; width: number }[] = [];
        const start = performance.now();
        let settledAt = 0;
        const sample = () => {
          const dots = [...carousel.querySelectorAll<HTMLElement>('[data-testid^="foreign-banner-dot"]')];
          const frame = {
            dot: dots.findIndex((dot) => dot.dataset.testid === 'foreign-banner-dot-active'),
            left: list.scrollLeft,
            width: list.clientWidth,
          };
          seen.push(frame);
          if (frame.left >= frame.width - 1) settledAt ||= performance.now();
          if (performance.now() - start > 9_000 || (settledAt && performance.now() - settledAt > 600)) done(seen);
          else requestAnimationFrame(sample);
        };
        requestAnimationFrame(sample);
      }),
  );
  const dots = frames.map((frame) => frame.dot).filter((dot, at, all) => at === 0 || dot !== all[at - 1]);
  expect(dots, 'the dots shown, in order').toEqual([0, 1]);
  const stepped = frames.find((frame) => frame.dot === 1)!;
  // The dot turned while the list had barely started to slide.
  expect(stepped.left).toBeLessThan(stepped.width / 2);
  expect(frames[frames.length - 1].left).toBeGreaterThanOrEqual(frames[frames.length - 1].width - 1);
});

test('the course list filters by category and puts two cards a row from 920 wide', async ({ page }) => {
  await page.setViewportSize({ width: 919, height: 900 });
  await page.goto('/courses');
  const count = page.getByTestId('foreign-course-count');
  const cards = page.getByTestId('foreign-course-card');
  await expect(count).toHaveText('3 courses');

  const category = (name: string) => page.getByTestId('foreign-category-card').filter({ hasText: name });
  await category('Car Diagnostics').click();
  await expect(count).toHaveText('0 courses');
  await expect(cards).toHaveCount(0);
  await category('ECU Repair and Programming').click();
  await expect(count).toHaveText('1 courses');
  await expect(cards).toHaveCount(1);
  await category('ECU Repair and Programming').click();
  await expect(count).toHaveText('3 courses');

  const tops = async () => Promise.all([0, 1].map(async (at) => (await cards.nth(at).boundingBox())!.y));
  const [first919, second919] = await tops();
  expect(second919).toBeGreaterThan(first919);
  await page.setViewportSize({ width: 920, height: 900 });
  await expect.poll(async () => new Set(await tops()).size).toBe(1);
});

test('the blog picture, whose file name holds spaces and commas, is drawn', async ({ page }) => {
  const pictureReplies: number[] = [];
  page.on('response', (response) => {
    if (response.url().includes('/assets/assets/images/ecu%20diagnostics,%20first%20steps,%20workshop.')) {
      pictureReplies.push(response.status());
    }
  });
  await page.goto('/blogs');
  expect(await naturalSize(page, 'foreign-blog-image')).toEqual({ width: 1254, height: 1254 });
  // Any id shows the one article.
  await page.goto('/foreign-blog/no-such-article');
  await expect(page.getByRole('heading', { name: 'A practical first step for diagnosing ECU faults' })).toBeVisible();
  expect(await naturalSize(page, 'foreign-blog-image')).toEqual({ width: 1254, height: 1254 });
  expect(pictureReplies.length).toBeGreaterThan(0);
  expect(pictureReplies.every((status) => status === 200)).toBe(true);
});

test('the blog list scrolls its card clear of the tab bar at 800x600', async ({ page }) => {
  await page.setViewportSize({ width: 800, height: 600 });
  await page.goto('/blogs');
  const card = page.getByTestId('foreign-blog-card');
  await expect(card).toBeVisible();
  await page.mouse.move(400, 200);
  await expect.poll(async () => {
    await page.mouse.wheel(0, 2000);
    const shell = await tabBarShell(page).boundingBox();
    const box = await card.boundingBox();
    return shell && box ? shell.y - (box.y + box.height) : -1;
  }).toBeGreaterThanOrEqual(0);
});

test('the course request sends nothing and keeps its values after "Send another request"', async ({ page }) => {
  const sent: string[] = [];
  page.on('request', (request) => {
    if (request.method() !== 'GET' || request.url().startsWith(BACKEND_URL)) sent.push(`${request.method()} ${request.url()}`);
  });
  await page.goto('/contact');
  const values: [string, string][] = [
    ['Your name', 'Alex Doe'],
    ['Email address', 'alex@example.org'],
    ['Course you want to learn', 'ABS diagnostics'],
    ['What should the course cover?', 'Wheel speed sensors\nand modulators'],
  ];
  for (const [label, value] of values) await page.getByLabel(label, { exact: true }).fill(value);
  await page.getByRole('button', { name: 'Send course request' }).click();
  await expect(page.getByText('Request received')).toBeVisible();
  await page.getByRole('button', { name: 'Send another request' }).click();
  for (const [label, value] of values) await expect(page.getByLabel(label, { exact: true })).toHaveValue(value);
  expect(sent).toEqual([]);
});

test('addresses that name no course or lesson go to the course list', async ({ page }) => {
  for (const path of [
    '/foreign-course/no-such-course',
    '/foreign-session/ecu-diagnostics__no-such-lesson',
    '/foreign-session/no-such-course__beginner-01',
    '/foreign-session/electrical-foundations__beginner-01',
    // Course, section and lesson exist, but the whole address has no resources.
    '/foreign-session/ecu-diagnostics__beginner-01__more',
    '/foreign-session/__proto__',
  ]) {
    await page.goto(path);
    await expect(page, path).toHaveURL(`${APP_URL}/courses`);
    await expect(page.getByText(COURSE_LIST_LEAD)).toBeVisible();
  }
});

test.describe('lesson media from the media host', () => {
  test.beforeEach(async ({ page, context }) => {
    // A stored token and a cookie that nothing may carry to the media host.
    await page.addInitScript(() => localStorage.setItem('quorvane.access', 'not-for-the-media-host'));
    await context.addCookies([{ name: 'session', value: 'not-for-the-media-host', url: MEDIA_URL }]);
  });

  test.afterEach(({ mediaHost }) => {
    const { requests } = mediaHost;
    mediaHost.requests = [];
    expect(requests.length, 'requests to the media host').toBeGreaterThan(0);
    const carrying = (header: string) => requests.filter((request) => request.headers[header] !== undefined).map((r) => r.path);
    expect(carrying('authorization'), 'media requests with an Authorization header').toEqual([]);
    expect(carrying('cookie'), 'media requests with cookies').toEqual([]);
  });

  test('a video lesson plays, keeps playing without focus, and its PDF handout draws', async ({ page, mediaHost }) => {
    await page.goto('/foreign-session/electrical-foundations__step-001');
    const chips = page.getByTestId('foreign-resource-chip');
    await expect(chips).toHaveText(chipLabels('Video lesson', 'PDF handout'));
    const video = page.getByTestId('foreign-video-frame').locator('video');
    const source = new URL(await video.evaluate((el: HTMLVideoElement) => el.src));
    expect(source.origin, `the export must be built with EXPO_PUBLIC_FOREIGN_MEDIA_URL=${MEDIA_URL}`).toBe(MEDIA_URL);
    await page.getByRole('button', { name: 'Play video lesson' }).click();
    await expect.poll(() => video.evaluate((el: HTMLVideoElement) => el.currentTime)).toBeGreaterThan(0.3);
    await page.evaluate(() => {
      window.dispatchEvent(new Event('blur'));
      document.dispatchEvent(new Event('visibilitychange'));
    });
    const before = await video.evaluate((el: HTMLVideoElement) => el.currentTime);
    await expect.poll(() => video.evaluate((el: HTMLVideoElement) => el.currentTime)).toBeGreaterThan(before + 0.3);

    await chips.filter({ hasText: 'PDF handout' }).click();
    const canvas = page.locator('canvas').first();
    await expect.poll(() => canvas.evaluate((el: HTMLCanvasElement) => el.width)).toBeGreaterThan(0);
    const files = mediaHost.requests.map((request) => request.path);
    expect(files).toContain('/car/electrical-foundations/step-001-video-lesson.mp4');
    expect(files).toContain('/car/electrical-foundations/Basics%20of%20Automotive%20Electrical%20Circuits.pdf');
  });

  test('a lesson offering an image first opens on the image, in offer order', async ({ page }) => {
    await page.goto('/foreign-session/ecu-diagnostics__diagnostic-software-from-bosch');
    const chips = page.getByTestId('foreign-resource-chip');
    await expect(chips).toHaveText(chipLabels('Reference image', 'PDF handout'));
    await expect(chips.first()).toHaveAttribute('aria-selected', 'true');
    expect(await naturalSize(page, 'foreign-reference-image')).toEqual({ width: 640, height: 400 });

    await page.getByRole('button', { name: 'Open reference image' }).click();
    await expect(page.getByText('Pinch or zoom the reference image')).toBeVisible();
    await page.getByRole('button', { name: 'Close' }).click();
    await expect(page.getByText('Pinch or zoom the reference image')).toHaveCount(0);

    await chips.filter({ hasText: 'PDF handout' }).click();
    await page.getByRole('button', { name: 'Fullscreen' }).click();
    await expect(page.getByTestId('foreign-pdf-viewer')).toBeVisible();
    await page.getByRole('button', { name: 'Close' }).click();
    await expect(page.getByTestId('foreign-pdf-viewer')).toHaveCount(0);
  });

  test('an audio lesson plays in the audio bar and pauses from its card', async ({ page }) => {
    await page.goto('/foreign-session/multiplex-networks__multiplex-systems-explained');
    await expect(page.getByTestId('foreign-resource-chip')).toHaveText(chipLabels('Audio explanation'));
    await page.getByRole('button', { name: 'Play audio explanation' }).click();
    await expect(page.getByText('Audio guide: BIC Interconnection Units, Computer Links, and Multiplexing')).toBeVisible();
    const audio = page.locator('audio');
    await expect.poll(() => audio.evaluate((el: HTMLAudioElement) => el.currentTime)).toBeGreaterThan(0.3);
    await page.getByRole('button', { name: 'Pause audio explanation' }).click();
    await expect(page.getByRole('button', { name: 'Play audio explanation' })).toBeVisible();
    await expect.poll(() => audio.evaluate((el: HTMLAudioElement) => el.paused)).toBe(true);
  });
});
