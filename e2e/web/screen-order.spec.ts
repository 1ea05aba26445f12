import { expect, test, type Locator, type Page } from '@playwright/test';

import { resetBackend } from '../support/backend';
import { PERSIAN, signInContext } from '../support/courses';
import { BACKEND_URL } from '../support/ports';

// Where things stand on screen, read from their boxes: Persian screens run from the right.

type Box = { x: number; y: number; width: number; height: number };

async function box(locator: Locator): Promise<Box> {
  await expect(locator).toBeVisible();
  const found = await locator.boundingBox();
  if (!found) throw new Error('no box');
  return found;
}

// The box of an element's text itself, not of the block it fills.
async function textBox(locator: Locator): Promise<Box> {
  await expect(locator).toBeVisible();
  return locator.evaluate((element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    const { x, y, width, height } = range.getBoundingClientRect();
    return { x, y, width, height };
  });
}

const right = (b: Box) => b.x + b.width;
const centreX = (b: Box) => b.x + b.width / 2;
const centreY = (b: Box) => b.y + b.height / 2;

// Boxes in reading order grouped into rows by their top edge.
function rows(boxes: Box[]): Box[][] {
  const grouped: Box[][] = [];
  for (const b of boxes) {
    const row = grouped.find((r) => Math.abs(r[0].y - b.y) < 2);
    if (row) row.push(b);
    else grouped.push([b]);
  }
  return grouped;
}

// Rows fill from the right, and a short last row keeps the right-hand slots of a full row.
function expectRowsFromTheRight(boxes: Box[], perRow: number) {
  const grid = rows(boxes);
  expect(grid.map((r) => r.length)).toEqual([
    ...Array<number>(Math.floor(boxes.length / perRow)).fill(perRow),
    ...(boxes.length % perRow ? [boxes.length % perRow] : []),
  ]);
  const full = grid[0];
  for (let at = 1; at < full.length; at += 1) expect(right(full[at])).toBeLessThan(full[at - 1].x);
  grid[grid.length - 1].forEach((b, at) => expect(Math.abs(b.x - full[at].x)).toBeLessThan(2));
}

async function boxes(locator: Locator): Promise<Box[]> {
  await expect(locator.first()).toBeVisible();
  return locator.evaluateAll((all) =>
    all.map((element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    }),
  );
}

// Serves the backend's own reply with a change to its body.
async function editReply(page: Page, path: RegExp, edit: (body: Record<string, unknown>) => void) {
  await page.route(path, async (route) => {
    const response = await route.fetch();
    const body = (await response.json()) as Record<string, unknown>;
    edit(body);
    await route.fulfill({ response, json: body });
  });
}

// Five of a list: copies of its first entry with new ids fill it up.
function fillToFive(list: unknown, name: string): unknown[] {
  const items = Array.isArray(list) ? [...(list as Record<string, unknown>[])] : [];
  for (let at = items.length; at < 5; at += 1) items.push({ ...items[0], id: 900 + at, [name]: `${String(items[0][name])} ${at}` });
  return items;
}

