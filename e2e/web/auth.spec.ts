import { expect, test, type Page } from '@playwright/test';

import {
  addFault,
  BACKEND_ORIGIN,
  clearFaults,
  clearRequests,
  expireAccessTokens,
  getOtp,
  getRequests,
  headerOf,
  proxyPageFault,
  resetBackend,
  SEEDED_USER,
  signInThroughApi,
} from '../support/backend';

test.use({ locale: 'fa-IR', timezoneId: 'Asia/Tehran' });

const MOBILE_PLACEHOLDER = '۰۹۱۲۱۲۳۴۵۶۷ یا ۹۱۲۱۲۳۴۵۶۷';
const SESSION_KEYS = ['quorvane.access', 'quorvane.refresh', 'quorvane.user'];

// Every request of the page that carries a bearer token, with its address.
function watchBearerRequests(page: Page): Array<{ url: string; authorization: string }> {
  const seen: Array<{ url: string; authorization: string }> = [];
  page.on('request', (request) => {
    const authorization = request.headers()['authorization'];
    if (authorization) seen.push({ url: request.url(), authorization });
  });
  return seen;
}

function expectBearerOnlyToApi(seen: Array<{ url: string }>) {
  for (const entry of seen) expect(new URL(entry.url).origin).toBe(BACKEND_ORIGIN);
}

async function storage(page: Page): Promise<Record<string, string | null>> {
  return page.evaluate(() => {
    const out: Record<string, string | null> = {};
    for (let i = 0; i < localStorage.length; i += 1) {
      const key = localStorage.key(i)!;
      out[key] = localStorage.getItem(key);
    }
    return out;
  });
}

async function seedSession(page: Page, tokens: { access: string; refresh: string; user: unknown }) {
  await page.goto('/auth/sign-in');
  await page.evaluate((t) => {
    localStorage.setItem('quorvane.access', t.access);
    localStorage.setItem('quorvane.refresh', t.refresh);
    localStorage.setItem('quorvane.user', JSON.stringify(t.user));
  }, tokens);
}

// A complete sign-up form, as typed.
const SIGN_UP_FIELDS: ReadonlyArray<[string, string]> = [
  ['نام', 'علی'],
  ['نام خانوادگی', 'رضایی'],
  ['کد ملی', '0012345678'],
  ['رمز عبور', 'Secret123'],
  ['شماره موبایل', '09123334444'],
];

async function expectTabGroup(page: Page) {
  await expect.poll(() => new URL(page.url()).pathname).toBe('/');
  await expect(page.getByRole('button', { name: 'پروفایل', exact: true })).toBeVisible();
}

test.beforeEach(async () => {
  await resetBackend();
});

test('signs in with a one-time code from the sign-in screen', async ({ page }) => {
  const bearer = watchBearerRequests(page);
  await page.goto('/auth/sign-in');
  await expect(page.getByText('ورود یا ثبتنام')).toBeVisible();
  await page.getByPlaceholder(MOBILE_PLACEHOLDER).fill('۰۹۱۲ ۱۱۱ ۱۱۱۱');
  await page.getByRole('button', { name: 'دریافت کد ورود' }).click();

  await expect(page).toHaveURL(/\/auth\/verify-otp\?phone=09121111111$/);
  await expect(page.getByText('کد ورود به 09121111111 ارسال شده است.')).toBeVisible();
  await page.getByRole('textbox', { name: 'کد ورود', exact: true }).fill(await getOtp(SEEDED_USER.phone));
  await page.getByRole('button', { name: 'تأیید و ورود' }).click();

  await expectTabGroup(page);
  const stored = await storage(page);
  expect(stored['quorvane.access']).toBeTruthy();
  expect(JSON.parse(stored['quorvane.user']!).phone).toBe(SEEDED_USER.phone);

  const [start] = await getRequests({ method: 'POST', path: '/api/auth/start/' });
  expect(start.body).toEqual({ phone: '09121111111' });
  const [verify] = await getRequests({ method: 'POST', path: '/api/auth/verify/' });
  expect(verify.body).toMatchObject({
    phone: '09121111111',
    device: {
      installation_id: stored['quorvane.installation-id'],
      client_family: 'mobile',
      form_factor: 'unknown',
      device_name: 'Web App',
      os_name: 'Web',
      os_version: '',
      app_version: '1.0.0',
    },
  });
  expect(stored['quorvane.installation-id']).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  expect(headerOf(verify, 'accept-language')).toBe('fa');
  expectBearerOnlyToApi(bearer);
});

