import { expect, test } from '@playwright/test';
import { spawn, type ChildProcess } from 'node:child_process';
import { rmSync } from 'node:fs';
import { cpus } from 'node:os';
import { join } from 'node:path';

import { attachWindowOnFailure } from '../support/app-host';
import { resetBackend } from '../support/backend';
import { buildDriverSite, seededDriverPrelude } from '../support/driver-site';
import {
  REPO_ROOT, buildFixtureHost, closeWindow, freshHome, startDisplay, startHost, startReportServer,
  type Display, type HostRun,
} from '../support/host';
import { XWindow, centre, type Box } from '../support/host-input';
import { BACKEND_PORT, shiftedPort } from '../support/ports';

// The first play of a lesson in the real host while every core is busy: an MP4 and an HLS
// lesson must each play at least three seconds on every one of five fresh starts. Run alone
// (`npx playwright test --project host-load`): it keeps the whole machine busy.

const PAGE_ORIGIN = 'app://localhost';
const REPORT_PORT = shiftedPort(28894);
const SITE = join(REPO_ROOT, 'build-fixtures', `lesson-start-site-${BACKEND_PORT}`);
const STARTS = 5;
const PLAYED_S = 3;

function driverScript(): string {
  const prelude = seededDriverPrelude(REPORT_PORT);
  return `<script>(function () {${prelude}
  var KIT = '/session/605?courseId=6';
  var FAILED = 'پخش ویدیو ممکن نشد';
  function button(root, label) { return root && root.querySelector('[aria-label="' + label + '"]'); }
  function rect(el) {
    var r = el.getBoundingClientRect();
    return { left: Math.round(r.left), top: Math.round(r.top), right: Math.round(r.right), bottom: Math.round(r.bottom) };
  }
  function video() { return document.querySelector('[data-testid="session-video"] video'); }
  function failedShown() { return document.body.innerText.indexOf(FAILED) >= 0; }
  // Shows where to press, then follows the lesson from the press until it has played far
  // enough, its error text shows or the time is up; reports what it saw.
  function playThrough(step) {
    return until(step + ' overlay', function () { return button(byTestId('session-video'), 'پخش ویدیو'); }, 30000)
      .then(function (overlay) {
        overlay.scrollIntoView({ block: 'center' });
        return sleep(400).then(function () { return report({ step: step, press: rect(overlay) }); });
      })
      .then(function () {
        return until(step + ' press', function () { var el = video(); return el && !el.paused; }, 30000);
      })
      .then(function () {
        var pressed = Date.now(), moving = 0, seeks = 0;
        // Seeks asked (hls.js jumps the gap before the stream's first frame; a stuck one is asked again).
        document.addEventListener('seeking', function (event) { if (event.target === video()) seeks += 1; }, true);
        return until(step + ' playing', function () {
          var el = video();
          if (!moving && el && el.currentTime > 0) moving = Date.now();
          return failedShown() || (el && el.currentTime >= ${PLAYED_S});
        }, 60000).catch(function () { return null; }).then(function () {
          var el = video();
          return report({ step: step + '-result', time: el ? el.currentTime : 0, failed: failedShown(),
            movedAfter: moving ? moving - pressed : null, after: Date.now() - pressed, seeks: seeks,
            state: el ? { readyState: el.readyState, seeking: el.seeking, paused: el.paused } : null });
        });
      });
  }
  function fail(error) {
    report({ step: 'failed', error: String(error && error.message || error), at: location.href,
      text: document.body ? document.body.innerText.slice(0, 300) : '' });
  }
  if (!localStorage.getItem('quorvane.access')) { signIn(KIT, fail); return; }
  if (location.pathname + location.search !== KIT) { location.replace(KIT); return; }
  window.addEventListener('load', function () {
    playThrough('mp4').then(function () {
      return until('the stream chip', function () { return byTestId('resource-chip-6057'); }, 20000);
    }).then(function (chip) {
      chip.click();
      return sleep(300);
    }).then(function () { return playThrough('hls'); }).catch(fail);
  });
})();</script>`;
}

/** One busy loop per core, as another heavy job on the machine would be. */
function busyCores(): ChildProcess[] {
  return cpus().map(() => spawn('sh', ['-c', 'while :; do :; done'], { stdio: 'ignore' }));
}

let display: Display;
let host: HostRun | undefined;
let win: XWindow | undefined;
let busy: ChildProcess[] = [];

test.beforeAll(async () => {
  test.setTimeout(600_000);
  buildDriverSite(SITE, driverScript());
  await resetBackend();
  display = await startDisplay();
});

test.afterAll(() => {
  for (const loop of busy) loop.kill();
  display?.stop();
});

test.afterEach(({}, testInfo) => attachWindowOnFailure(testInfo, win, host));

test('on a busy machine an MP4 and an HLS lesson play through on each of five fresh starts', async () => {
  test.setTimeout(900_000);
  const { host: binary, x11Close } = await buildFixtureHost(`lesson-start-${BACKEND_PORT}`, SITE);
  const server = await startReportServer(REPORT_PORT, PAGE_ORIGIN);
  let count = 0;
  const next = async (step: string) => {
    count += 1;
    const { body } = await server.next(count, 90_000);
    expect(body, JSON.stringify(body) + (host?.stderr() ?? '')).toMatchObject({ step });
    return body;
  };
  busy = busyCores();
  const seen: string[] = [];
  try {
    for (let start = 1; start <= STARTS; start += 1) {
      const home = freshHome();
      try {
        host = startHost(binary, { ...display.env, ...home, TZ: 'Asia/Tehran' });
        win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 }, 60_000);
        for (const kind of ['mp4', 'hls']) {
          await win.click(centre((await next(kind)).press as Box));
          const result = await next(`${kind}-result`);
          seen.push(`start ${start} ${kind}: moved after ${result.movedAfter} ms, ${result.time.toFixed(2)} s played` +
            ` in ${result.after} ms, ${result.seeks} seek(s)${result.failed ? `, error text shown ${JSON.stringify(result.state)}` : ''}`);
          console.log(seen.at(-1));
          // Soft: every start runs, so a failure shows with the figures of all five.
          expect.soft(result.failed, seen.at(-1)).toBe(false);
          expect.soft(result.time, seen.at(-1)).toBeGreaterThanOrEqual(PLAYED_S);
        }
        // The engine names each media element it lacks ("GStreamer element h264parse not found").
        expect.soft(host.stderr().match(/GStreamer element \S+ not found/g) ?? []).toEqual([]);
      } finally {
        await closeWindow(x11Close, display.env, 'quorvane').catch(() => {});
        await Promise.race([host!.exit, new Promise((wake) => setTimeout(wake, 10_000))]);
        if (host!.child.exitCode === null) host!.child.kill();
        rmSync(home.HOME, { recursive: true, force: true });
      }
    }
  } finally {
    for (const loop of busy.splice(0)) loop.kill();
    await server.close();
  }
});
