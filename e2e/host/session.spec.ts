import { expect, test } from '@playwright/test';
import { existsSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';

import { addFault, clearFaults, resetBackend, SEEDED_USER, setBackendConfig } from '../support/backend';
import { buildDriverSite, driverPrelude } from '../support/driver-site';
import {
  REPO_ROOT, buildFixtureHost, closeWindow, freshHome, recordingDesktop, startDisplay, startHost, startReportServer,
  type Display,
} from '../support/host';
import { BACKEND_PORT, BACKEND_URL, shiftedPort } from '../support/ports';
import { startNotificationService, startSessionBus } from '../support/session-bus';

// The real web export inside the real host, with one inline script put in front of the
// app on the root page: it signs the seeded user in, opens the session with every kind of
// resource, presses what a user would press and posts what it sees to a loopback server.

const PAGE_ORIGIN = 'app://localhost';
const REPORT_PORT = shiftedPort(28891);
const SITE = join(REPO_ROOT, 'build-fixtures', `session-site-${BACKEND_PORT}`);

function driverScript(): string {
  const prelude = driverPrelude({
    api: `${BACKEND_URL}/api`,
    report: `http://127.0.0.1:${REPORT_PORT}/`,
    phone: SEEDED_USER.phone,
    password: SEEDED_USER.password,
  });
  return `<script>(function () {${prelude}
  var KIT = '/session/605?courseId=6';
  function ink() {
    var canvas = document.querySelector('[data-testid="pdf-pages"] canvas');
    if (!canvas || !canvas.width) return 0;
    var copy = document.createElement('canvas');
    copy.width = canvas.width; copy.height = canvas.height;
    var context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    var data = context.getImageData(0, 0, copy.width, copy.height).data, count = 0;
    for (var i = 0; i < data.length; i += 4) if (data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200) count++;
    return count;
  }
  function workers() {
    return performance.getEntriesByType('resource').map(function (e) { return e.name; })
      .filter(function (name) { return /pdf\\.worker/.test(name); });
  }
  function openPdf() {
    return until('the PDF chip', function () { return byTestId('resource-chip-6052'); }, 20000).then(function (chip) {
      chip.click();
      return until('a drawn PDF page', function () { return ink() > 500; }, 20000);
    });
  }
  function scrollerOf(el) {
    for (var node = el.parentElement; node; node = node.parentElement) {
      if (/(auto|scroll)/.test(getComputedStyle(node).overflowY) && node.scrollHeight > node.clientHeight) return node;
    }
    return null;
  }
  // An audio lesson opened in the bar, the page scrolled to its end: where its last block ends.
  function audioRoom() {
    return until('the audio chip', function () { return byTestId('resource-chip-6053'); }, 20000).then(function (chip) {
      chip.click();
      return until('the audio card', function () { return byTestId('audio-card'); }, 10000);
    }).then(function (card) {
      card.click();
      return until('the audio bar', function () { return byTestId('audio-bar'); }, 10000);
    }).then(function (bar) {
      return sleep(500).then(function () {
        var last = byTestId('completion-card');
        var scroller = scrollerOf(last);
        if (scroller) scroller.scrollTop = scroller.scrollHeight;
        return sleep(500).then(function () {
          report({ stage: 'audio-room', lastBottom: last.getBoundingClientRect().bottom,
            barTop: bar.getBoundingClientRect().top, height: innerHeight, scrolled: !!scroller });
          byTestId('audio-bar-close').click();
        });
      });
    });
  }
  function fail(stage) {
    return function (error) {
      report({ stage: stage, error: String(error && error.message || error), at: location.href,
        text: document.body ? document.body.innerText.slice(0, 400) : '' });
    };
  }
  var stage = localStorage.getItem('fixture-stage');
  if (!stage) {
    localStorage.setItem('fixture-stage', 'online');
    signIn(KIT, fail('sign-in'));
    return;
  }
  if (location.pathname === '/') { location.replace(KIT); return; }
  window.addEventListener('load', function () {
    if (stage === 'online') {
      audioRoom().then(openPdf).then(function () {
        report({ stage: 'online', ink: ink(), workers: workers(), origin: location.origin });
        return until('the download button', function () { return byTestId('offline-download'); }, 10000);
      }).then(function (button) {
        button.click();
        return until('the stored copy', function () {
          var block = byTestId('offline-block');
          return block && block.textContent.indexOf('دانلود شده') >= 0;
        }, 20000);
      }).then(function () {
        localStorage.setItem('fixture-stage', 'offline');
        var blob = new Blob(['notes of the session'], { type: 'text/plain' });
        [0, 1].forEach(function (n) {
          setTimeout(function () {
            var link = document.createElement('a');
            link.href = URL.createObjectURL(blob);
            link.download = 'quorvane-notes.txt';
            document.body.appendChild(link);
            link.click();
            link.remove();
          }, n * 700);
        });
        setTimeout(function () { report({ stage: 'stored' }); }, 1600);
      }).catch(fail('online'));
    } else if (stage === 'offline') {
      openPdf().then(function () {
        var title = byTestId('session-title');
        report({ stage: 'offline', ink: ink(), title: title ? title.textContent : '' });
      }).catch(fail('offline'));
    }
  });
})();</script>`;
}

function buildSite() {
  buildDriverSite(SITE, driverScript());
}

let display: Display;

test.describe.configure({ mode: 'serial' });

test.beforeAll(async () => {
  test.setTimeout(600_000);
  buildSite();
  await resetBackend();
  display = await startDisplay();
});

test.afterAll(async () => {
  await clearFaults().catch(() => {});
  display?.stop();
});

test('a stored session PDF renders from the app\'s own worker, survives a restart, and downloads land in the folder', async () => {
  test.setTimeout(600_000);
  // The session files come gzip-compressed under their compressed length, whose coding the
  // page on another origin cannot read: the stored copy is still the whole file.
  await setBackendConfig({ compressMediaBody: true });
  const { host, x11Close, notifications } = await buildFixtureHost(`session-${BACKEND_PORT}`, SITE);
  const home = freshHome();
  const desktop = recordingDesktop(home.HOME);
  const server = await startReportServer(REPORT_PORT, PAGE_ORIGIN);
  // The desktop's notification service, which presses "Open folder" on what it is shown.
  const bus = await startSessionBus();
  const notifier = await startNotificationService(notifications, bus, join(home.HOME, 'notifications.log'), 'open-folder');
  try {
    const first = startHost(host, { ...display.env, ...home, ...desktop.env, ...bus.env, TZ: 'Asia/Tehran' });
    // In the 800x600 window, an audio lesson's last block scrolls clear of the open audio bar.
    const room = await server.next(1, 60_000);
    expect(room.body, JSON.stringify(room.body) + first.stderr()).toMatchObject({ stage: 'audio-room', height: 600, scrolled: true });
    expect(room.body.lastBottom).toBeLessThanOrEqual(room.body.barTop);

    const online = await server.next(2, 60_000);
    expect(online.body, JSON.stringify(online.body) + first.stderr()).toMatchObject({ stage: 'online', origin: PAGE_ORIGIN });
    expect(online.body.ink).toBeGreaterThan(500);
    // Whatever the web view lists for the worker, it is the app's own copy.
    for (const name of online.body.workers as string[]) expect(name.startsWith(PAGE_ORIGIN)).toBe(true);

    const stored = await server.next(3, 60_000);
    expect(stored.body).toEqual({ stage: 'stored' });
    const downloads = join(home.HOME, 'Downloads');
    await expect.poll(() => (existsSync(downloads) ? readdirSync(downloads).sort() : []), { timeout: 10_000 })
      .toEqual(['quorvane-notes (1).txt', 'quorvane-notes.txt']);
    expect(readFileSync(join(downloads, 'quorvane-notes.txt'), 'utf8')).toBe('notes of the session');
    // Each finished download is announced once, by the name it was saved under, with its folder,
    // in the language of the (Persian) page it came from.
    await expect.poll(() => notifier.notifications().map((n) => n.body).sort(), { timeout: 10_000 })
      .toEqual(['quorvane-notes (1).txt', 'quorvane-notes.txt']);
    for (const notice of notifier.notifications()) {
      expect(notice).toMatchObject({ app: 'quorvane', summary: 'دانلود کامل شد', actions: ['open-folder', 'باز کردن پوشه'] });
    }
    await expect.poll(() => desktop.opened(), { timeout: 10_000 }).toContain(downloads);

    await closeWindow(x11Close, display.env, 'quorvane');
    await first.exit;

    // The backend cannot be reached for the session now: the stored copy stands in.
    await addFault({ method: 'GET', path: '/api/sessions/605/', drop: true });
    await addFault({ method: 'GET', path: '/media/session-files/*', drop: true });
    const second = startHost(host, { ...display.env, ...home, TZ: 'Asia/Tehran' });
    const offline = await server.next(4, 60_000);
    expect(offline.body, JSON.stringify(offline.body) + second.stderr()).toMatchObject({ stage: 'offline' });
    expect(offline.body.ink).toBeGreaterThan(500);
    await closeWindow(x11Close, display.env, 'quorvane').catch(() => {});
    await second.exit;
  } finally {
    await server.close();
    notifier.stop();
    bus.stop();
    rmSync(home.HOME, { recursive: true, force: true });
  }
});
