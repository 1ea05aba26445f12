// Run by hand: hours of use in minutes. The app's own navigation goes round home (3D model),
// courses tab, a course page with its intro video played, a session with a PDF and a video,
// shop, a product, the cart and profile (bench/soak-driver.js, inside the page), LOOPS times,
// in Chromium and in the real host under Xvfb. Every five loops it prints, for Chromium after
// a forced collection: JS heap, DOM nodes, event listeners and WebGL contexts still reachable;
// for the host: the PSS of its whole process tree; for both, the mean time of a loop. Then the
// slope per loop after loop 10 and the targets. Needs the web export (web/dist) built against
// E2E_BACKEND_PORT (API root http://127.0.0.1:<port>/api) and, for the host, a configured CMake
// tree; starts the static server and the sample backend itself when they are not up.
// STEPS (home,reload,course,shop,profile; or intro,pdf,video for the parts of course) narrows
// the loop to some of its stretches; SOAK_BUILD names the host's build folder, so that runs
// with other ports can go side by side (PSS splits shared library pages among all processes,
// so a run that ends raises the others' figures: take final figures from a run alone).
// SOAK_BREAKDOWN=1 adds, for the host, where its web process's memory lies: the C library's
// heaps, compiled script code, other anonymous memory and mapped files (host/bench/process-tree.mjs).
// SOAK_HOST_LOG names a file for the host's output, where the web engine's own logs go
// (JSC_logGC=true, say, logs each JavaScript collection).
//   cd e2e && E2E_APP_PORT=8181 E2E_BACKEND_PORT=8887 LOOPS=60 TARGETS=chromium,host node bench/soak.mjs
import { execFileSync, spawn } from 'node:child_process';
import { closeSync, cpSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { processName, processTree, pssByKind, pssByProcess, pssMb } from '../../host/bench/process-tree.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));
const REPO = resolve(HERE, '..', '..');
const APP_PORT = Number(process.env.E2E_APP_PORT ?? 8081);
const BACKEND_PORT = Number(process.env.E2E_BACKEND_PORT ?? 8787);
const REPORT_PORT = Number(process.env.SOAK_REPORT_PORT ?? BACKEND_PORT + 40);
const LOOPS = Number(process.env.LOOPS ?? 60);
const TARGETS = (process.env.TARGETS ?? 'chromium,host').split(',');
const APP = `http://127.0.0.1:${APP_PORT}`;
const BACKEND = `http://127.0.0.1:${BACKEND_PORT}`;
const DRIVER = join(HERE, 'soak-driver.js');
// Runs side by side need their own builds: the driver's settings are embedded with the pages.
const BUILD_NAME = process.env.SOAK_BUILD ?? 'soak';
const SAMPLE_EVERY = 5;
// Each loop takes about 15 s; a loop that takes far longer has hung.
const LOOP_TIMEOUT_MS = 120_000;
const config = {
  loops: LOOPS,
  report: `http://127.0.0.1:${REPORT_PORT}/`,
  api: `${BACKEND}/api`,
  phone: '09121111111',
  password: 'Passw0rd!',
  ...(process.env.STEPS ? { steps: process.env.STEPS.split(',') } : {}),
};

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const children = [];
function start(command, args, env, options = {}) {
  const child = spawn(command, args, { env: { ...process.env, ...env }, stdio: 'ignore', detached: true, ...options });
  children.push(child);
  return child;
}
async function answers(url) {
  try {
    return (await fetch(url)).ok;
  } catch {
    return false;
  }
}
async function waitFor(url) {
  for (let i = 0; i < 100; i += 1) {
    if (await answers(url)) return;
    await sleep(200);
  }
  throw new Error(`${url} did not answer`);
}
function stopAll() {
  for (const child of children) {
    try {
      process.kill(-child.pid, 'SIGTERM');
    } catch {
      /* gone */
    }
  }
}

// The driver posts each finished loop here and waits while the loop is measured.
let onReport = async () => {};
const reportServer = createServer((req, res) => {
  const cors = { 'Access-Control-Allow-Origin': '*' };
  let body = '';
  req.on('data', (chunk) => (body += chunk));
  req.on('end', async () => {
    try {
      await onReport(JSON.parse(body || '{}'));
    } catch (error) {
      console.log(`measuring failed: ${error}`);
    }
    res.writeHead(204, cors).end();
  });
});

// Waits for every loop's report, measuring on every SAMPLE_EVERY-th; returns the samples.
function runLoops(measure) {
  return new Promise((done, fail) => {
    const samples = [];
    let timer;
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => fail(new Error('the loop stopped reporting')), LOOP_TIMEOUT_MS);
    };
    arm();
    let loopsMs = [];
    onReport = async ({ loop, ms, error }) => {
      arm();
      if (error) console.log(`  loop ${loop}: ${error}`);
      if (loop < 0) return fail(new Error(error));
      if (loop > 0) loopsMs.push(ms);
      if (loop % SAMPLE_EVERY === 0) {
        // How long the loops since the last sample took: a heap that collects more often shows here.
        const loopMs = loopsMs.length ? loopsMs.reduce((sum, each) => sum + each, 0) / loopsMs.length : 0;
        loopsMs = [];
        const sample = { loop, ...(await measure()), loopMs };
        samples.push(sample);
        console.log(`  loop ${String(loop).padStart(3)}  ${Object.entries(sample).slice(1)
          .map(([key, value]) => `${key} ${value.toFixed(key.endsWith('Mb') ? 1 : 0)}`).join(', ')}`);
      }
      if (loop >= LOOPS) {
        clearTimeout(timer);
        done(samples);
      }
    };
  });
}

