import { expect, test } from '@playwright/test';
import { rmSync } from 'node:fs';
import { join } from 'node:path';

import { attachWindowOnFailure } from '../support/app-host';
import { addFault, resetBackend } from '../support/backend';
import { fetchApi } from '../support/courses';
import { buildDriverSite, seededDriverPrelude } from '../support/driver-site';
import {
  REPO_ROOT, buildFixtureHost, closeWindow, freshHome, startDisplay, startHost, startReportServer,
  type Display, type HostRun,
} from '../support/host';
import { XWindow } from '../support/host-input';
import { BACKEND_PORT, shiftedPort } from '../support/ports';

// Course descriptions that held the host's web view for half a minute and more: text that
// costs line layout far more than its size, and sizes that grow the box to the engine's
// limit. Each description is the reply of a course of its own; a script put in front of the
// app opens the courses one after another and reports when each description is laid out
// and drawn, and how tall its box is.

const PAGE_ORIGIN = 'app://localhost';
const REPORT_PORT = shiftedPort(28898);
const SITE = join(REPO_ROOT, 'build-fixtures', `rich-content-site-${BACKEND_PORT}`);
const MARKER = 'پایان توضیحات';

const MEGABYTE = 1 << 20;
const fillTo = (unit: string, size: number) => unit.repeat(Math.ceil(size / unit.length)).slice(0, size);
const text = (body: string) => `<p>${MARKER}</p><p>${body}</p>`;
const sized = (payload: string) => `<p>${MARKER}</p>${payload}<p>پایان</p>`;

const ordinary = (size: number) => text(fillTo('متن ساده‌ای با واژه‌های معمولی و some English words. ', size));
// Yardsticks first: ordinary text of the sizes of the shapes after them, once the first
// page has warmed the view up (its cold start alone takes seconds). Each shape names the
// yardstick of its size; those without one only show.
const WARM_UP = 'a short ordinary description';
const SMALL = 'ordinary text, 80 KB';
const LARGE = 'ordinary text, 1 MB';
const SHAPES: { name: string; description: string; like?: string; sizes?: true }[] = [
  { name: WARM_UP, description: ordinary(2_000) },
  { name: SMALL, description: ordinary(80 << 10) },
  { name: LARGE, description: ordinary(MEGABYTE) },
  { name: 'one 1 MB word of "ب"', description: text(fillTo('ب', MEGABYTE)), like: LARGE },
  { name: '"a" and 64,000 combining marks', description: text(`a${'\u0301'.repeat(64_000)}`), like: SMALL },
  { name: '80 KB of "لA" without a space', description: text(fillTo('لA', 80 << 10)), like: SMALL },
  { name: '80 KB of words of 128 "لA"', description: text(fillTo(`${'لA'.repeat(64)} `, 80 << 10)), like: SMALL },
  { name: '1 MB of words of 255 "ب"', description: text(fillTo(`${'ب'.repeat(255)} `, MEGABYTE)), like: LARGE },
  { name: '1 MB of overrides', description: text(fillTo('\u202Ea\u202Db', MEGABYTE)), like: LARGE },
  { name: '1 MB of unbalanced isolates', description: text(fillTo('\u2067x', MEGABYTE)), like: LARGE },
  { name: '1 MB of balanced isolates', description: text(fillTo('\u2066ب\u2069 ', MEGABYTE)), like: LARGE },
  { name: 'a div 10,000,000 px high', description: sized('<div style="height:10000000px">x</div>'), like: SMALL, sizes: true },
  { name: 'zoom:10000', description: sized('<p style="zoom:10000">x</p>'), like: SMALL, sizes: true },
  { name: 'font-size:1e9px', description: sized('<p style="font-size:1e9px">x</p>'), like: SMALL, sizes: true },
];
// The seeded course whose reply carries each shape.
const courseOf = (index: number) => index + 1;

