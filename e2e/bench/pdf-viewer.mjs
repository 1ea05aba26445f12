// Run by hand: opens the sample backend's 300-page PDF in the document route in Chromium and
// prints the time to the first drawn page, the canvases alive, and the JS heap after
// scrolling to the end and back. Needs the web export (web/dist) built against
// E2E_BACKEND_PORT; starts the static server and the sample backend itself.
//   cd e2e && E2E_APP_PORT=8181 E2E_BACKEND_PORT=8887 node bench/pdf-viewer.mjs
import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';

const APP_PORT = Number(process.env.E2E_APP_PORT ?? 8081);
const BACKEND_PORT = Number(process.env.E2E_BACKEND_PORT ?? 8787);
const APP = `http://127.0.0.1:${APP_PORT}`;
const BACKEND = `http://127.0.0.1:${BACKEND_PORT}`;
const PDF = `${BACKEND}/media/session-files/manual-300.pdf`;

const children = [];
function start(command, args, env) {
  const child = spawn(command, args, { env: { ...process.env, ...env }, stdio: 'ignore', detached: true });
  children.push(child);
}
async function waitFor(url) {
  for (let i = 0; i < 100; i += 1) {
    try {
      if ((await fetch(url)).ok) return;
    } catch {}
    await new Promise((r) => setTimeout(r, 200));
  }
  throw new Error(`${url} did not answer`);
}
function stopAll() {
  for (const child of children) {
    try {
      process.kill(-child.pid, 'SIGTERM');
    } catch {}
  }
}

const canvasFacts = () => {
  const canvases = [...document.querySelectorAll('[data-testid="pdf-pages"] canvas')];
  return { count: canvases.length, pixels: canvases.reduce((sum, c) => sum + c.width * c.height, 0) };
};

async function heap(page, cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  return page.evaluate(() => performance.memory.usedJSHeapSize);
}

try {
  start('node', ['support/static-server.mjs', '../web/dist'], { PORT: String(APP_PORT) });
  start('npm', ['--prefix', '../backend', 'start'], { PORT: String(BACKEND_PORT) });
  await Promise.all([waitFor(`${APP}/index.html`), waitFor(`${BACKEND}/__test__/health`)]);

  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--enable-precise-memory-info',
      '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });
  const context = await browser.newContext({ locale: 'fa-IR', timezoneId: 'Asia/Tehran', viewport: { width: 1100, height: 900 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);

  const started = Date.now();
  await page.goto(`${APP}/document?uri=${encodeURIComponent(PDF)}&title=manual`);
  await page.waitForFunction(() => !!document.querySelector('[data-testid="pdf-pages"] canvas'), null, { timeout: 60_000 });
  const firstPageMs = Date.now() - started;
  const atStart = await page.evaluate(canvasFacts);
  const heapAtStart = await heap(page, cdp);

  const area = page.getByTestId('pdf-pages');
  const scrollTo = (fraction) => area.evaluate((el, f) => { el.scrollTop = (el.scrollHeight - el.clientHeight) * f; }, fraction);
  let maxAlive = atStart.count;
  for (let step = 1; step <= 40; step += 1) {
    await scrollTo(step / 40);
    await page.waitForTimeout(60);
    maxAlive = Math.max(maxAlive, (await page.evaluate(canvasFacts)).count);
  }
  await page.waitForTimeout(500);
  const atEnd = await page.evaluate(canvasFacts);
  const heapAtEnd = await heap(page, cdp);
  for (let step = 39; step >= 0; step -= 1) {
    await scrollTo(step / 40);
    await page.waitForTimeout(60);
  }
  await page.waitForTimeout(500);
  const back = await page.evaluate(canvasFacts);
  const heapBack = await heap(page, cdp);

  const mb = (bytes) => `${(bytes / 1024 / 1024).toFixed(1)} MB`;
  console.log(`first page drawn after        ${firstPageMs} ms`);
  console.log(`canvases alive at start       ${atStart.count} (${(atStart.pixels / 1e6).toFixed(1)} Mpx)`);
  console.log(`canvases alive at the end     ${atEnd.count} (${(atEnd.pixels / 1e6).toFixed(1)} Mpx), most during the scroll ${maxAlive}`);
  console.log(`canvases alive back at top    ${back.count} (${(back.pixels / 1e6).toFixed(1)} Mpx)`);
  console.log(`JS heap at start / end / back ${mb(heapAtStart)} / ${mb(heapAtEnd)} / ${mb(heapBack)}`);
  await browser.close();
} finally {
  stopAll();
}