test.describe('Persian screens', () => {
  test.use(PERSIAN);

  test.beforeEach(async () => {
    await resetBackend();
  });

  test('home top row from the right: avatar, name, notification bell, theme button', async ({ page, context }) => {
    await page.setViewportSize({ width: 480, height: 900 });
    await signInContext(context);
    await page.goto('/');
    const row = page.getByTestId('home-top-row');
    // The home draws a loading view again when the session check brings a fresh user record,
    // so the row is measured again until it stands still.
    await expect(async () => {
      const [avatar, name, bell, theme] = await Promise.all([
        box(row.getByRole('button', { name: 'مشاهده پروفایل', exact: true })),
        box(row.getByTestId('home-user')),
        box(row.getByRole('button', { name: 'اعلانها' })),
        box(row.getByRole('button', { name: /^فعال کردن حالت/ })),
      ]);
      const order = [avatar, name, bell, theme];
      for (let at = 1; at < order.length; at += 1) expect(centreX(order[at])).toBeLessThan(centreX(order[at - 1]));
      expect(right(theme)).toBeLessThanOrEqual(bell.x);
      for (const b of order) expect(Math.abs(centreY(b) - centreY(avatar))).toBeLessThan(8);
    }).toPass({ timeout: 10_000 });
  });

  test('teacher grids: rows from the right, a short last row leaves its empty slot at the left', async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 900 });
    await editReply(page, /\/api\/teachers\/(\?.*)?$/, (body) => {
      body.results = fillToFive(body.results, 'name');
      body.count = 5;
    });
    await editReply(page, /\/api\/teachers\/\d+\/$/, (body) => {
      body.courses = fillToFive(body.courses, 'title');
      body.other_teachers = fillToFive(body.other_teachers, 'name');
    });

    await page.goto('/teachers');
    const cards = page.getByTestId('teacher-card');
    await expect(cards).toHaveCount(5);
    expectRowsFromTheRight(await boxes(cards), 3);

    await page.goto('/teachers/2');
    await expect(page.getByTestId('teacher-course')).toHaveCount(5);
    expectRowsFromTheRight(await boxes(page.getByTestId('teacher-course')), 3);
    await expect(cards).toHaveCount(5);
    expectRowsFromTheRight(await boxes(cards), 3);
  });

  test('articles rail: "همه" first at the right edge, also when the pills overflow', async ({ page, context }) => {
    await page.setViewportSize({ width: 360, height: 800 });
    await signInContext(context);
    const extra = ['سنسورها', 'انژکتور', 'گیربکس اتوماتیک', 'سیستم ترمز', 'دیاگ', 'کولر خودرو'];
    await editReply(page, /\/api\/articles\/(\?.*)?$/, (body) => {
      const list = (Array.isArray(body.results) ? body.results : []) as Record<string, unknown>[];
      body.results = [...list, ...extra.map((category, at) => ({ ...list[0], id: 800 + at, category }))];
    });
    // The articles screen has no address of its own outside the tab group: the profile menu opens it.
    await page.goto('/profile');
    await page.getByRole('button', { name: 'مجله کوروان' }).click();
    const pills = page.getByRole('tab');
    await expect(pills.first()).toHaveText('همه');
    const shown = await boxes(pills);
    expect(shown).toHaveLength(1 + 4 + extra.length);
    for (let at = 1; at < shown.length; at += 1) expect(right(shown[at])).toBeLessThan(shown[at - 1].x + 1);

    // The rail overflows, and opens with "همه" whole at its right edge.
    const rail = await pills.first().evaluate((pill) => {
      let node = pill.parentElement;
      while (node && node.scrollWidth <= node.clientWidth) node = node.parentElement;
      if (!node) return null;
      const { x, width } = node.getBoundingClientRect();
      return { right: x + width, left: x };
    });
    expect(rail).not.toBeNull();
    expect(right(shown[0])).toBeLessThanOrEqual(rail!.right + 1);
    expect(right(shown[0])).toBeGreaterThan(rail!.right - 24);
    expect(shown[0].x).toBeGreaterThanOrEqual(rail!.left);
    expect(shown[shown.length - 1].x).toBeLessThan(rail!.left);
  });

  test('document route: the badge at the right, beside the right-aligned title', async ({ page }) => {
    await page.setViewportSize({ width: 800, height: 700 });
    const uri = encodeURIComponent(`${BACKEND_URL}/media/files/handout.pdf`);
    await page.goto(`/document?uri=${uri}&title=${encodeURIComponent('جزوه دوره')}`);
    const badge = await box(page.getByTestId('document-badge'));
    const title = await textBox(page.getByTestId('document-title'));
    expect(badge.x).toBeGreaterThan(right(title));
    expect(badge.x - right(title)).toBeLessThan(24);
    expect(right(badge)).toBeGreaterThan(800 - 40);
    expect(Math.abs(centreY(title) - centreY(badge))).toBeLessThan(badge.height);
  });

  test('dragging a zoomed image pans it and selects nothing', async ({ page, context }) => {
    await page.setViewportSize({ width: 1100, height: 900 });
    await signInContext(context);
    await page.goto('/session/605?courseId=6');
    await page.getByTestId('resource-chip-6054').click();
    await page.getByRole('button', { name: 'باز کردن تصویر برای بزرگنمایی' }).click();
    await page.getByRole('button', { name: 'بزرگنمایی تصویر', exact: true }).click();
    await page.getByRole('button', { name: 'بزرگنمایی تصویر', exact: true }).click();
    const picture = page.getByTestId('image-canvas').locator('img');
    await expect.poll(() => picture.evaluate((img: HTMLImageElement) => img.complete && img.naturalWidth > 0)).toBe(true);
    const before = await box(picture);
    const canvas = await box(page.getByTestId('image-canvas'));

    await page.evaluate(() => window.getSelection()?.removeAllRanges());
    await page.mouse.move(centreX(canvas), centreY(canvas));
    await page.mouse.down();
    await page.mouse.move(centreX(canvas) - 60, centreY(canvas) - 30, { steps: 6 });
    await page.mouse.move(centreX(canvas) - 120, centreY(canvas) - 60, { steps: 6 });
    await page.mouse.up();

    const after = await box(picture);
    expect(after.x - before.x).toBeCloseTo(-120, 0);
    expect(after.y - before.y).toBeCloseTo(-60, 0);
    // The press started no selection at all: one that starts there stretches over the page's
    // text as the pointer moves (WebKit) and tints the picture.
    expect(await page.evaluate(() => [window.getSelection()?.type, window.getSelection()?.toString()])).toEqual(['None', '']);
  });
});