test('signs in with a password after a wrong one', async ({ page }) => {
  await page.goto('/auth/sign-in');
  await page.getByRole('tab', { name: 'رمز عبور' }).click();
  await expect(page.getByText('اگر قبلاً در پروفایل رمز تعیین کردهاید، با رمز عبور وارد شوید.')).toBeVisible();
  await page.getByPlaceholder(MOBILE_PLACEHOLDER).fill('9121111111');
  await page.getByRole('textbox', { name: 'رمز عبور', exact: true }).fill('wrong-password');
  await page.getByRole('button', { name: 'ورود با رمز عبور' }).click();
  await expect(page.getByText('شماره موبایل یا رمز عبور صحیح نیست.')).toBeVisible();

  await page.getByRole('textbox', { name: 'رمز عبور', exact: true }).fill(SEEDED_USER.password);
  await page.getByRole('button', { name: 'ورود با رمز عبور' }).click();
  await expectTabGroup(page);

  const logins = await getRequests({ method: 'POST', path: '/api/auth/token/' });
  expect(logins.map((entry) => entry.status)).toEqual([401, 200]);
  expect(logins[1].body).toMatchObject({ phone: '09121111111', password: SEEDED_USER.password, device: { client_family: 'mobile' } });
});

for (const [name, body] of [
  ['a proxy page', '<html>proxy error</html>'],
  ['cut JSON', '{"access":"abc","refresh":"de'],
]) {
  test(`a password sign-in answered 200 with ${name} fails: nothing stored, the form kept`, async ({ page }) => {
    await addFault({ method: 'POST', path: '/auth/token/', status: 200, body, times: 1 });
    await page.goto('/auth/sign-in');
    await page.getByRole('tab', { name: 'رمز عبور' }).click();
    const mobile = page.getByPlaceholder(MOBILE_PLACEHOLDER);
    const password = page.getByRole('textbox', { name: 'رمز عبور', exact: true });
    await mobile.fill('9121111111');
    await password.fill(SEEDED_USER.password);
    await page.getByRole('button', { name: 'ورود با رمز عبور' }).click();

    await expect(page.getByText('شماره موبایل یا رمز عبور صحیح نیست.')).toBeVisible();
    await expect(mobile).toHaveValue('9121111111');
    await expect(password).toHaveValue(SEEDED_USER.password);
    expect(new URL(page.url()).pathname).toBe('/auth/sign-in');
    const stored = await storage(page);
    for (const key of SESSION_KEYS) expect(stored[key], key).toBeUndefined();
    expect((await getRequests()).filter((entry) => headerOf(entry, 'authorization'))).toEqual([]);

    // The same form, pressed again, signs in.
    await page.getByRole('button', { name: 'ورود با رمز عبور' }).click();
    await expectTabGroup(page);
  });
}

test('signs up and confirms the number with its code', async ({ page }) => {
  const phone = '09123334444';
  await page.goto('/auth/sign-in');
  await page.getByRole('link', { name: 'ثبتنام با اطلاعات کامل' }).click();
  await expect(page).toHaveURL(/\/auth\/sign-up$/);

  await page.getByRole('textbox', { name: 'نام', exact: true }).fill('علی');
  await page.getByRole('textbox', { name: 'نام خانوادگی', exact: true }).fill('رضایی');
  await page.getByRole('textbox', { name: 'کد ملی', exact: true }).fill('123456789');
  await page.getByRole('textbox', { name: 'رمز عبور', exact: true }).fill('Secret123');
  await page.getByRole('textbox', { name: 'شماره موبایل', exact: true }).fill(phone);
  await page.getByRole('button', { name: 'دریافت کد تأیید' }).click();
  await expect(page.getByText('همه اطلاعات را درست وارد کنید؛ رمز عبور حداقل ۸ کاراکتر باشد.')).toBeVisible();
  expect(await getRequests({ path: '/api/auth/registration/start/' })).toHaveLength(0);

  await page.getByRole('textbox', { name: 'کد ملی', exact: true }).fill('0012345678');
  await page.getByRole('button', { name: 'دریافت کد تأیید' }).click();
  await expect(page).toHaveURL(/\/auth\/verify-otp\?.*method=registration/);
  await expect(page.getByText('ارسال دوباره کد')).toHaveCount(0);
  await page.getByRole('textbox', { name: 'کد ورود', exact: true }).fill(await getOtp(phone));
  await page.getByRole('button', { name: 'تأیید و ورود' }).click();

  await expectTabGroup(page);
  expect(JSON.parse((await storage(page))['quorvane.user']!).phone).toBe(phone);
  const [verify] = await getRequests({ method: 'POST', path: '/api/auth/registration/verify/' });
  expect(verify.body).not.toHaveProperty('device');
});

