import { expect, test } from '@playwright/test';
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { createServer, type Server } from 'node:http';
import {
  existsSync, readlinkSync, mkdirSync, openSync, readdirSync, readFileSync, rmSync, statfsSync, statSync, writeFileSync,
  closeSync, writeSync,
} from 'node:fs';
import { randomBytes } from 'node:crypto';
import { join } from 'node:path';

import { addFault, clearFaults, resetBackend, SEEDED_USER } from '../support/backend';
import { buildDriverSite, driverPrelude } from '../support/driver-site';
import {
  REPO_ROOT, buildFixtureHost, freshHome, listWindows, startDisplay, startHost, type Display, type HostRun,
} from '../support/host';
import { BACKEND_PORT, BACKEND_URL, shiftedPort } from '../support/ports';

// Faults a user's machine meets while the app works: a full disk during an offline save,
// damaged offline database files, a second start of the program and the signals that end it.
// The real export runs in the real host with a small driver in front of the app on the root
// page; the driver asks this test for its next step and posts what it sees.

const PAGE_ORIGIN = 'app://localhost';
const PORT = shiftedPort(28895);
const SITE = join(REPO_ROOT, 'build-fixtures', `reliability-site-${BACKEND_PORT}`);
// The session's offline video copy, as the sample backend serves it.
const VIDEO_BYTES = statSync(join(REPO_ROOT, 'backend', 'media', 'videos', 'intro-360.mp4')).size;
const SAVED = 'دانلود شده';
const SAVE_FAILED = 'دانلود انجام نشد؛ اتصال اینترنت و فضای دستگاه را بررسی کنید.';

function driverScript(): string {
  const prelude = driverPrelude({
    api: `${BACKEND_URL}/api`,
    report: `http://127.0.0.1:${PORT}/`,
    phone: SEEDED_USER.phone,
    password: SEEDED_USER.password,
  });
  return `<script>(function () {${prelude}
  var KIT = '/session/605?courseId=6';
  // Resolves with the first truthy value of test(), or with what it gives after ms.
  function poll(test, ms) {
    var end = Date.now() + ms;
    return (function tick() {
      var value = null;
      try { value = test(); } catch (e) {}
      if (value || Date.now() > end) return Promise.resolve(value);
      return sleep(200).then(tick);
    })();
  }
  function blockText() { var b = byTestId('offline-block'); return b ? b.textContent : ''; }
  function settledBlock() {
    var text = blockText();
    return text.indexOf('${SAVED}') >= 0 || text.indexOf('انجام نشد') >= 0 || text.indexOf('ممکن نشد') >= 0;
  }
  // What the offline store really holds: every file record, read back whole.
  function stored() {
    return new Promise(function (done) {
      var open = indexedDB.open('quorvane-offline-media');
      open.onerror = function () { done({ error: String(open.error) }); };
      open.onsuccess = function () {
        var db = open.result;
        if (!db.objectStoreNames.contains('files')) { db.close(); return done([]); }
        var all = db.transaction('files').objectStore('files').getAll();
        all.onerror = function () { db.close(); done({ error: String(all.error) }); };
        all.onsuccess = function () {
          Promise.all(all.result.map(function (r) {
            return r.blob.arrayBuffer().then(function (b) { return b.byteLength; }, function () { return -1; })
              .then(function (readable) { return { key: r.key, size: r.size, readable: readable }; });
          })).then(function (list) { db.close(); done(list); });
        };
      };
    });
  }
  function play() {
    var video = document.querySelector('video');
    if (!video) return Promise.resolve({ video: false });
    video.muted = true;
    return Promise.resolve(video.play()).then(function () {
      return poll(function () { return video.currentTime > 0.2; }, 10000);
    }).then(function (moved) {
      return { src: video.currentSrc.slice(0, 5), playing: !!moved };
    }, function (error) {
      return { src: video.currentSrc.slice(0, 5), error: String(error && error.name), readyState: video.readyState };
    });
  }
  var steps = {
    save: function () {
      var button = byTestId('offline-download');
      if (!button) return report({ stage: 'save', error: 'no download button', text: blockText() });
      button.click();
      return report({ stage: 'saving' }).then(function () {
        return poll(settledBlock, 40000);
      }).then(function () {
        return stored();
      }).then(function (files) {
        var text = blockText();
        var playing = text.indexOf('${SAVED}') >= 0 ? play() : Promise.resolve(null);
        return playing.then(function (p) { return report({ stage: 'save', text: text, files: files, play: p }); });
      });
    },
    look: function () {
      return stored().then(function (files) { return report({ stage: 'look', text: blockText(), files: files }); });
    },
    mark: function () {
      var key = 'mark-' + Math.random().toString(36).slice(2);
      localStorage.setItem(key, '1');
      localStorage.setItem(key + '-b', '2');
      return report({ stage: 'mark', key: key });
    },
    keys: function () {
      return report({ stage: 'keys', keys: Object.keys(localStorage).filter(function (k) { return k.indexOf('mark-') === 0; }).sort() });
    },
  };
  if (!localStorage.getItem('quorvane.access')) {
    signIn(KIT, function (e) { report({ stage: 'sign-in', error: String(e) }); });
    return;
  }
  if (location.pathname === '/') { location.replace(KIT); return; }
  window.addEventListener('load', function () {
    var done = {};
    poll(function () { return byTestId('offline-download') || blockText().indexOf('${SAVED}') >= 0; }, 30000)
      .then(function () { return report({ stage: 'ready', text: blockText() }); })
      .then(function nextStep() {
        return fetch(S.report + 'step').then(function (r) { return r.json(); }).then(function (step) {
          if (step && step.id && !done[step.id] && steps[step.do]) {
            done[step.id] = true;
            return steps[step.do]();
          }
        }).catch(function () {}).then(function () { return sleep(250); }).then(nextStep);
      });
  });
})();</script>`;
}

