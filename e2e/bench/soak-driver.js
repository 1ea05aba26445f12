// Runs inside the app's page for the soak benchmark (bench/soak.mjs): drives the app's own
// navigation round a loop of screens, as a long-running user would, and after each loop posts
// its number to the benchmark, waiting for the answer so that measuring pauses the loop.
// Configured by window.__SOAK = { loops, report, api, phone, password, steps? }.
(() => {
  const config = window.__SOAK;
  if (!config || window.top !== window) return;
  const TOKEN_KEYS = ['quorvane.access', 'quorvane.refresh', 'quorvane.user'];
  const pause = (ms) => new Promise((done) => setTimeout(done, ms));
  const plain = (text) => (text || '').replace(/\u200c/g, '');
  const shown = (element) => Boolean(element && element.getClientRects().length > 0);

  async function until(find, what, timeoutMs = 20000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const found = find();
      if (found) return found;
      if (Date.now() > deadline) throw new Error(`no ${what}`);
      await pause(100);
    }
  }
  const all = (selector) => Array.from(document.querySelectorAll(selector));
  const visible = (selector) => all(selector).filter(shown);
  const lastVisible = (selector) => visible(selector).pop();
  const byLabel = (label) => lastVisible(`[aria-label="${label}"]`);
  const tab = (label) =>
    until(() => all('[data-testid="tab-bar-shell"] [role="button"]').find((b) => plain(b.getAttribute('aria-label')) === label), `tab ${label}`);
  const click = async (element) => (await element).click();

  async function back() {
    const button = byLabel('بازگشت');
    if (button) button.click();
    await pause(400);
  }

  // Home, with the 3D model.
  async function home() {
    await click(tab('خانه'));
    await until(() => lastVisible('[data-testid="ecu-model"] canvas'), 'model');
    await pause(1500);
  }

  // Leaving the app and coming back runs a session check, and the home reloads with its model
  // (as the minute's check does on its own, every four loops or so).
  async function reload() {
    let state = 'hidden';
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
    document.dispatchEvent(new Event('visibilitychange'));
    await pause(300);
    state = 'visible';
    document.dispatchEvent(new Event('visibilitychange'));
    await pause(500);
    await until(() => lastVisible('[data-testid="ecu-model"] canvas'), 'model');
    await pause(1000);
  }

  // Courses tab, a course page with its intro video played, a session with a PDF and a video.
  // The parts can be left out, to see which one grows.
  async function courseVisit({ intro = true, pdf = true, video = true } = {}) {
    await click(tab('دورهها'));
    const card = await until(() => lastVisible('[data-testid="course-card-6"]') || lastVisible('[data-testid^="course-card-"]'), 'course card');
    card.click();
    const play = await until(() => lastVisible('[data-testid="intro-video"] [aria-label="پخش ویدیو"]'), 'intro video');
    if (intro) play.click();
    await pause(1500);
    // A session with a PDF and a video.
    const row = lastVisible('[data-testid="session-row-605"]') || lastVisible('[data-testid^="session-row-"]');
    if (row && (pdf || video)) {
      row.click();
      await until(() => lastVisible('[data-testid="session-title"]'), 'session');
      const pdfChip = pdf && lastVisible('[data-testid="resource-chip-6052"]');
      if (pdfChip) {
        pdfChip.click();
        await until(() => lastVisible('[data-testid="pdf-pages"] canvas'), 'PDF page', 10000).catch(() => {});
      }
      const videoChip = video && lastVisible('[data-testid="resource-chip-6051"]');
      if (videoChip) videoChip.click();
      await pause(1500);
      await back();
    }
    await back();
  }
  const course = () => courseVisit();
  const intro = () => courseVisit({ pdf: false, video: false });
  const pdf = () => courseVisit({ intro: false, video: false });
  const video = () => courseVisit({ intro: false, pdf: false });

  // Shop, a product, the cart.
  async function shop() {
    await click(tab('فروشگاه'));
    const product = await until(() => lastVisible('[data-testid^="product-card-"]'), 'product card');
    product.click();
    await pause(1500);
    const cart = visible('[aria-label^="سبد خرید"]').pop();
    if (cart) {
      cart.click();
      await pause(1000);
      await back();
    }
    await back();
  }

  // Profile, then home again at the start of the next loop.
  async function profile() {
    await click(tab('پروفایل'));
    await pause(1000);
  }

  const STEPS = { home, reload, course, intro, pdf, video, shop, profile };
  // config.steps narrows the loop to some of its stretches, to see which one grows.
  const steps = (config.steps || Object.keys(STEPS)).map((name) => STEPS[name]).filter(Boolean);
  async function loop() {
    for (const step of steps) await step();
  }

  async function report(body) {
    // Plain text keeps the request simple: no preflight.
    await fetch(config.report, { method: 'POST', body: JSON.stringify(body) });
  }

  async function run() {
    if (!localStorage.getItem(TOKEN_KEYS[0])) {
      const reply = await fetch(`${config.api}/auth/token/`, {
        method: 'POST',
        headers: { 'content-type': 'application/json' },
        body: JSON.stringify({ phone: config.phone, password: config.password }),
      });
      const tokens = await reply.json();
      localStorage.setItem(TOKEN_KEYS[0], tokens.access);
      localStorage.setItem(TOKEN_KEYS[1], tokens.refresh);
      localStorage.setItem(TOKEN_KEYS[2], JSON.stringify(tokens.user));
      location.reload();
      return;
    }
    await tab('خانه');
    await pause(3000);
    await report({ loop: 0 });
    for (let n = 1; n <= config.loops; n += 1) {
      const started = Date.now();
      let error = null;
      try {
        await loop();
      } catch (failure) {
        error = String(failure && failure.message ? failure.message : failure);
      }
      await report({ loop: n, ms: Date.now() - started, error });
    }
  }

  const start = () => run().catch((failure) => report({ loop: -1, error: String(failure) }));
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();