// Least-squares slope of `key` over the samples from loop 10 on.
function slopeAfter10(samples, key) {
  const points = samples.filter((sample) => sample.loop >= 10);
  const n = points.length;
  if (n < 2) return NaN;
  const mx = points.reduce((sum, p) => sum + p.loop, 0) / n;
  const my = points.reduce((sum, p) => sum + p[key], 0) / n;
  const num = points.reduce((sum, p) => sum + (p.loop - mx) * (p[key] - my), 0);
  const den = points.reduce((sum, p) => sum + (p.loop - mx) ** 2, 0);
  return num / den;
}
const at = (samples, loop, key) => samples.find((sample) => sample.loop === loop)?.[key] ?? NaN;
const verdict = (ok) => (ok ? 'met' : 'NOT met');

async function soakChromium() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
      '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--autoplay-policy=no-user-gesture-required', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });
  try {
    const context = await browser.newContext({ locale: 'fa-IR', timezoneId: 'Asia/Tehran', viewport: { width: 800, height: 600 } });
    // A weak reference to every WebGL context the page makes.
    await context.addInitScript(() => {
      const contexts = [];
      window.__webGlContexts = contexts;
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (...args) {
        const made = getContext.apply(this, args);
        if (made && String(args[0]).startsWith('webgl') && !contexts.some((ref) => ref.deref() === made)) {
          contexts.push(new WeakRef(made));
        }
        return made;
      };
    });
    await context.addInitScript(`window.__SOAK = ${JSON.stringify(config)};`);
    await context.addInitScript({ path: DRIVER });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    const loops = runLoops(async () => {
      await page.requestGC();
      const heap = await cdp.send('Runtime.getHeapUsage');
      const dom = await cdp.send('Memory.getDOMCounters');
      const webGl = await page.evaluate(() => window.__webGlContexts.filter((ref) => ref.deref()).length);
      return { heapMb: heap.usedSize / 1e6, nodes: dom.nodes, listeners: dom.jsEventListeners, webGl };
    });
    await page.goto(APP);
    const samples = await loops;
    const within10 = (key) => at(samples, LOOPS, key) <= 1.1 * at(samples, 10, key);
    console.log(`Chromium: slope after loop 10: heap ${slopeAfter10(samples, 'heapMb').toFixed(3)} MB, ` +
      `listeners ${slopeAfter10(samples, 'listeners').toFixed(2)}, nodes ${slopeAfter10(samples, 'nodes').toFixed(2)} a loop`);
    console.log(`Chromium targets: WebGL contexts reachable <= 2 at every sample: ${verdict(samples.every((s) => s.webGl <= 2))}; ` +
      `listeners at loop ${LOOPS} within 10 % of loop 10: ${verdict(within10('listeners'))}; ` +
      `JS heap at loop ${LOOPS} within 10 % of loop 10: ${verdict(within10('heapMb'))}`);
  } finally {
    await browser.close();
  }
}