function buildSite() {
  buildDriverSite(SITE, driverScript());
}

type Report = { stage: string; [key: string]: any };

// Hands the pages their next step and collects what they post.
async function startDriverServer() {
  const reports: Report[] = [];
  let step: { id: number; do: string } | null = null;
  let ids = 0;
  let cursor = 0;
  const cors = { 'Access-Control-Allow-Origin': PAGE_ORIGIN, Vary: 'Origin' };
  const server: Server = createServer((req, res) => {
    if (req.method === 'OPTIONS') {
      res.writeHead(204, { ...cors, 'Access-Control-Allow-Methods': 'POST',
        'Access-Control-Allow-Headers': 'content-type' }).end();
      return;
    }
    if (req.method === 'GET') {
      res.writeHead(200, { ...cors, 'content-type': 'application/json' }).end(JSON.stringify(step));
      return;
    }
    let body = '';
    req.on('data', (chunk) => (body += chunk));
    req.on('end', () => {
      try { reports.push(JSON.parse(body)); } catch { /* not ours */ }
      res.writeHead(204, cors).end();
    });
  });
  await new Promise<void>((done) => server.listen(PORT, '127.0.0.1', done));
  return {
    reports,
    ask(what: string) { step = { id: ++ids, do: what }; },
    // The next `count` reports of `stage` after those already taken (a report naming an
    // error fails the test at once).
    async next(stage: string, count = 1, timeout = 60_000): Promise<Report[]> {
      const matching = () => reports.slice(cursor).filter((r) => r.stage === stage || r.error);
      await expect.poll(() => matching().length, { timeout, message: `${count} "${stage}" report(s)` })
        .toBeGreaterThanOrEqual(count);
      const got = matching().slice(0, count);
      cursor = reports.indexOf(got[got.length - 1]) + 1;
      for (const r of got) expect(r.error, JSON.stringify(r)).toBeUndefined();
      return got;
    },
    reset() { reports.length = 0; cursor = 0; step = null; },
    close: () => new Promise<void>((done) => server.close(() => done())),
  };
}

// The host and its web engine processes started with this home (a bus that GLib or the
// engine may have started for the display is the session's, not the host's).
function processesOf(home: string): string[] {
  const found: string[] = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const exe = readlinkSync(`/proc/${entry}/exe`);
      if (exe !== host && !/webkit2gtk-4\.1\/WebKit/.test(exe)) continue;
      if (readFileSync(`/proc/${entry}/environ`, 'latin1').includes(home)) found.push(`${entry} ${exe}`);
    } catch { /* gone or not readable */ }
  }
  return found;
}

