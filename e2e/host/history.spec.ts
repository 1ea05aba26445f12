import { expect, test } from '@playwright/test';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

import { APP_HOST as HOST, X11_CLOSE, attachWindowOnFailure, ensureAppHost, stopAppHost } from '../support/app-host';
import { resetBackend } from '../support/backend';
import { freshHome, startDisplay, startHost, type Display, type HostRun } from '../support/host';
import { XWindow, findPixels, hexColour, near, poll, type Shot } from '../support/host-input';

// The real host with the real web export: Alt+Left / Alt+Right and the mouse's back and
// forward buttons move in the web view's history, as the Windows engine does.

const run = promisify(execFile);
// The home is a tab of the tab group, whose bar runs along the bottom; the search screen
// stands on its own, without the bar.
const TAB_BAR = hexColour('#0A233D');
// The search field heads the home, across the column; just below it, in the gap before the
// banner, is a place where a press does nothing on either screen.
const SEARCH_FIELD = { x: 400, y: 112 };
const IDLE_SPOT = { x: 400, y: 148 };

let display: Display;
let host: HostRun;
let home: ReturnType<typeof freshHome>;
let win: XWindow;

test.beforeAll(async () => {
  test.setTimeout(300_000);
  await ensureAppHost();
  await resetBackend();
  display = await startDisplay();
  home = freshHome();
  host = startHost(HOST, { ...display.env, ...home, TZ: 'Asia/Tehran' });
  win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 });
});

test.afterAll(async () => {
  await stopAppHost({ host, display, home }, X11_CLOSE);
});

test.afterEach(({}, testInfo) => attachWindowOnFailure(testInfo, win, host));

const onHome = (shot: Shot) =>
  findPixels(shot, (c) => near(c, TAB_BAR, 3), { minPixels: 5_000, area: { top: shot.height - 120 } }) !== null;

async function waitForScreen(wanted: 'home' | 'search', what: string) {
  await poll(async () => onHome(await win.shot()) === (wanted === 'home'), 10_000, what);
}

/** Presses a mouse button with the pointer over a spot with nothing to press. */
async function pressButton(button: 8 | 9) {
  await run('xdotool', ['mousemove', String(win.origin.x + IDLE_SPOT.x), String(win.origin.y + IDLE_SPOT.y),
    'click', String(button)],
    { env: { ...process.env, ...display.env } });
}

test('Alt+Left and the mouse\'s back button go back from the search screen to the home', async () => {
  test.setTimeout(90_000);
  await waitForScreen('home', 'the home');
  // With no page behind the home, going back does nothing.
  await win.click(IDLE_SPOT);
  await win.key('alt+Left');
  await pressButton(8);
  await new Promise((done) => setTimeout(done, 1_000));
  expect(onHome(await win.shot())).toBe(true);

  // The first press can land before the page takes input: press until the search opens.
  await poll(async () => {
    await win.click(SEARCH_FIELD);
    return waitForScreen('search', 'the search screen').then(() => true, () => false);
  }, 30_000, 'the search screen from the home');

  await win.key('alt+Left');
  await waitForScreen('home', 'the home after Alt+Left');
  await win.key('alt+Right');
  await waitForScreen('search', 'the search screen after Alt+Right');

  await pressButton(8);
  await waitForScreen('home', 'the home after the back button');
  await pressButton(9);
  await waitForScreen('search', 'the search screen after the forward button');
});
