import { expect, test } from '@playwright/test';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

import { APP_HOST as HOST, X11_CLOSE, attachWindowOnFailure, ensureAppHost, stopAppHost } from '../support/app-host';
import {
  API_ROOT, BACKEND_ORIGIN, addFault, clearFaults, getOtp, proxyPageOnce, getRequests, headerOf, resetBackend,
  type LoggedRequest,
} from '../support/backend';
import { focusedNode, pageNodes, sameNode, type A11yNode } from '../support/host-a11y';
import {
  freshHome, listWindows, recordingDesktop, startDisplay, startHost, type Display, type HostRun,
} from '../support/host';
import {
  XWindow, centre, findGradientBar, findPixels, hexColour, near, poll, type Box, type Point, type Shot,
} from '../support/host-input';
import { startSessionBus, type SessionBus } from '../support/session-bus';

// The real host with the real web export embedded, driven with X pointer and keyboard
// events the way a user would, checked through the sample backend's request log.

const run = promisify(execFile);
const PAGE_ORIGIN = 'app://localhost';
const PAID_COURSE = 5; // paid, no discount price; its title holds "LIN", and no other course's does
const PAID_COURSE_QUERY = 'LIN';
// A number no other test signs in with, so no other test's code request replaces this one's.
const PHONE = '09127770321';

// Colours the app and the gateway draw their targets in.
const GRADIENT_FROM = hexColour('#23B6FF');
const GRADIENT_TO = hexColour('#14E0A5');
const TAB_BAR = hexColour('#0A233D');
const GATEWAY_PAY = hexColour('#0f766e');
// Course 5's cover is a purple gradient; nothing else on the filtered catalogue is purple.
const isCoverPurple = ([r, g, b]: readonly number[]) => r >= 45 && r <= 125 && g <= 30 && b >= 150 && b <= 195;

let display: Display;
let host: HostRun;
let home: ReturnType<typeof freshHome>;
let desktop: ReturnType<typeof recordingDesktop>;
let win: XWindow;
// The session bus carries the accessibility bus that the keyboard tests read the page through.
let bus: SessionBus;

test.describe.configure({ mode: 'serial' });

test.beforeAll(async () => {
  test.setTimeout(300_000);
  await ensureAppHost();
  await resetBackend();
  display = await startDisplay();
  bus = await startSessionBus();
  home = freshHome();
  desktop = recordingDesktop(home.HOME);
  host = startHost(HOST, { ...display.env, ...bus.env, ...home, ...desktop.env, TZ: 'Asia/Tehran' });
  win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 });
});

test.afterAll(async () => {
  await stopAppHost({ host, display, home }, X11_CLOSE);
  bus?.stop();
});

test.afterEach(({}, testInfo) => attachWindowOnFailure(testInfo, win, host));

/**
 * What this window's page asked the backend for. Everything the host's page sends carries
 * its origin; other pages sharing the backend (browser tests) do not.
 */
async function fromWindow() {
  for (const entry of await getRequests()) {
    if (headerOf(entry, 'origin') !== PAGE_ORIGIN) continue;
    seenLog.set(`${entry.at} ${entry.method} ${entry.path}?${entry.query}`, entry);
  }
  return [...seenLog.values()]
    .filter((entry) => Date.parse(String(entry.at)) >= logStart)
    .sort((a, b) => Date.parse(String(a.at)) - Date.parse(String(b.at)));
}

// Where the log starts for the next step. The backend's log is only read, never cleared:
// browser tests run against the same backend may be reading it too (or resetting it, so
// what was seen once is kept here).
const seenLog = new Map<string, LoggedRequest>();
let logStart = 0;
function startLog() {
  logStart = Date.now();
}

/** Log entries from the window that match, once at least one does. */
async function logged(filter: (entry: LoggedRequest) => boolean, what: string, timeoutMs = 15_000) {
  let seen: LoggedRequest[] = [];
  try {
    return await poll(async () => {
      seen = await fromWindow();
      const found = seen.filter(filter);
      return found.length ? found : undefined;
    }, timeoutMs, what);
  } catch (error) {
    const log = seen.map((e) => `${e.method} ${e.path}?${e.query} → ${e.status}`).join('\n  ');
    throw new Error(`${(error as Error).message}; the log held:\n  ${log || '(nothing)'}`);
  }
}