function driverScript(): string {
  const prelude = seededDriverPrelude(REPORT_PORT);
  const pages = JSON.stringify(SHAPES.map(({ name }, index) => ({ name, path: `/course/${courseOf(index)}` })));
  return `<script>(function () {${prelude}
  var PAGES = ${pages};
  var MARKER = ${JSON.stringify(MARKER)};
  var index = Number(localStorage.getItem('fixture-shape') || 0);
  if (index >= PAGES.length) return;
  if (location.pathname !== PAGES[index].path) { location.replace(PAGES[index].path); return; }
  function frame() { return new Promise(function (done) { requestAnimationFrame(function () { requestAnimationFrame(done); }); }); }
  window.addEventListener('load', function () {
    // Reading the box's height lays the description out; the second frame has drawn it.
    until('the description laid out', function () {
      var block = document.querySelector('.qv-rich-content');
      return block && block.textContent.indexOf(MARKER) >= 0 && block.getBoundingClientRect().height > 0 && block;
    }, 240000).then(function (block) {
      return frame().then(function () {
        var shown = Math.round(performance.now());
        var reply = performance.getEntriesByType('resource').filter(function (entry) {
          return /\\/api\\/courses\\/\\d+\\/(\\?|$)/.test(entry.name);
        })[0];
        localStorage.setItem('fixture-shape', String(index + 1));
        return report({ step: 'shown', name: PAGES[index].name, shown: shown, reply: reply ? Math.round(reply.responseEnd) : null,
          height: Math.round(block.getBoundingClientRect().height) });
      });
    }).then(function () {
      if (index + 1 < PAGES.length) location.replace(PAGES[index + 1].path);
    }, function (error) {
      report({ step: 'failed', name: PAGES[index].name, error: String(error && error.message || error) });
    });
  });
})();</script>`;
}

let display: Display;
let host: HostRun | undefined;
let win: XWindow | undefined;
let binaries: { host: string; x11Close: string };

test.beforeAll(async () => {
  test.setTimeout(900_000);
  buildDriverSite(SITE, driverScript());
  binaries = await buildFixtureHost(`rich-content-${BACKEND_PORT}`, SITE);
  display = await startDisplay();
});

test.afterAll(async () => {
  display?.stop();
});

test.afterEach(({}, testInfo) => attachWindowOnFailure(testInfo, win, host));

test('long words, mixed-script words, piled marks, overrides, isolates and huge sizes show about as soon as ordinary text, in boxes of sane height', async () => {
  test.setTimeout(600_000);
  await resetBackend();
  for (const [index, { description }] of SHAPES.entries()) {
    const id = courseOf(index);
    const course = await fetchApi<Record<string, unknown>>(`/courses/${id}/`);
    await addFault({ method: 'GET', path: `/courses/${id}/`, status: 200, body: { ...course, description } });
  }
  const home = freshHome();
  const server = await startReportServer(REPORT_PORT, PAGE_ORIGIN);
  try {
    host = startHost(binaries.host, { ...display.env, ...home, TZ: 'Asia/Tehran' });
    win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 });
    // From the reply to the drawn description: the page's own start is left out.
    const took = new Map<string, number>();
    for (const [index, { name, like, sizes }] of SHAPES.entries()) {
      // Before the bounds each of these held the view for 30 to 150 seconds.
      const { body: shown } = await server.next(index + 1, 250_000);
      expect(shown, JSON.stringify(shown) + host.stderr()).toMatchObject({ step: 'shown', name });
      took.set(name, shown.shown - (shown.reply ?? 0));
      const yardstick = like ? took.get(like)! : undefined;
      console.log(`${name}: shown ${took.get(name)} ms after the reply${like ? ` (${like}: ${yardstick} ms)` : ''}, box ${shown.height} px high`);
      // Within a second of ordinary text of its size, and a margin for a busy machine: half
      // a second, and half the yardstick again, as load slows both alike. Unbounded, each
      // shape cost more over its yardstick (80 KB of "لA" 2 s at a load of 5 to 16, 1 MB
      // of overrides 5 s, of isolates 3 s, 80 KB of words of mixed scripts 40 s).
      if (yardstick !== undefined) expect(took.get(name)!, name).toBeLessThan(1.5 * yardstick + 1_500);
      if (sizes) expect(shown.height, name).toBeLessThan(3_000);
    }
  } finally {
    if (host && host.child.exitCode === null) {
      await closeWindow(binaries.x11Close, display.env, 'quorvane').catch(() => {});
      await Promise.race([host.exit, new Promise((wake) => setTimeout(wake, 5_000))]);
      if (host.child.exitCode === null) host.child.kill();
    }
    await server.close();
    rmSync(home.HOME, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
});