// Sends `signal` and expects status 0 within 5 s and no process of the host left.
async function endsCleanly(host: HostRun, home: string, signal: NodeJS.Signals = 'SIGTERM') {
  const sent = Date.now();
  host.child.kill(signal);
  const ended = await Promise.race([host.exit, new Promise<null>((done) => setTimeout(done, 5_000, null))]);
  expect(ended, `the host ended within 5 s of ${signal}\n${host.stderr()}`).toEqual({ code: 0, signal: null });
  expect(Date.now() - sent).toBeLessThan(5_000);
  await expect.poll(() => processesOf(home), { timeout: 5_000, message: 'no process of the host left' }).toEqual([]);
}

// The web view's IndexedDB files for the app's origin (the offline store's database).
function indexedDbFiles(dataHome: string): string[] {
  const root = join(dataHome, 'com.vantor.quorvane.windows7');
  if (!existsSync(root)) return [];
  return readdirSync(root, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile() && /indexeddb/i.test(e.parentPath) && !/\.blob$/.test(e.name))
    .map((e) => join(e.parentPath, e.name));
}

let display: Display;
let host: string;
let x11Close: string;
let driver: Awaited<ReturnType<typeof startDriverServer>>;
const running: HostRun[] = [];
const homes: string[] = [];

function start(home: { HOME: string; XDG_DATA_HOME: string }, extra: NodeJS.ProcessEnv = {}): HostRun {
  const run = startHost(host, { ...display.env, ...home, TZ: 'Asia/Tehran', NO_AT_BRIDGE: '1', ...extra });
  running.push(run);
  return run;
}

function home() {
  const made = freshHome();
  homes.push(made.HOME);
  return made;
}

test.describe.configure({ mode: 'serial' });

test.beforeAll(async () => {
  test.setTimeout(600_000);
  buildSite();
  ({ host, x11Close } = await buildFixtureHost(`reliability-${BACKEND_PORT}`, SITE));
  display = await startDisplay();
  driver = await startDriverServer();
});

test.beforeEach(async () => {
  await resetBackend();
  await clearFaults();
  driver.reset();
});

test.afterEach(async () => {
  for (const run of running.splice(0)) if (run.child.exitCode === null && run.child.signalCode === null) run.child.kill('SIGKILL');
});

test.afterAll(async () => {
  await clearFaults().catch(() => {});
  await driver?.close();
  display?.stop();
  for (const dir of homes) {
    try { execFileSync('umount', [join(dir, 'data')], { stdio: 'ignore' }); } catch { /* not mounted */ }
    rmSync(dir, { recursive: true, force: true });
  }
});

test('SIGTERM, SIGINT and SIGHUP end an idle host, and SIGTERM one in the middle of a save, with status 0', async () => {
  const user = home();
  for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP'] as const) {
    const idle = start(user);
    await driver.next('ready');
    await endsCleanly(idle, user.HOME, signal);
  }

  // The file's reply is held back, so the save is still running when the signal comes.
  await addFault({ method: 'GET', path: '/media/session-files/*', delayMs: 20_000 });
  driver.reset();
  const saving = start(user);
  await driver.next('ready');
  driver.ask('save');
  await driver.next('saving');
  await endsCleanly(saving, user.HOME);
});

test('offline database files damaged while the host is closed: the next save succeeds and plays', async () => {
  const user = home();
  const first = start(user);
  await driver.next('ready');
  driver.ask('save');
  const [saved] = await driver.next('save');
  expect(saved.text).toContain(SAVED);
  await endsCleanly(first, user.HOME);

  const files = indexedDbFiles(user.XDG_DATA_HOME);
  expect(files.length, 'the offline database has files on disk').toBeGreaterThan(0);
  for (const file of files) writeFileSync(file, randomBytes(Math.max(4096, statSync(file).size)));

  driver.reset();
  const second = start(user);
  const [ready] = await driver.next('ready');
  expect(ready.text).not.toContain(SAVED); // the damaged copy is gone
  driver.ask('save');
  const [again] = await driver.next('save');
  expect(again.text).toContain(SAVED);
  expect(again.files).toEqual([expect.objectContaining({ size: VIDEO_BYTES, readable: VIDEO_BYTES })]);
  expect(again.play).toMatchObject({ src: 'blob:', playing: true });
  await endsCleanly(second, user.HOME);
});