const isCall = (method: string, path: string) => (entry: LoggedRequest) =>
  entry.method === method && entry.path === path;

/** The tab bar along the bottom of the Persian tab group. */
function findTabBar(shot: Shot): Box | null {
  return findPixels(shot, (c) => near(c, TAB_BAR, 3), { minPixels: 5_000, area: { top: shot.height - 120 } });
}

/** Courses is the right-most of the five buttons (the bar runs right to left). */
function coursesTab(bar: Box): Point {
  return { x: Math.round(bar.right - (bar.right - bar.left) / 10), y: centre(bar).y };
}

/** A gradient button at least `minWidth` wide, below the page header and above the window's edge. */
function gradientButton(minWidth: number, maxWidth = Infinity) {
  return (shot: Shot) => {
    const bar = findGradientBar(shot, GRADIENT_FROM, GRADIENT_TO, {
      minWidth, minHeight: 30, area: { top: 60, bottom: shot.height - 10 },
    });
    return bar && bar.right - bar.left <= maxWidth ? bar : null;
  };
}

/** Opens the courses tab, narrows the catalogue to the paid course and opens its page. */
async function openPaidCourse() {
  const bar = await win.waitFor(findTabBar, 'the tab bar');
  startLog();
  // The first press can land before the tab group takes input; press again until the
  // catalogue is asked for (pressing a focused tab does nothing).
  await poll(async () => {
    await win.click(coursesTab(bar));
    const asked = await logged(isCall('GET', '/api/catalog-courses/'), 'the catalogue', 2_000).catch(() => null);
    return asked;
  }, 20_000, 'the courses tab to load the catalogue', 0);

  await win.click({ x: win.width / 2, y: 110 }); // the search field heads the courses tab
  await win.key('ctrl+a');
  await win.type(PAID_COURSE_QUERY);
  await logged((e) => isCall('GET', '/api/catalog-courses/')(e) && new URLSearchParams(e.query).get('q') === PAID_COURSE_QUERY,
    `the catalogue searched for "${PAID_COURSE_QUERY}"`);
  const catalogue = await fromWindow();

  // Bring the single result fully into view above the tab bar, then press its cover.
  await win.wheel({ x: win.width / 2, y: 300 }, 5);
  const cover = await win.waitFor((shot) => {
    const box = findPixels(shot, isCoverPurple, { minPixels: 2_000, area: { bottom: bar.top - 1 } });
    return box && box.bottom - box.top >= 40 ? box : null;
  }, 'the paid course in the catalogue');
  startLog();
  await win.click(centre(cover));
  const [course] = await logged(isCall('GET', `/api/courses/${PAID_COURSE}/`), `course ${PAID_COURSE} to load`);
  return { catalogue, course };
}

/** Scrolls the course page down until its buy button shows, and presses it. */
async function pressBuy() {
  const find = gradientButton(600);
  const button = await poll(async () => {
    if (find(await win.shot())) return win.waitFor(find, 'the buy button to stop moving', 5_000);
    await win.wheel({ x: win.width / 2, y: 300 }, 1);
    return null;
  }, 30_000, 'the buy button to scroll into view', 250);
  await win.click(centre(button));
}

/** An auth form: the text field sits right above the form's gradient button. */
async function fillAuthForm(button: Box, text: string, submit: 'press' | 'Enter' = 'press') {
  await win.click({ x: centre(button).x, y: button.top - 43 });
  await win.key('ctrl+a');
  await win.type(text);
  if (submit === 'Enter') await win.key('Return');
  else await win.click(centre(button));
}

// Every request below is found by its Origin "app://localhost": a page that sent another
// origin would leave the log empty and the wait would fail.
test('the embedded app asks the sample backend for the catalogue as app://localhost', async () => {
  const { catalogue, course } = await openPaidCourse();

  const pages = catalogue.filter(isCall('GET', '/api/catalog-courses/'));
  const queries = pages.map((e) => new URLSearchParams(e.query).get('q'));
  expect(queries[0]).toBeNull();
  expect(queries).toContain(PAID_COURSE_QUERY);
  expect(catalogue.map((e) => e.path)).toEqual(expect.arrayContaining(['/api/categories/', '/api/catalog-filters/']));
  for (const call of [...catalogue, course]) expect(call.status, `${call.method} ${call.path}`).toBe(200);
  expect(headerOf(course, 'authorization')).toBeUndefined();
});