test('a sign-up start answered with a proxy page keeps the form as typed; the next press opens the code screen', async ({ page }) => {
  await page.goto('/auth/sign-up');
  for (const [name, value] of SIGN_UP_FIELDS) await page.getByRole('textbox', { name, exact: true }).fill(value);
  await addFault(proxyPageFault('POST', '/auth/registration/start/'));
  await page.getByRole('button', { name: 'دریافت کد تأیید' }).click();

  await expect(page.getByText('ارسال کد ثبتنام انجام نشد.')).toBeVisible();
  expect(new URL(page.url()).pathname).toBe('/auth/sign-up');
  for (const [name, value] of SIGN_UP_FIELDS) await expect(page.getByRole('textbox', { name, exact: true })).toHaveValue(value);

  await page.getByRole('button', { name: 'دریافت کد تأیید' }).click();
  await expect(page).toHaveURL(/\/auth\/verify-otp\?.*method=registration/);
  await expect(page.getByText('کد ورود به 09123334444 ارسال شده است.')).toBeVisible();
});

test('a code request answered without the number it went to opens no code screen', async ({ page }) => {
  await addFault({ method: 'POST', path: '/auth/start/', status: 200, body: { detail: 'ok' }, times: 1 });
  await page.goto('/auth/sign-in');
  const mobile = page.getByPlaceholder(MOBILE_PLACEHOLDER);
  await mobile.fill('09121111111');
  await page.getByRole('button', { name: 'دریافت کد ورود' }).click();

  await expect(page.getByText('ارسال کد ورود انجام نشد. اطلاعات واردشده را بررسی کنید.')).toBeVisible();
  expect(new URL(page.url()).pathname).toBe('/auth/sign-in');
  await expect(mobile).toHaveValue('09121111111');

  await page.getByRole('button', { name: 'دریافت کد ورود' }).click();
  await expect(page).toHaveURL(/\/auth\/verify-otp\?phone=09121111111$/);
});

// A code request that ends after the user left the screen that asked for it (the auth screens
// draw no back control; the browser's serves): the user stays where they went.
const LATE_STARTS = [
  {
    name: 'a sign-in start answered after the user went back to the profile tab',
    path: '/auth/start/',
    fill: async (page: Page) => {
      await page.getByPlaceholder(MOBILE_PLACEHOLDER).fill('09121111111');
      await page.getByRole('button', { name: 'دریافت کد ورود' }).click();
    },
    leave: async (page: Page) => {
      await page.goBack();
    },
    stayOn: '/profile',
  },
  {
    name: 'a sign-up start answered after the user went on to the courses tab',
    path: '/auth/registration/start/',
    fill: async (page: Page) => {
      await page.getByRole('link', { name: 'ثبتنام با اطلاعات کامل' }).click();
      for (const [name, value] of SIGN_UP_FIELDS) await page.getByRole('textbox', { name, exact: true }).fill(value);
      await page.getByRole('button', { name: 'دریافت کد تأیید' }).click();
    },
    leave: async (page: Page) => {
      await page.goBack();
      await expect(page).toHaveURL(/\/auth\/sign-in$/);
      await page.goBack();
      await page.getByRole('button', { name: 'دورهها', exact: true }).click();
    },
    stayOn: '/courses',
  },
];

