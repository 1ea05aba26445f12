import { expect, test } from '@playwright/test';

import { APP_HOST as HOST, X11_CLOSE, attachWindowOnFailure, ensureAppHost, stopAppHost } from '../support/app-host';
import { resetBackend, setBackendConfig } from '../support/backend';
import { freshHome, startDisplay, startHost, type Display, type HostRun } from '../support/host';
import { XWindow, type Shot } from '../support/host-input';

// The real host with the real web export: the home tab draws the 3D model through
// WebGL in WebKitGTK, and the model turns.

// The tab bar along the bottom animates on its own; changes there are not the model's.
const TAB_BAR_BAND = 130;

let display: Display;
let host: HostRun;
let home: ReturnType<typeof freshHome>;
let win: XWindow;

test.beforeAll(async () => {
  test.setTimeout(300_000);
  await ensureAppHost();
  await resetBackend();
  // One banner: no carousel moving on its own.
  await setBackendConfig({ appBannerCount: 1 });
  display = await startDisplay();
  home = freshHome();
  host = startHost(HOST, { ...display.env, ...home, TZ: 'Asia/Tehran' });
  win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 });
});

test.afterAll(async () => {
  await stopAppHost({ host, display, home }, X11_CLOSE);
  await resetBackend().catch(() => {});
});

test.afterEach(({}, testInfo) => attachWindowOnFailure(testInfo, win, host));

/** Pixels above the tab bar that differ between two pictures, with their bounding box. */
function changes(a: Shot, b: Shot) {
  let count = 0;
  let left = Infinity;
  let right = -Infinity;
  for (let y = 0; y < a.height - TAB_BAR_BAND; y += 1) {
    for (let x = 0; x < a.width; x += 1) {
      const i = (y * a.width + x) * 3;
      const d = Math.abs(a.pixels[i] - b.pixels[i]) + Math.abs(a.pixels[i + 1] - b.pixels[i + 1])
        + Math.abs(a.pixels[i + 2] - b.pixels[i + 2]);
      if (d > 30) {
        count += 1;
        left = Math.min(left, x);
        right = Math.max(right, x);
      }
    }
  }
  return { count, left, right };
}

test('the home shows the 3D model, and its pixels change over a second', async () => {
  test.setTimeout(120_000);
  await new Promise((done) => setTimeout(done, 3_000));
  const middle = { x: win.width / 2, y: win.height / 2 };
  // Scroll down until, with the page at rest, something turns in the middle of the
  // column: the model's box (270 wide on this layout), not a whole-width change.
  const isModel = (seen: ReturnType<typeof changes>) =>
    seen.count > 400 && seen.left > 150 && seen.right < win.width - 150;
  let found: ReturnType<typeof changes> | null = null;
  const seenSteps: string[] = [];
  for (let step = 0; step < 14 && !found; step += 1) {
    await new Promise((done) => setTimeout(done, 800));
    const before = await win.shot();
    await new Promise((done) => setTimeout(done, 1_000));
    const seen = changes(before, await win.shot());
    seenSteps.push(`${seen.count}@${seen.left}-${seen.right}`);
    if (isModel(seen)) found = seen;
    else await win.wheel(middle, 2);
  }
  expect(found, `no turning model came into view (${seenSteps.join(', ')})`).not.toBeNull();
});