test('signing in with a one-time code sends the host\'s device record', async () => {
  // Signed out, the buy button leads to the sign-in form.
  await pressBuy();
  const signIn = await win.waitFor(gradientButton(200, 600), 'the sign-in form');
  startLog();
  await fillAuthForm(signIn, PHONE);
  const [start] = await logged(isCall('POST', '/api/auth/start/'), 'the code request');
  expect(start.body).toMatchObject({ phone: PHONE });

  const code = await getOtp(PHONE);
  const verifyForm = await win.waitFor((shot) => {
    const box = gradientButton(200, 600)(shot);
    return box && box.top !== signIn.top ? box : null;
  }, 'the code form');
  // Enter in the code field sends the form, as its button does.
  await fillAuthForm(verifyForm, code, 'Enter');
  const [verify] = await logged((e) => isCall('POST', '/api/auth/verify/')(e) && e.status === 200, 'the code check');

  const body = verify.body as { phone: string; code: string; device: Record<string, string> };
  expect(body.phone).toBe(PHONE);
  expect(body.code).toBe(code);
  expect(body.device).toEqual({
    installation_id: expect.stringMatching(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/),
    client_family: 'desktop',
    form_factor: 'desktop',
    device_name: 'Windows Desktop',
    manufacturer: '',
    model_name: 'QuorvaneShell',
    os_name: 'Windows',
    // What the web view reports as navigator.platform on this machine.
    os_version: expect.stringMatching(/^Linux/),
    app_version: '1.0.0',
  });
  // The session then works: the app reads the profile with the new access token.
  await logged((e) => isCall('GET', '/api/auth/profile/')(e) && e.status === 200
    && /^Bearer /.test(headerOf(e, 'authorization') ?? ''), 'the profile read with the new token');
});

// The signed-in user's access token, as the app sends it.
let authorization: string | undefined;

async function enrolled() {
  const reply = await fetch(`${API_ROOT}/courses/${PAID_COURSE}/`, { headers: { Authorization: authorization! } });
  if (!reply.ok) throw new Error(`course ${PAID_COURSE} answered ${reply.status}: ${await reply.text()}`);
  return ((await reply.json()) as { is_enrolled: boolean }).is_enrolled;
}

test('buying moves the window to the gateway, and paying there enrols the user', async () => {
  const { course } = await openPaidCourse();
  authorization = headerOf(course, 'authorization');
  expect(authorization).toMatch(/^Bearer /);
  expect(await enrolled()).toBe(false);

  startLog();
  await pressBuy();
  const [start] = await logged((e) => isCall('POST', `/api/courses/${PAID_COURSE}/payment/start/`)(e) && e.status === 200,
    'the payment to start');
  const returnUrl = new URL((start.body as { return_url: string }).return_url);
  expect(`${returnUrl.origin}${returnUrl.pathname}`).toBe(`${BACKEND_ORIGIN}/payments/shell-return/`);
  expect(returnUrl.searchParams.get('app_return_url')).toBe(`${PAGE_ORIGIN}/`);

  // The window itself leaves for the gateway page; press its pay button.
  const pay = await win.waitFor((shot) => findPixels(shot, (c) => near(c, GATEWAY_PAY, 6), { minPixels: 1_000 }),
    'the gateway\'s pay button');
  startLog();
  await win.click(centre(pay));
  await poll(enrolled, 15_000, 'the payment to enrol the user');
});

// The return page hands the window back to app://localhost/ by script: WebKitGTK follows no
// HTTP redirect from http to another scheme.
test('after paying, the window comes back to the course page as the same user', async () => {
  // The course page loads the course again, with the session the app restored from storage.
  const [reloaded] = await logged(isCall('GET', `/api/courses/${PAID_COURSE}/`), 'the course page after the return', 20_000);
  expect(headerOf(reloaded, 'authorization')).toBe(authorization);
  expect(await enrolled()).toBe(true);
});