for (const { name, path, fill, leave, stayOn } of LATE_STARTS) {
  test(`${name} opens no code screen`, async ({ page }) => {
    await page.goto('/profile');
    await page.getByRole('button', { name: 'ورود به حساب' }).click();
    await expect(page).toHaveURL(/\/auth\/sign-in$/);
    await addFault({ method: 'POST', path, delayMs: 6000, times: 1 });
    await fill(page);
    await leave(page);
    await expect.poll(() => new URL(page.url()).pathname).toBe(stayOn);
    // Still unanswered: the user left before the reply.
    expect((await getRequests({ method: 'POST', path: `/api${path}` })).map((entry) => entry.status)).toEqual([null]);

    await expect
      .poll(async () => (await getRequests({ method: 'POST', path: `/api${path}` })).map((entry) => entry.status), { timeout: 15_000 })
      .toEqual([200]);
    await page.waitForTimeout(300);
    expect(new URL(page.url()).pathname).toBe(stayOn);
    await expect(page.getByText('تأیید کد ورود')).toHaveCount(0);
  });
}

// A sign-in that succeeds after the user left the screen that sent it: still on a sign-in
// screen, the user is taken to the tab group; anywhere else they stay where they went.
async function confirmCode(page: Page) {
  await page.getByPlaceholder(MOBILE_PLACEHOLDER).fill('09121111111');
  await page.getByRole('button', { name: 'دریافت کد ورود' }).click();
  await expect(page).toHaveURL(/\/auth\/verify-otp/);
  const code = await getOtp(SEEDED_USER.phone);
  await addFault({ method: 'POST', path: '/auth/verify/', delayMs: 6000, times: 1 });
  await page.getByRole('textbox', { name: 'کد ورود', exact: true }).fill(code);
  await page.getByRole('button', { name: 'تأیید و ورود' }).click();
}

async function signInWithPassword(page: Page) {
  await page.getByRole('tab', { name: 'رمز عبور' }).click();
  await page.getByPlaceholder(MOBILE_PLACEHOLDER).fill('09121111111');
  await page.getByRole('textbox', { name: 'رمز عبور', exact: true }).fill(SEEDED_USER.password);
  await addFault({ method: 'POST', path: '/auth/token/', delayMs: 6000, times: 1 });
  await page.getByRole('button', { name: 'ورود با رمز عبور' }).click();
}

const LATE_SIGN_INS = [
  {
    name: 'a code confirmed after the user went back to the sign-in form takes them to the tab group',
    path: '/auth/verify/',
    send: confirmCode,
    leave: async (page: Page) => {
      await page.goBack();
    },
    waitOn: '/auth/sign-in',
    endOn: '/',
  },
  {
    name: 'a code confirmed after the user went back to the profile tab leaves them there',
    path: '/auth/verify/',
    send: confirmCode,
    leave: async (page: Page) => {
      await page.goBack();
      await expect(page).toHaveURL(/\/auth\/sign-in$/);
      await page.goBack();
    },
    waitOn: '/profile',
    endOn: '/profile',
  },
  {
    name: 'a password sign-in answered after the user opened the sign-up form takes them to the tab group',
    path: '/auth/token/',
    send: signInWithPassword,
    leave: async (page: Page) => {
      await page.getByRole('link', { name: 'ثبتنام با اطلاعات کامل' }).click();
    },
    waitOn: '/auth/sign-up',
    endOn: '/',
  },
];

for (const { name, path, send, leave, waitOn, endOn } of LATE_SIGN_INS) {
  test(name, async ({ page }) => {
    await page.goto('/profile');
    await page.getByRole('button', { name: 'ورود به حساب' }).click();
    await expect(page).toHaveURL(/\/auth\/sign-in$/);
    await send(page);
    await leave(page);
    await expect.poll(() => new URL(page.url()).pathname).toBe(waitOn);
    // Still unanswered: the user left before the reply.
    expect((await getRequests({ method: 'POST', path: `/api${path}` })).map((entry) => entry.status)).toEqual([null]);

    await expect.poll(async () => (await storage(page))['quorvane.access'], { timeout: 15_000 }).toBeTruthy();
    if (endOn === '/') {
      await expectTabGroup(page);
      await expect(page.getByText('ورود یا ثبتنام')).toHaveCount(0);
    } else {
      await page.waitForTimeout(300);
      expect(new URL(page.url()).pathname).toBe(endOn);
    }
  });
}

