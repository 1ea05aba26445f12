import { expect, test } from '@playwright/test';

import { APP_HOST as HOST, X11_CLOSE, attachWindowOnFailure, ensureAppHost, stopAppHost } from '../support/app-host';
import { freshHome, startDisplay, startHost, type Display, type HostRun } from '../support/host';
import { XWindow, findPixels, hexColour, near, type Box, type Rgb, type Shot } from '../support/host-input';

// The English section inside the real host: its pictures come from the embedded file
// table, the blog picture by an address whose spaces the page percent-encodes.

const TAB_BAR = hexColour('#0A233D');

// The blog picture is a dark-to-bright green gradient; nothing else on the blog list (the
// home's banners sit under a dark shade) is this bright a green over so wide an area.
const isBlogGreen = ([r, g, b]: Rgb) => g >= 120 && g - r >= 50 && g - b >= 80;

let display: Display;
let host: HostRun;
let home: ReturnType<typeof freshHome>;
let win: XWindow;

test.beforeAll(async () => {
  test.setTimeout(300_000);
  await ensureAppHost();
  display = await startDisplay();
  home = freshHome();
  host = startHost(HOST, { ...display.env, ...home, TZ: 'Europe/London', LANG: 'en_GB.UTF-8' });
  win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 });
});

test.afterAll(async () => {
  await stopAppHost({ host, display, home }, X11_CLOSE);
});

test.afterEach(({}, testInfo) => attachWindowOnFailure(testInfo, win, host));

function findTabBar(shot: Shot): Box | null {
  return findPixels(shot, (c) => near(c, TAB_BAR, 3), { minPixels: 5_000, area: { top: shot.height - 120 } });
}

test('the blog picture, named with spaces and commas, is served from the file table and drawn', async () => {
  const bar = await win.waitFor(findTabBar, 'the English tab bar');
  // Four buttons left to right: Blogs is the third.
  const blogs = { x: Math.round(bar.left + ((bar.right - bar.left) * 5) / 8), y: Math.round((bar.top + bar.bottom) / 2) };
  const picture = await (async () => {
    for (let attempt = 0; ; attempt += 1) {
      // The first press can land before the tab group takes input.
      await win.click(blogs);
      try {
        return await win.waitFor(
          (shot) => findPixels(shot, isBlogGreen, { minPixels: 20_000, area: { bottom: bar.top - 1 } }),
          'the blog picture',
          attempt < 2 ? 5_000 : 15_000,
        );
      } catch (error) {
        if (attempt >= 2) throw error;
      }
    }
  })();
  expect(picture.right - picture.left).toBeGreaterThan(400);
});