test.describe('English audience', () => {
  test.use({ locale: 'en-US', timezoneId: 'Europe/London' });

  test.beforeEach(async () => {
    await resetBackend();
  });

  test('the exam and certificates routes open instead of sending the user to the English home', async ({ page, context }) => {
    await page.setViewportSize({ width: 900, height: 800 });
    await signInContext(context);
    for (const [path, title] of [
      ['/account/certificates', 'گواهیهای من'],
      ['/exam/3', 'آزمون پایان دوره'],
    ] as const) {
      await page.goto(path);
      const heading = await box(page.getByRole('heading', { name: title }));
      expect(heading.y).toBeLessThan(120);
      await page.waitForTimeout(300);
      expect(new URL(page.url()).pathname).toBe(path);
      await expect(page.getByText('Learn the craft of automotive repair')).toHaveCount(0);
    }
    // The screens the guard does cover still send the user away.
    await page.goto('/cart');
    await expect(page.getByText('Learn the craft of automotive repair')).toBeVisible();
  });

  test('banner carousel: the dot moves once, at the timed step, and the list comes to rest on its page', async ({ page }) => {
    await page.setViewportSize({ width: 480, height: 900 });
    await page.goto('/');
    await expect(page.getByTestId('foreign-banner').first()).toBeVisible();
    // Every frame: which dot wears the accent, and where the list's scroll stands.
    await page.evaluate(() => {
      const trace: { dot: number; offset: number; width: number }[] = [];
      (window as unknown as { __trace: typeof trace }).__trace = trace;
      const first = document.querySelector('[data-testid="foreign-banner"]') as HTMLElement;
      let scroller = first.parentElement;
      while (scroller && !/(auto|scroll)/.test(getComputedStyle(scroller).overflowX)) scroller = scroller.parentElement;
      const sample = () => {
        const dots = [...document.querySelectorAll('[data-testid^="foreign-banner-dot"]')];
        const dot = dots.findIndex((d) => getComputedStyle(d).backgroundColor === 'rgb(110, 235, 0)');
        trace.push({ dot, offset: scroller?.scrollLeft ?? -1, width: first.getBoundingClientRect().width });
        requestAnimationFrame(sample);
      };
      requestAnimationFrame(sample);
    });
    type Sample = { dot: number; offset: number; width: number };
    const trace = () => page.evaluate(() => (window as unknown as { __trace: Sample[] }).__trace);
    await expect.poll(async () => (await trace()).some((s) => s.dot === 1), { timeout: 10_000 }).toBe(true);
    await expect.poll(async () => {
      const last = (await trace()).at(-1)!;
      return Math.abs(last.offset - last.width) < 2;
    }).toBe(true);
    await page.waitForTimeout(200);

    const samples = await trace();
    const changes = samples.filter((s, at) => at === 0 || s.dot !== samples[at - 1].dot);
    expect(changes.map((s) => s.dot)).toEqual([0, 1]);
    // The dot turned with the step, while the list had barely begun to slide, and the list
    // came to rest on the page the dot names.
    expect(changes[1].offset).toBeLessThan(changes[1].width / 2);
    const last = samples[samples.length - 1];
    expect(Math.abs(last.offset - last.width)).toBeLessThan(2);
  });
});