// A host whose embedded pages also load the driver.
function buildSoakHost() {
  const site = resolve(REPO, 'build-fixtures', `${BUILD_NAME}-site`);
  rmSync(site, { recursive: true, force: true });
  cpSync(resolve(REPO, 'web', 'dist'), site, { recursive: true });
  cpSync(DRIVER, join(site, 'soak-driver.js'));
  const tags = `<script>window.__SOAK = ${JSON.stringify(config)};</script><script src="/soak-driver.js"></script>`;
  for (const entry of readdirSync(site, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile() || !entry.name.endsWith('.html')) continue;
    const path = join(entry.parentPath ?? entry.path, entry.name);
    writeFileSync(path, readFileSync(path, 'utf8').replace('</head>', `${tags}</head>`));
  }
  const build = resolve(REPO, 'build-fixtures', BUILD_NAME);
  execFileSync('cmake', ['-S', resolve(REPO, 'host'), '-B', build, '-DCMAKE_BUILD_TYPE=Release', `-DQUORVANE_WEB_DIST=${site}`], { stdio: 'ignore' });
  execFileSync('cmake', ['--build', build, '-j4', '--target', 'quorvane'], { stdio: 'ignore' });
  return join(build, 'quorvane');
}

async function soakHost() {
  const host = buildSoakHost();
  const xvfb = start('xvfb-run', ['-a', '-s', '-screen 0 800x600x24', 'sh', '-c', 'echo "$DISPLAY $XAUTHORITY"; exec sleep 36000'], {},
    { stdio: ['ignore', 'pipe', 'ignore'] });
  const [DISPLAY, XAUTHORITY] = (await new Promise((done) => xvfb.stdout.once('data', (chunk) => done(String(chunk).trim())))).split(' ');
  const home = mkdtempSync(join(tmpdir(), 'quorvane-soak-'));
  const log = process.env.SOAK_HOST_LOG ? openSync(process.env.SOAK_HOST_LOG, 'w') : null;
  try {
    const child = start(host, [], { DISPLAY, XAUTHORITY, HOME: home, XDG_DATA_HOME: join(home, 'data'),
      XDG_CONFIG_HOME: join(home, 'config'), XDG_CACHE_HOME: join(home, 'cache'), TZ: 'Asia/Tehran', LANG: 'fa_IR.UTF-8' },
      log === null ? {} : { stdio: ['ignore', log, log] });
    const samples = await runLoops(async () => {
      const parts = pssByProcess(child.pid);
      const sample = { pssMb: pssMb(child.pid), webMb: parts.get('WebKitWebProces') ?? 0, networkMb: parts.get('WebKitNetworkPr') ?? 0 };
      if (!process.env.SOAK_BREAKDOWN) return sample;
      for (const pid of processTree(child.pid).filter((each) => processName(each) === 'WebKitWebProces')) {
        for (const [kind, mb] of pssByKind(pid)) sample[`web.${kind}`] = (sample[`web.${kind}`] ?? 0) + mb;
      }
      return sample;
    });
    const slope = slopeAfter10(samples, 'pssMb');
    const ratio = at(samples, LOOPS, 'pssMb') / at(samples, 10, 'pssMb');
    console.log(`host: PSS slope after loop 10: ${slope.toFixed(2)} MB a loop; loop ${LOOPS} / loop 10: ${ratio.toFixed(2)}`);
    console.log(`host targets: slope <= 0.5 MB a loop: ${verdict(slope <= 0.5)}; loop ${LOOPS} <= 1.15 x loop 10: ${verdict(ratio <= 1.15)}`);
  } finally {
    if (log !== null) closeSync(log);
    rmSync(home, { recursive: true, force: true });
  }
}

try {
  await new Promise((done) => reportServer.listen(REPORT_PORT, '127.0.0.1', done));
  if (!(await answers(`${APP}/index.html`))) {
    start('node', [join(HERE, '..', 'support', 'static-server.mjs'), resolve(REPO, 'web', 'dist')], { PORT: String(APP_PORT) });
  }
  if (!(await answers(`${BACKEND}/__test__/health`))) {
    start('npm', ['--prefix', resolve(REPO, 'backend'), 'start'], { PORT: String(BACKEND_PORT) });
  }
  await waitFor(`${APP}/index.html`);
  await waitFor(`${BACKEND}/__test__/health`);
  for (const target of TARGETS) {
    console.log(`${target}, ${LOOPS} loops:`);
    if (target === 'chromium') await soakChromium();
    else if (target === 'host') await soakHost();
    else throw new Error(`unknown target ${target}`);
  }
} finally {
  reportServer.close();
  stopAll();
}