const RICH_LINK = 'https://example.test/ecu-guide?from=description';
const LINK_MAGENTA = hexColour('#ff00ff');

/** Moves the keyboard focus to a window of another client and back, as a user switching windows does. */
async function refocusWindow() {
  const env = { ...process.env, ...display.env };
  const other = execFile('xmessage', ['-geometry', '120x40+700+700', 'elsewhere'], { env });
  try {
    const away = await poll(async () => (await listWindows(display.env)).find((w) => w.name === 'xmessage'),
      10_000, 'the other window');
    await run('xdotool', ['windowfocus', '--sync', away.id], { env });
    await run('xdotool', ['windowfocus', '--sync', win.id], { env });
  } finally {
    other.kill();
  }
}

test('a link in a course description opens with the system handler while the window stays', async () => {
  const reply = await fetch(`${API_ROOT}/courses/${PAID_COURSE}/`, { headers: { Authorization: authorization! } });
  const course = (await reply.json()) as Record<string, unknown>;
  const description = `<p><a href="${RICH_LINK}" style="display:block;height:90px;background-color:#ff00ff">راهنما</a></p>`;
  await addFault({ method: 'GET', path: `/courses/${PAID_COURSE}/`, status: 200, body: { ...course, description } });
  try {
    startLog();
    // The course page reads its course again when the window regains the focus.
    await refocusWindow();
    await logged(isCall('GET', `/api/courses/${PAID_COURSE}/`), 'the course page to reload on focus');
    const findLink = (shot: Shot) => findPixels(shot, (c) => near(c, LINK_MAGENTA, 6), { minPixels: 2_000 });
    const link = await poll(async () => {
      if (findLink(await win.shot())) return win.waitFor(findLink, 'the link to stop moving', 5_000);
      await win.wheel({ x: win.width / 2, y: 300 }, 1);
      return null;
    }, 30_000, 'the description link to scroll into view', 250);
    await win.click(centre(link));
    await poll(async () => (desktop.opened().includes(RICH_LINK) ? true : undefined), 10_000,
      'the system handler to be given the link');
    // The window is still on the course page, link and all.
    await win.waitFor(findLink, 'the course page after the press', 5_000);
    expect(desktop.opened()).toEqual([RICH_LINK]);
  } finally {
    await clearFaults();
  }
});

// ---- the shop, from the course page's suggestions to a paid order ----

// The suggested training kit's picture is flat yellow; nothing else on these pages is.
const isKitYellow = ([r, g, b]: readonly number[]) => r >= 235 && g >= 235 && b <= 30;