test('a save onto a full disk is never shown as saved with a short copy', async () => {
  test.skip(process.getuid?.() !== 0, 'mounting a small file system needs root');
  const user = home();
  mkdirSync(user.XDG_DATA_HOME, { recursive: true });
  execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=8m', 'tmpfs', user.XDG_DATA_HOME]);
  const first = start(user);
  await driver.next('ready');
  // Leave less room than the file needs.
  const filler = join(user.XDG_DATA_HOME, 'filler');
  const free = () => { const s = statfsSync(user.XDG_DATA_HOME); return s.bavail * s.bsize; };
  const fd = openSync(filler, 'w');
  const chunk = Buffer.alloc(64 * 1024, 1);
  try {
    const leave = Math.floor(VIDEO_BYTES / 2);
    while (free() > leave + 16 * 1024) writeSync(fd, chunk, 0, Math.min(chunk.length, free() - leave));
  } catch { /* full */ } finally { closeSync(fd); }
  driver.ask('save');
  const [save] = await driver.next('save');
  if (save.text.includes(SAVED)) {
    expect(save.files).toEqual([expect.objectContaining({ size: VIDEO_BYTES, readable: VIDEO_BYTES })]);
  } else {
    // The engine's store may be unusable for the rest of this run; what stays is read below.
    expect(save.text).toContain(SAVE_FAILED);
  }
  await endsCleanly(first, user.HOME);

  rmSync(filler);
  driver.reset();
  const second = start(user);
  const [ready] = await driver.next('ready');
  driver.ask('look');
  const [look] = await driver.next('look');
  if (save.text.includes(SAVED)) {
    expect(ready.text).toContain(SAVED);
    expect(look.files).toEqual([expect.objectContaining({ size: VIDEO_BYTES, readable: VIDEO_BYTES })]);
  } else {
    expect(ready.text).not.toContain(SAVED);
    expect(look.files).toEqual([]);
  }
  await endsCleanly(second, user.HOME);
});

test('a second start hands over: one process, two windows, and local storage of both kept', async () => {
  const bus: ChildProcess = spawn('dbus-run-session', ['--', 'sh', '-c', 'echo "$DBUS_SESSION_BUS_ADDRESS"; exec sleep 600'],
    { detached: true, stdio: ['ignore', 'pipe', 'ignore'] });
  try {
    const address = await new Promise<string>((done, fail) => {
      let text = '';
      bus.stdout!.on('data', (chunk) => { text += chunk; if (text.includes('\n')) done(text.trim()); });
      bus.on('exit', () => fail(new Error('dbus-run-session ended early')));
    });
    const user = home();
    const withBus = { DBUS_SESSION_BUS_ADDRESS: address };
    const first = start(user, withBus);
    await driver.next('ready');
    const started = Date.now();
    const second = start(user, withBus);
    expect(await Promise.race([second.exit, new Promise((done) => setTimeout(done, 5_000, 'running'))]))
      .toEqual({ code: 0, signal: null });
    expect(Date.now() - started).toBeLessThan(5_000);
    await driver.next('ready');
    await expect.poll(async () => (await listWindows(display.env)).filter((w) => w.name === 'quorvane'
      && w.width === 800 && w.height === 600).length, { timeout: 10_000 }).toBe(2);

    driver.ask('mark');
    const marks = await driver.next('mark', 2);
    const keys = marks.map((m) => m.key as string).flatMap((k) => [k, `${k}-b`]).sort();
    expect(new Set(keys).size).toBe(4);
    // Each window closes on its own: the process stays for the other one.
    const mains = async () => (await listWindows(display.env)).filter((w) => w.name === 'quorvane'
      && w.width === 800 && w.height === 600);
    execFileSync(x11Close, ['quorvane', (await mains())[0].id], { env: { ...process.env, ...display.env } });
    await expect.poll(async () => (await mains()).length, { timeout: 10_000 }).toBe(1);
    await new Promise((done) => setTimeout(done, 500));
    expect(first.child.exitCode).toBeNull();
    await endsCleanly(first, user.HOME);

    driver.reset();
    const again = start(user);
    await driver.next('ready');
    driver.ask('keys');
    const [stored] = await driver.next('keys');
    expect(stored.keys).toEqual(keys);
    await endsCleanly(again, user.HOME);
  } finally {
    try { process.kill(-bus.pid!, 'SIGTERM'); } catch { /* gone */ }
  }
});