test('a wrong code shows the server message and keeps the screen', async ({ page }) => {
  await page.goto('/auth/sign-in');
  await page.getByPlaceholder(MOBILE_PLACEHOLDER).fill('09121111111');
  await page.getByRole('button', { name: 'دریافت کد ورود' }).click();
  await expect(page).toHaveURL(/\/auth\/verify-otp/);
  const code = await getOtp(SEEDED_USER.phone);
  await page.getByRole('textbox', { name: 'کد ورود', exact: true }).fill(code === '000000' ? '111111' : '000000');
  await page.getByRole('button', { name: 'تأیید و ورود' }).click();

  await expect(page.getByText('کد واردشده صحیح نیست یا منقضی شده است.')).toBeVisible();
  await expect(page).toHaveURL(/\/auth\/verify-otp/);
  expect((await storage(page))['quorvane.access']).toBeUndefined();
});

test('an expired access token is refreshed once while several screens load together', async ({ page }) => {
  const bearer = watchBearerRequests(page);
  const tokens = await signInThroughApi();
  await seedSession(page, tokens);
  await expireAccessTokens();
  // The start-up profile hits a hiccup, so the cached user opens the tab group
  // and its session check and the courses tab then load together on the dead token.
  await addFault({ method: 'GET', path: '/auth/profile/', status: 500, times: 1 });
  // Hold the refresh so that every request of the burst fails while it runs (the cart's
  // start-up load may start it before the tab group mounts).
  await addFault({ method: 'POST', path: '/auth/token/refresh/', delayMs: 3000, times: 1 });
  await clearRequests();

  await page.goto('/(tabs)/courses');
  await expect
    .poll(async () => (await getRequests({ method: 'GET' })).filter((entry) => entry.status === 200).length)
    .toBeGreaterThanOrEqual(3);
  await page.waitForTimeout(300);

  const log = await getRequests();
  const refreshes = log.filter((entry) => entry.path === '/api/auth/token/refresh/');
  expect(refreshes).toHaveLength(1);
  expect(headerOf(refreshes[0], 'authorization')).toBeUndefined();
  const rejected = log.filter((entry) => entry.status === 401);
  expect(rejected.length).toBeGreaterThanOrEqual(3);
  expect(new Set(rejected.map((entry) => `${entry.path}?${entry.query}`)).size).toBe(rejected.length);
  const stored = await storage(page);
  expect(stored['quorvane.access']).not.toBe(tokens.access);
  expect(stored['quorvane.refresh']).toBe(tokens.refresh);
  // Each refused request went once more, after the refresh, with the new token.
  for (const failed of rejected) {
    const replays = log.filter(
      (entry) => entry.at >= refreshes[0].at && entry.path === failed.path && entry.query === failed.query && entry.status === 200,
    );
    expect(replays.length, `replay of ${failed.path}`).toBeGreaterThanOrEqual(1);
    expect(headerOf(replays[0], 'authorization')).toBe(`Bearer ${stored['quorvane.access']}`);
  }
  await expect(page).not.toHaveURL(/\/auth\/sign-in/);
  expectBearerOnlyToApi(bearer);
});

test('a refused refresh lands on the sign-in screen with the session cleared', async ({ page }) => {
  const tokens = await signInThroughApi();
  await seedSession(page, tokens);
  await expireAccessTokens();
  await addFault({ method: 'POST', path: '/auth/token/refresh/', status: 401, body: { detail: 'Token is invalid or expired' } });

  await page.goto('/');
  await expect(page).toHaveURL(/\/auth\/sign-in$/);
  await expect(page.getByText('ورود یا ثبتنام')).toBeVisible();
  const stored = await storage(page);
  for (const key of SESSION_KEYS) expect(stored[key]).toBeUndefined();
  expect(await getRequests({ path: '/api/auth/token/refresh/' })).toHaveLength(1);
});

test('the signed-in user survives a reload', async ({ page }) => {
  await page.goto('/auth/sign-in?mode=password');
  await page.getByPlaceholder(MOBILE_PLACEHOLDER).fill(SEEDED_USER.phone);
  await page.getByRole('textbox', { name: 'رمز عبور', exact: true }).fill(SEEDED_USER.password);
  await page.getByRole('button', { name: 'ورود با رمز عبور' }).click();
  await expectTabGroup(page);
  const before = await storage(page);
  await clearRequests();

  await page.reload();
  await expectTabGroup(page);
  await expect
    .poll(async () => (await getRequests({ method: 'GET', path: '/api/auth/profile/' })).map((entry) => entry.status))
    .toContain(200);
  const profile = (await getRequests({ method: 'GET', path: '/api/auth/profile/' }))[0];
  expect(headerOf(profile, 'authorization')).toBe(`Bearer ${before['quorvane.access']}`);
  expect(headerOf(profile, 'accept')).toBe('application/json');
  expect(headerOf(profile, 'content-type')).toBeUndefined();
  const after = await storage(page);
  for (const key of SESSION_KEYS) expect(after[key]).toBeTruthy();
});