async function api<T>(method: string, path: string, body?: unknown): Promise<T> {
  const reply = await fetch(`${API_ROOT}${path}`, {
    method,
    headers: { Authorization: authorization!, ...(body === undefined ? {} : { 'content-type': 'application/json' }) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!reply.ok) throw new Error(`${method} ${path} answered ${reply.status}: ${await reply.text()}`);
  return (await reply.json()) as T;
}

/**
 * Scrolls down until `find` sees its target at rest, then presses it. A target that goes
 * away while it settles (the previous screen sliding out) is looked for again.
 */
async function scrollAndPress(find: (shot: Shot) => Box | null, what: string) {
  const target = await poll(async () => {
    if (find(await win.shot())) return win.waitFor(find, `${what} to stop moving`, 2_000).catch(() => null);
    await win.wheel({ x: win.width / 2, y: 300 }, 1);
    return null;
  }, 30_000, `${what} to scroll into view`, 250);
  await win.click(centre(target));
}

test('a shop payment goes to the gateway and back to the checkout result', async () => {
  // An earlier order left a delivery address, which prefills the form.
  await api('POST', '/cart/items/', { product_id: 104, detail_ids: [], quantity: 1 });
  await api('POST', '/checkout/', {
    fname: 'Host', lname: 'Buyer', phone: PHONE, country: 'ایران', province: 'تهران', city: 'تهران',
    address: 'خیابان آزادی', postal_code: '1234567890', send_id: null, description: '',
  });

  startLog();
  await scrollAndPress((shot) => findPixels(shot, isKitYellow, { minPixels: 1_500, area: { top: 60, bottom: shot.height - 10 } }),
    'the suggested kit on the course page');
  await logged(isCall('GET', '/api/shop/products/105/'), 'the product page');
  await scrollAndPress(gradientButton(500), 'the add-to-cart button');
  await logged((e) => isCall('POST', '/api/cart/items/')(e) && e.status === 200, 'the item added');

  startLog();
  await scrollAndPress(gradientButton(500), 'the cart\'s checkout button');
  await logged(isCall('GET', '/api/checkout/'), 'the checkout form');
  await scrollAndPress(gradientButton(500), 'the form\'s submit button');
  const [submitted] = await logged((e) => isCall('POST', '/api/checkout/')(e) && e.status === 200, 'the delivery details');
  expect(submitted.body).toMatchObject({ fname: 'Host', postal_code: '1234567890' });

  startLog();
  await scrollAndPress(gradientButton(400), 'the pay button');
  const [start] = await logged((e) => /^\/api\/checkout\/\d+\/payment\/start\/$/.test(e.path) && e.status === 200,
    'the shop payment to start');
  const draftId = Number(start.path.split('/')[3]);
  const returnUrl = new URL((start.body as { return_url: string }).return_url);
  expect(returnUrl.searchParams.get('app_return_url')).toBe(`${PAGE_ORIGIN}/`);
  expect(returnUrl.searchParams.get('shop_draft_id')).toBe(String(draftId));

  const pay = await win.waitFor((shot) => findPixels(shot, (c) => near(c, GATEWAY_PAY, 6), { minPixels: 1_000 }),
    'the gateway\'s pay button');
  startLog();
  await win.click(centre(pay));
  // Back in the app, the checkout loads the paid draft with the restored session.
  const [reloaded] = await logged(isCall('GET', `/api/checkout/${draftId}/`), 'the checkout result', 20_000);
  expect(headerOf(reloaded, 'authorization')).toBe(authorization);
  expect((await api<{ is_ordered: boolean }>('GET', `/checkout/${draftId}/`)).is_ordered).toBe(true);
  await logged((e) => isCall('GET', '/api/cart/')(e) && e.status === 200, 'the emptied cart');
});

// Back from the page the payment returned to must not reach the gateway again (its pay button
// would invite a second payment): history keys move only between the app's own pages.
test('after a return from the gateway, Alt+Left and the back button never show the gateway', async () => {
  const gatewayShown = (shot: Shot) => findPixels(shot, (c) => near(c, GATEWAY_PAY, 6), { minPixels: 1_000 }) !== null;
  const seesGateway = () => poll(async () => gatewayShown(await win.shot()), 3_000, 'the gateway', 200)
    .then(() => true, () => false);
  expect(gatewayShown(await win.shot())).toBe(false);
  // The pointer rests on the window, so the keys go to it.
  await run('xdotool', ['mousemove', String(win.origin.x + 20), String(win.origin.y + 300)],
    { env: { ...process.env, ...display.env } });
  await win.key('alt+Left');
  expect(await seesGateway()).toBe(false);
  await run('xdotool', ['click', '8'], { env: { ...process.env, ...display.env } });
  expect(await seesGateway()).toBe(false);
});

// ---- the keyboard, read back as a screen reader reads the page ----

const a11yEnv = () => ({ ...display.env, ...bus.env });

/** The first accessible of the page that matches, once there is one. */
function shown(matches: (node: A11yNode) => boolean, what: string, timeoutMs = 15_000) {
  return poll(async () => (await pageNodes(a11yEnv())).find(matches), timeoutMs, what);
}

const named = (name: string, role?: string) => (node: A11yNode) =>
  node.name === name && (role === undefined || node.role === role);

/**
 * Scrolls until the matching control stands inside the window, clear of the header and of the
 * tab bar by `clear` pixels (the header and the bar themselves clear nothing), and presses it.
 */
async function pressNode(matches: (node: A11yNode) => boolean, what: string, clear = { top: 60, bottom: 90 }) {
  const inside = (box: Box) => box.top >= win.origin.y + clear.top && box.bottom <= win.origin.y + win.height - clear.bottom
    && box.left >= win.origin.x && box.right <= win.origin.x + win.width;
  const node = await poll(async () => {
    const found = (await pageNodes(a11yEnv())).find(matches);
    if (found && inside(found.box)) return found;
    if (found) {
      // A notch moves the page some 50 px: most of the way at once, the last stretch notch by notch.
      const below = found.box.bottom - (win.origin.y + win.height - clear.bottom);
      const above = win.origin.y + clear.top - found.box.top;
      const notches = Math.max(1, Math.min(10, Math.floor(Math.max(below, above) / 150)));
      await win.wheel({ x: win.width / 2, y: 300 }, above > 0 ? -notches : notches);
    }
    return null;
  }, 30_000, what, 250);
  const { x, y } = centre(node.box);
  await win.click({ x: x - win.origin.x, y: y - win.origin.y });
}

const BUTTON = 'push button';
const WHOLE_WINDOW = { top: 0, bottom: 0 };

/** Goes back with the screens' back buttons until the tab group's bar shows, then opens `tab`. */
async function openTab(tab: string) {
  await poll(async () => {
    const nodes = await pageNodes(a11yEnv());
    if (nodes.some(named(tab, BUTTON))) return true;
    if (nodes.some(named('بازگشت', BUTTON))) await pressNode(named('بازگشت', BUTTON), 'the back button', WHOLE_WINDOW);
    return false;
  }, 30_000, 'the tab bar', 1_000);
  await pressNode(named(tab, BUTTON), `the "${tab}" tab`, WHOLE_WINDOW);
}

const OUT_OF_TREE = '(nothing in the tree)';

/** Presses Tab and gives the control the focus moves to; null when none of the tree takes it. */
async function nextFocus(before: A11yNode | null) {
  await win.key('Tab');
  return poll(async () => {
    const now = await focusedNode(a11yEnv());
    return now && !sameNode(now, before) ? now : null;
  }, 3_000, 'the focus to move', 100).catch(() => null);
}

// The home is still there behind the courses tab; were its controls not inert, Tab would go
// round from the bar into them (its search button and cards), out of sight.
test('after a tab switch, every Tab lands on a control of the tab shown', async () => {
  test.setTimeout(120_000);
  await openTab('خانه');
  await shown(named('مدل سهبعدی ECU'), 'the home');
  await openTab('دورهها');
  await poll(async () => !(await pageNodes(a11yEnv())).some(named('مدل سهبعدی ECU')), 15_000, 'the home to leave the tree');

  // Past the page's last control (the bar's last tab) the focus leaves the page for one
  // step, then comes round to the courses tab's first control.
  let last = await focusedNode(a11yEnv());
  const reached: string[] = [];
  for (let step = 1; step <= 30; step += 1) {
    last = await nextFocus(last);
    reached.push(last ? `${last.role} "${last.name}"` : OUT_OF_TREE);
  }
  const order = reached.join('\n');
  const gaps = reached.flatMap((seen, at) => (seen === OUT_OF_TREE ? [reached[at - 1]] : []));
  expect(gaps, order).toEqual(['push button "پروفایل"']);
  expect(order).toContain('entry "جستوجوی دوره"');
  expect(order).not.toContain('جستوجوی دورهها');
});

const CONTACT_SENT = 'پیام شما با موفقیت ثبت شد.';
const CONTACT_FAILED = 'ارسال پیام انجام نشد.';

test('the contact form by keyboard: Enter keeps the focus, starts a new line, and a proxy page keeps the text', async () => {
  test.setTimeout(120_000);
  await openTab('پروفایل');
  await pressNode((node) => node.role === BUTTON && node.name.startsWith('تماس با ما'), 'the contact row');
  await shown(named('پیام شما'), 'the contact form');
  const fieldText = async (name: string) => (await shown(named(name), name)).text;

  startLog();
  // Enter in a one-line field sends nothing and leaves the focus there: the next keys go on.
  await pressNode(named('نام'), 'the name field');
  await win.type('Ali');
  await win.key('Return');
  await win.type('Reza');
  await poll(async () => (await fieldText('نام')) === 'AliReza', 5_000, 'the name typed on after Enter');
  expect((await focusedNode(a11yEnv()))?.name).toBe('نام');

  // Enter in the message writes a new line and sends nothing.
  await pressNode(named('پیام شما'), 'the message field');
  await win.type('line one');
  await win.key('Return');
  await win.type('line two');
  await poll(async () => (await fieldText('پیام شما')).replace(/\s+/g, ' ') === 'line one line two', 5_000,
    'the message on two lines');
  expect((await focusedNode(a11yEnv()))?.name).toBe('پیام شما');
  expect((await fromWindow()).filter(isCall('POST', '/api/contact/'))).toEqual([]);

  // A proxy page in the server's place: the failure text, and the form as typed.
  await proxyPageOnce('POST', '/contact/');
  await pressNode(named('ارسال پیام', BUTTON), 'the send button');
  await shown((node) => node.text === CONTACT_FAILED || node.name === CONTACT_FAILED, 'the failure text');
  expect(await fieldText('نام')).toBe('AliReza');
  expect((await fieldText('پیام شما')).replace(/\s+/g, ' ')).toBe('line one line two');
  expect((await pageNodes(a11yEnv())).some((node) => node.text === CONTACT_SENT)).toBe(false);

  // The server's own answer: sent, with the text that stayed.
  await pressNode(named('ارسال پیام', BUTTON), 'the send button');
  await shown((node) => node.text === CONTACT_SENT || node.name === CONTACT_SENT, 'the sent text');
  const posts = (await logged(isCall('POST', '/api/contact/'), 'the sends')).map((e) => [e.status, e.body]);
  expect(posts).toEqual([
    [200, expect.objectContaining({ name: 'AliReza', message: 'line one\nline two' })],
    [201, expect.objectContaining({ name: 'AliReza', message: 'line one\nline two' })],
  ]);
});

/** Presses Tab until the focus is on a control that `matches`, at most `limit` times. */
async function tabTo(matches: (node: A11yNode) => boolean, what: string, limit = 20) {
  let now = await focusedNode(a11yEnv());
  for (let step = 0; step < limit; step += 1) {
    now = await nextFocus(now);
    if (now && matches(now)) return now;
  }
  throw new Error(`${limit} Tabs never reached ${what}`);
}

/** Waits for the focus to stand on a control that `matches`. */
const focusOn = (matches: (node: A11yNode) => boolean, what: string) => poll(async () => {
  const now = await focusedNode(a11yEnv());
  return now && matches(now) ? now : null;
}, 10_000, what);

const POSITION = 'موقعیت ویدیو';

// The web view starts media only on a user's gesture: the Enter here is a real key press.
test('a lesson started by keyboard leaves the focus on the player\'s play/pause control', async () => {
  test.setTimeout(120_000);
  await openTab('دورهها');
  await pressNode((node) => node.role === BUTTON && node.name.includes('عیب‌یابی پیشرفته ECU خودروهای انژکتوری'), 'course 1');
  // Its first lesson is open to everyone.
  await pressNode((node) => node.role === BUTTON && node.name.includes('بسته اول: مبانی ECU'), 'the first pack');
  await pressNode((node) => node.role === BUTTON && node.name.includes('فصل ۱: معرفی ECU'), 'its first section');
  await pressNode((node) => node.role === BUTTON && node.name.includes('ECU چیست؟'), 'the first lesson');
  await shown(named('پخش ویدیو', BUTTON), 'the lesson\'s player');

  const overlay = await tabTo(named('پخش ویدیو', BUTTON), 'the player\'s start button');
  await win.key('Return');
  const toggle = await focusOn(named('توقف ویدیو', BUTTON), 'the focus on the playing video\'s pause button');
  expect(toggle.box.bottom - toggle.box.top).toBeLessThan(overlay.box.bottom - overlay.box.top);
  // The key counted as the user's gesture: the video runs.
  await shown((node) => node.name === POSITION && (node.value ?? 0) >= 1, 'the video to play a second');
  // Space answers the control, not the page: the video pauses and the focus stays.
  await win.key('space');
  const paused = await focusOn(named('پخش ویدیو', BUTTON), 'the paused video\'s play button');
  expect(paused.box).toEqual(toggle.box);
  await win.key('Tab');
  await focusOn(named(POSITION), 'the player\'s position slider');
});
