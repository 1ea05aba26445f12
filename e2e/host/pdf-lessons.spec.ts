import { expect, test } from '@playwright/test';
import { rmSync } from 'node:fs';
import { join } from 'node:path';

import { attachWindowOnFailure } from '../support/app-host';
import { resetBackend } from '../support/backend';
import { buildDriverSite, seededDriverPrelude } from '../support/driver-site';
import {
  REPO_ROOT, buildFixtureHost, closeWindow, freshHome, startDisplay, startHost, startReportServer,
  type Display, type HostRun,
} from '../support/host';
import { XWindow, centre, pixel, type Box, type Rgb, type Shot } from '../support/host-input';
import { startMediaHost } from '../support/media-host';
import { BACKEND_PORT, MEDIA_PORT, shiftedPort } from '../support/ports';

// PDF lessons in the real host at its 800x600 window: the web export with one script put in
// front of the app that opens the lesson and reports where things stand; the test turns the
// wheel and presses with real X input and reads the pixels.

const PAGE_ORIGIN = 'app://localhost';
const REPORT_PORT = shiftedPort(28895);
const SITE = join(REPO_ROOT, 'build-fixtures', `pdf-lessons-site-${BACKEND_PORT}`);

function driverScript(): string {
  const prelude = seededDriverPrelude(REPORT_PORT);
  return `<script>(function () {${prelude}
  var KIT = '/session/605?courseId=6';
  var ENGLISH = '/foreign-session/ecu-diagnostics__diagnostic-software-from-bosch';
  function rect(el) {
    var r = el.getBoundingClientRect();
    return { left: Math.round(r.left), top: Math.round(r.top), right: Math.round(r.right), bottom: Math.round(r.bottom) };
  }
  // Icons draw as glyphs of their own inside the element: its words are a part of its text.
  function withText(selector, text) {
    return Array.prototype.find.call(document.querySelectorAll(selector), function (el) {
      return el.textContent.indexOf(text) >= 0;
    });
  }
  // Pixels of the first drawn page that are not white: a blank canvas has none.
  function ink(root) {
    var canvas = root && root.querySelector('[data-testid="pdf-pages"] canvas');
    if (!canvas || !canvas.width) return 0;
    var data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data, count = 0;
    for (var i = 0; i < data.length; i += 4) if (data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200) count++;
    return count;
  }
  function fail(stage) {
    return function (error) {
      report({ step: 'failed', stage: stage, error: String(error && error.message || error), at: location.href,
        text: document.body ? document.body.innerText.slice(0, 300) : '' });
    };
  }

  if (Intl.DateTimeFormat().resolvedOptions().timeZone !== 'Asia/Tehran') {
    if (location.pathname !== ENGLISH) { location.replace(ENGLISH); return; }
    window.addEventListener('load', function () {
      until('the PDF chip', function () { return withText('[data-testid="foreign-resource-chip"]', 'PDF handout'); }, 20000)
        .then(function (chip) {
          chip.click();
          return until('the full-screen button', function () { return withText('[role="button"]', 'Fullscreen'); }, 20000);
        }).then(function (button) {
          button.click();
          return until('a drawn page in full screen', function () { return ink(byTestId('foreign-pdf-viewer')) > 500; }, 30000);
        }).then(function () {
          // The page under the button is drawn; give the compositor a moment to show it.
          return sleep(1000);
        }).then(function () {
          var close = document.querySelector('[data-testid="foreign-pdf-viewer"] [aria-label="Close"]');
          return report({ step: 'english-full-screen', close: rect(close) });
        }).then(function () {
          return until('the viewer closed', function () { return !byTestId('foreign-pdf-viewer'); }, 20000);
        }).then(function () {
          return report({ step: 'english-closed', chipShown: !!withText('[role="button"]', 'Fullscreen') });
        }).catch(fail('english'));
    });
    return;
  }
  if (!localStorage.getItem('fixture-stage')) {
    localStorage.setItem('fixture-stage', 'signed-in');
    signIn(KIT, fail('sign-in'));
    return;
  }
  if (location.pathname + location.search !== KIT) { location.replace(KIT); return; }
  var pages = null;
  window.addEventListener('load', function () {
    until('the PDF chip', function () { return byTestId('resource-chip-6052'); }, 20000).then(function (chip) {
      chip.click();
      return until('a drawn page', function () { return ink(document) > 500; }, 30000);
    }).then(function () {
      return report({ step: 'persian', height: innerHeight, card: rect(byTestId('pdf-card')),
        completion: rect(byTestId('completion-card')), title: rect(byTestId('session-title')) });
    }).then(function () {
      return until('the completion card in the window', function () {
        var box = byTestId('completion-card').getBoundingClientRect();
        return box.bottom <= innerHeight && box.top >= 0;
      }, 30000);
    }).then(function () {
      return report({ step: 'persian-reached', completion: rect(byTestId('completion-card')), card: rect(byTestId('pdf-card')) });
    }).then(function () {
      // The keyboard from the zoom bar's last button on: Tab, then the scrolling keys.
      document.querySelector('[data-testid="pdf-card"] [aria-label="تنظیم PDF با عرض صفحه"]').focus();
      return report({ step: 'persian-keyboard' });
    }).then(function () {
      return until('the page area focused', function () {
        var active = document.activeElement;
        return active && active.getAttribute('data-testid') === 'pdf-pages' && active;
      }, 20000);
    }).then(function (area) {
      pages = area;
      return report({ step: 'persian-area-focused', name: area.getAttribute('aria-label'), top: area.scrollTop });
    }).then(function () {
      return until('the pages moved by Page Down', function () { return pages.scrollTop > 100; }, 20000);
    }).then(function () {
      var top = pages.scrollTop;
      return report({ step: 'persian-page-down', top: top }).then(function () {
        return until('the pages moved by the arrow', function () { return pages.scrollTop > top; }, 20000);
      });
    }).then(function () {
      return report({ step: 'persian-arrow', top: pages.scrollTop });
    }).catch(fail('persian'));
  });
})();</script>`;
}