test('a session check answered with a profile without an id keeps the stored user and checks again later', async ({ page }) => {
  const tokens = await signInThroughApi();
  await seedSession(page, tokens);
  await addFault({ method: 'GET', path: '/auth/profile/', status: 200, body: { name: 'بی‌شناسه', phone: '' } });
  await clearRequests();
  await page.goto('/profile');
  // The start-up load and the tab group's check both get the record without an id.
  await expect.poll(async () => (await getRequests({ method: 'GET', path: '/api/auth/profile/' })).length).toBeGreaterThanOrEqual(2);
  await expect(page.getByTestId('profile-name')).toHaveText('سارا محمدی');
  expect(JSON.parse((await storage(page))['quorvane.user']!)).toEqual(tokens.user);

  // The checks go on: coming back to the app asks again, and a good reply is taken.
  await clearFaults();
  await clearRequests();
  await page.evaluate(() => {
    for (const state of ['hidden', 'visible']) {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
      document.dispatchEvent(new Event('visibilitychange'));
    }
  });
  await expect.poll(async () => (await getRequests({ method: 'GET', path: '/api/auth/profile/' })).map((entry) => entry.status)).toEqual([200]);
  await expect(page.getByTestId('profile-name')).toHaveText('سارا محمدی');
});

test('ending the session clears the quorvane keys but keeps the theme and installation', async ({ page }) => {
  // No sign-out control exists yet; a session check refused with 403 ends the
  // session through the same clearing path.
  const tokens = await signInThroughApi();
  await seedSession(page, tokens);
  await page.evaluate(() => {
    localStorage.setItem('theme-mode', 'dark');
    localStorage.setItem('quorvane.installation-id', '11111111-2222-4333-8444-555555555555');
  });
  await addFault({ method: 'GET', path: '/auth/profile/', status: 403, body: { detail: 'Forbidden' } });

  await page.goto('/');
  await expect(page).toHaveURL(/\/auth\/sign-in$/);
  const stored = await storage(page);
  for (const key of SESSION_KEYS) expect(stored[key]).toBeUndefined();
  expect(stored['theme-mode']).toBe('dark');
  expect(stored['quorvane.installation-id']).toBe('11111111-2222-4333-8444-555555555555');
});

test('a payment return inside the host opens the paid course', async ({ page }) => {
  // The desktop host puts its bridge object into every page before scripts run.
  await page.addInitScript(() => {
    (window as unknown as { __SHELL_INTERNALS__: unknown }).__SHELL_INTERNALS__ = { invoke: async () => undefined };
  });
  await page.goto('/?qv_course_id=1&payment_status=failed');
  await expect.poll(() => new URL(page.url()).pathname).toBe('/course/1');
  expect(new URL(page.url()).searchParams.get('payment_status')).toBe('failed');
  expect(new URL(page.url()).searchParams.get('qv_course_id')).toBeNull();
});

test('a payment return whose first course id is empty opens no course', async ({ page }) => {
  await page.addInitScript(() => {
    (window as unknown as { __SHELL_INTERNALS__: unknown }).__SHELL_INTERNALS__ = { invoke: async () => undefined };
  });
  await clearRequests();
  await page.goto('/?qv_course_id=&qv_course_id=1&payment_status=failed');
  // The return is still taken: its query leaves the address.
  await expect.poll(() => new URL(page.url()).search).toBe('');
  const home = page.getByTestId('tab-bar-shell').getByRole('button', { name: 'خانه', exact: true });
  await expect(home).toHaveAttribute('aria-current', 'page');
  await page.waitForLoadState('networkidle');
  expect(new URL(page.url()).pathname).toBe('/');
  expect(await getRequests({ path: '/api/courses/1/' })).toEqual([]);
});