const isWhite = ([r, g, b]: Rgb) => r > 235 && g > 235 && b > 235;

// Share of the box's pixels that pass `matches`.
function share(shot: Shot, box: Box, matches: (colour: Rgb) => boolean): number {
  let hits = 0;
  let all = 0;
  for (let y = box.top; y < box.bottom; y++) {
    for (let x = box.left; x < box.right; x++) {
      all++;
      if (matches(pixel(shot, x, y))) hits++;
    }
  }
  return hits / Math.max(1, all);
}

let display: Display;
let host: HostRun | undefined;
let win: XWindow | undefined;
let binaries: { host: string; x11Close: string };

test.describe.configure({ mode: 'serial' });

test.beforeAll(async () => {
  test.setTimeout(900_000);
  buildDriverSite(SITE, driverScript());
  binaries = await buildFixtureHost(`pdf-lessons-${BACKEND_PORT}`, SITE);
  await resetBackend();
  display = await startDisplay();
});

test.afterAll(async () => {
  display?.stop();
});

test.afterEach(({}, testInfo) => attachWindowOnFailure(testInfo, win, host));

// Runs the host in a fresh home with the given environment, hands the window and the next
// report to `body`, and closes everything afterwards.
async function withHost(env: NodeJS.ProcessEnv, body: (next: (step: string) => Promise<any>) => Promise<void>) {
  const home = freshHome();
  const server = await startReportServer(REPORT_PORT, PAGE_ORIGIN);
  let count = 0;
  const next = async (step: string) => {
    count += 1;
    const { body: report } = await server.next(count, 90_000);
    expect(report, JSON.stringify(report) + (host?.stderr() ?? '')).toMatchObject({ step });
    return report;
  };
  try {
    host = startHost(binaries.host, { ...display.env, ...home, ...env });
    win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 });
    await body(next);
  } finally {
    if (host && host.child.exitCode === null) {
      await closeWindow(binaries.x11Close, display.env, 'quorvane').catch(() => {});
      await Promise.race([host.exit, new Promise((wake) => setTimeout(wake, 5_000))]);
      if (host.child.exitCode === null) host.child.kill();
    }
    await server.close();
    rmSync(home.HOME, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

test('a session PDF whose blocks outgrow the window scrolls to its last block, keeping a usable viewer that the keyboard scrolls', async () => {
  test.setTimeout(180_000);
  await withHost({ TZ: 'Asia/Tehran' }, async (next) => {
    const opened = await next('persian');
    // Two rows of resources and a card of its full minimum: the completion card starts below the window.
    expect(opened.card.bottom - opened.card.top).toBeGreaterThanOrEqual(300);
    expect(opened.completion.bottom).toBeGreaterThan(opened.height);
    // The wheel over the header card, away from the PDF's own scroller, moves the screen.
    await win!.wheel(centre(opened.title), 10);
    const reached = await next('persian-reached');
    expect(reached.completion.bottom).toBeLessThanOrEqual(opened.height);
    expect(reached.card.bottom - reached.card.top).toBe(opened.card.bottom - opened.card.top);

    // The page area is the Tab stop after the zoom bar, and the scrolling keys move it.
    await next('persian-keyboard');
    await win!.key('Tab');
    expect(await next('persian-area-focused')).toMatchObject({ name: 'صفحات PDF', top: 0 });
    await win!.key('Next');
    const paged = await next('persian-page-down');
    await win!.key('Down');
    expect((await next('persian-arrow')).top).toBeGreaterThan(paged.top);
  });
});

test('the English PDF full screen draws its close button above the page, and the button closes it', async () => {
  test.setTimeout(180_000);
  const media = await startMediaHost(MEDIA_PORT);
  try {
    await withHost({ TZ: 'Europe/London', LANG: 'en_GB.UTF-8' }, async (next) => {
      const { close } = await next('english-full-screen');
      // The lower part of the button, where the first page runs under it: the button's own
      // dark face with its white cross, not the white page (a see-through face shows the page).
      const lower: Box = { left: close.left + 4, top: close.top + 20, right: close.right - 4, bottom: close.bottom - 4 };
      expect(lower.bottom - lower.top).toBeGreaterThan(10);
      const shot = await win!.shot();
      expect(share(shot, lower, isWhite), 'white in the lower half of the close button').toBeLessThan(0.6);
      expect(share(shot, lower, ([r, g, b]) => r < 90 && g < 90 && b < 90), 'the button face').toBeGreaterThan(0.3);
      const cross = { left: close.left + 10, top: close.top + 10, right: close.right - 10, bottom: close.bottom - 10 };
      expect(share(shot, cross, isWhite), 'the white cross').toBeGreaterThan(0.02);

      await win!.click(centre(close));
      expect((await next('english-closed')).chipShown).toBe(true);
    });
  } finally {
    await media.close();
  }
});
