import { expect, test, type Page } from '@playwright/test';

import {
  addFault,
  BACKEND_ORIGIN,
  clearRequests,
  getRequests,
  headerOf,
  proxyPageFault,
  resetBackend,
  signInThroughApi,
} from '../support/backend';
import { startSignedIn, storedKeys } from '../support/session';

test.use({ locale: 'fa-IR', timezoneId: 'Asia/Tehran' });

test.beforeEach(async () => {
  await resetBackend();
});

const SVG_REFUSED = 'تصویر SVG پذیرفته نمیشود؛ تصویر دیگری انتخاب کنید.';

const PNG_1X1 = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==',
  'base64',
);

async function openProfile(page: Page) {
  await page.goto('/profile');
  await expect(page.getByTestId('profile-name')).toBeVisible();
}

test('signs out from the profile tab after the question, keeping the theme and installation', async ({ page }) => {
  await startSignedIn(page);
  await page.addInitScript(() => {
    localStorage.setItem('theme-mode', 'light');
    localStorage.setItem('quorvane.installation-id', 'install-1');
  });
  await openProfile(page);
  await expect(page.getByTestId('profile-name')).toHaveText('سارا محمدی');

  const questions: string[] = [];
  page.once('dialog', (dialog) => {
    questions.push(dialog.message());
    void dialog.dismiss();
  });
  await page.getByRole('button', { name: 'خروج از حساب' }).click();
  await expect.poll(() => questions).toEqual(['آیا مطمئن هستید که میخواهید از حساب خارج شوید؟']);
  expect((await storedKeys(page))['quorvane.access']).toBeTruthy();

  page.once('dialog', (dialog) => void dialog.accept());
  await page.getByRole('button', { name: 'خروج از حساب' }).click();
  await expect(page).toHaveURL(/\/auth\/sign-in$/);
  const stored = await storedKeys(page);
  expect(Object.keys(stored).filter((key) => key.startsWith('quorvane.'))).toEqual(['quorvane.installation-id']);
  expect(stored['theme-mode']).toBe('light');
  await expect.poll(async () => (await getRequests({ method: 'POST', path: '/api/auth/logout/' })).length).toBe(1);
});

test('a sign-out whose storage step fails still ends signed out, also after a reload', async ({ page }) => {
  await startSignedIn(page);
  // The access token cannot be removed from this page's storage.
  await page.addInitScript(() => {
    const remove = Storage.prototype.removeItem;
    Storage.prototype.removeItem = function (key: string) {
      if (key === 'quorvane.access') throw new Error('storage refused');
      return remove.call(this, key);
    };
  });
  await openProfile(page);
  const dialogs: string[] = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.type());
    void dialog.accept();
  });
  await page.getByRole('button', { name: 'خروج از حساب' }).click();
  await expect(page).toHaveURL(/\/auth\/sign-in$/);
  await expect.poll(() => dialogs).toEqual(['confirm', 'alert']);

  await page.goto('/profile');
  await expect(page.getByText('برای مشاهده پروفایل وارد شوید')).toBeVisible();
  await expect(page.getByTestId('profile-name')).toHaveCount(0);
});

test('edits the name and uploads an avatar as multipart; an SVG is refused', async ({ page }) => {
  await startSignedIn(page);
  await page.goto('/account/edit-profile');
  const nameField = page.getByRole('textbox', { name: 'نام' });
  await expect(nameField).toHaveValue('سارا محمدی');

  let chooser = page.waitForEvent('filechooser');
  await page.getByText('تغییر تصویر پروفایل').click();
  await (await chooser).setFiles({ name: 'drawing.svg', mimeType: 'image/svg+xml', buffer: Buffer.from('<svg xmlns="http://www.w3.org/2000/svg"/>') });
  await expect(page.getByText(SVG_REFUSED)).toBeVisible();
  await expect(page.getByTestId('edit-profile-avatar')).toHaveCount(0);

  // Any other picture is taken, also one the page cannot draw.
  chooser = page.waitForEvent('filechooser');
  await page.getByText('تغییر تصویر پروفایل').click();
  let fileChooser = await chooser;
  expect(await fileChooser.element().getAttribute('accept')).toBe('image/*');
  await fileChooser.setFiles({ name: 'phone.heic', mimeType: 'image/heic', buffer: Buffer.from('heic') });
  await expect(page.getByTestId('edit-profile-avatar')).toHaveCount(1);
  await expect(page.getByText(SVG_REFUSED)).toHaveCount(0);

  chooser = page.waitForEvent('filechooser');
  await page.getByText('تغییر تصویر پروفایل').click();
  fileChooser = await chooser;
  await fileChooser.setFiles({ name: 'me.png', mimeType: 'image/png', buffer: PNG_1X1 });
  await expect(page.getByTestId('edit-profile-avatar')).toBeVisible();

  await nameField.fill('  سارا رضایی  ');
  await clearRequests();
  await page.getByRole('button', { name: 'ذخیره' }).click();
  await expect(page).toHaveURL(/\/profile$/);
  await expect(page.getByTestId('profile-name')).toHaveText('سارا رضایی');

  const [patch] = await getRequests({ method: 'PATCH', path: '/api/auth/profile/' });
  expect(headerOf(patch, 'content-type')).toMatch(/^multipart\/form-data; boundary=/);
  expect(patch.body).toEqual({ name: 'سارا رضایی', avatar: { filename: 'me.png', mimetype: 'image/png', size: PNG_1X1.length } });
  const image = page.getByTestId('profile-avatar-image').locator('img');
  await expect(image).toHaveAttribute('src', new RegExp(`^${BACKEND_ORIGIN}/media/uploads/avatar-1-`));
  await expect.poll(() => image.evaluate((img: HTMLImageElement) => img.naturalWidth)).toBe(1);
});

test('a name alone goes as JSON', async ({ page }) => {
  await startSignedIn(page, '09123333333');
  await page.goto('/account/edit-profile');
  const nameField = page.getByRole('textbox', { name: 'نام' });
  await expect(nameField).toHaveValue('مریم احمدی');
  await nameField.fill('   ');
  await page.getByRole('button', { name: 'ذخیره' }).click();
  await expect(page.getByText('نام نمیتواند خالی باشد.')).toBeVisible();
  await nameField.fill('مریم');
  await page.getByRole('button', { name: 'ذخیره' }).click();
  await expect(page).toHaveURL(/\/profile$/);
  const patches = await getRequests({ method: 'PATCH', path: '/api/auth/profile/' });
  expect(patches).toHaveLength(1);
  expect(headerOf(patches[0], 'content-type')).toBe('application/json');
  expect(patches[0].body).toEqual({ name: 'مریم' });
});

test('a profile save answered with a proxy page keeps the typed name and picture; the next save takes both', async ({ page }) => {
  await startSignedIn(page);
  await page.goto('/account/edit-profile');
  const nameField = page.getByRole('textbox', { name: 'نام' });
  await expect(nameField).toHaveValue('سارا محمدی');
  const chooser = page.waitForEvent('filechooser');
  await page.getByText('تغییر تصویر پروفایل').click();
  await (await chooser).setFiles({ name: 'me.png', mimeType: 'image/png', buffer: PNG_1X1 });
  await nameField.fill('سارا رضایی');
  await addFault(proxyPageFault('PATCH', '/auth/profile/'));
  const save = page.getByRole('button', { name: 'ذخیره' });
  await save.click();

  await expect(page.getByText('ذخیره پروفایل انجام نشد.')).toBeVisible();
  await expect(page).toHaveURL(/\/account\/edit-profile$/);
  await expect(nameField).toHaveValue('سارا رضایی');
  await expect(page.getByTestId('edit-profile-avatar')).toBeVisible();

  await save.click();
  await expect(page).toHaveURL(/\/profile$/);
  await expect(page.getByTestId('profile-name')).toHaveText('سارا رضایی');
  const patches = await getRequests({ method: 'PATCH', path: '/api/auth/profile/' });
  expect(patches.map((patch) => (patch.body as { avatar?: { filename: string } }).avatar?.filename)).toEqual(['me.png', 'me.png']);
});

test('a profile save that ends after the user left takes the saved name and leaves the user where they are', async ({ page }) => {
  await startSignedIn(page);
  await openProfile(page);
  await page.getByRole('button', { name: 'ویرایش پروفایل' }).first().click();
  await page.getByRole('textbox', { name: 'نام' }).fill('سارا رضایی');
  await addFault({ method: 'PATCH', path: '/auth/profile/', delayMs: 1500, times: 1 });
  await page.getByRole('button', { name: 'ذخیره' }).click();
  await page.getByRole('button', { name: 'بازگشت' }).click();
  await page.getByRole('button', { name: 'پشتیبانی و تیکتها' }).click();
  await expect(page.getByTestId('ticket-card-1')).toBeVisible();

  // The save ends and the signed-in user is read again while the ticket list is shown.
  await expect.poll(async () => JSON.parse((await storedKeys(page))['quorvane.user'] ?? '{}').name).toBe('سارا رضایی');
  await page.waitForTimeout(300);
  expect(new URL(page.url()).pathname).toBe('/account/tickets');
  await expect(page.getByTestId('ticket-card-1')).toBeVisible();
  await page.getByRole('button', { name: 'بازگشت' }).click();
  await page.getByRole('button', { name: 'پروفایل', exact: true }).click();
  await expect(page.getByTestId('profile-name')).toHaveText('سارا رضایی');
});

const profileTab = (page: Page) => page.getByRole('button', { name: 'پروفایل', exact: true });

test('a profile save from the profile tab goes back to that tab', async ({ page }) => {
  await startSignedIn(page);
  await openProfile(page);
  await page.getByRole('button', { name: 'ویرایش پروفایل' }).first().click();
  await page.getByRole('textbox', { name: 'نام' }).fill('سارا رضایی');
  await page.getByRole('button', { name: 'ذخیره' }).click();

  await expect.poll(() => new URL(page.url()).pathname).toBe('/profile');
  await expect(page.getByTestId('profile-name')).toHaveText('سارا رضایی');
  await expect(profileTab(page)).toHaveAttribute('aria-current', 'page');
});

test('a profile save that ends on another tab leaves the user there with what they typed; the group hides while the user is read again', async ({
  page,
}) => {
  test.setTimeout(60_000);
  await startSignedIn(page);
  await openProfile(page);
  await page.getByRole('button', { name: 'ویرایش پروفایل' }).first().click();
  await page.getByRole('textbox', { name: 'نام' }).fill('سارا رضایی');
  await addFault({ method: 'PATCH', path: '/auth/profile/', delayMs: 6000, times: 1 });
  await page.getByRole('button', { name: 'ذخیره' }).click();
  await page.getByRole('button', { name: 'بازگشت' }).click();
  await page.getByRole('button', { name: 'دورهها', exact: true }).click();
  const search = page.getByPlaceholder('جستوجوی دوره');
  await search.fill('ecu');
  // Held while the save reads the user again, so the hidden group can be seen.
  await addFault({ method: 'GET', path: '/auth/profile/', delayMs: 2000, times: 1 });
  expect((await getRequests({ method: 'PATCH', path: '/api/auth/profile/' })).map((entry) => entry.status)).toEqual([null]);

  await expect(search).toBeHidden({ timeout: 15_000 });
  await expect(page.getByRole('button', { name: 'دورهها', exact: true })).toHaveCount(0);

  await expect(search).toBeVisible();
  expect(new URL(page.url()).pathname).toBe('/courses');
  await expect(search).toHaveValue('ecu');
  await expect(search).toBeFocused();
  expect(JSON.parse((await storedKeys(page))['quorvane.user'] ?? '{}').name).toBe('سارا رضایی');
  await page.waitForTimeout(300);
  expect(new URL(page.url()).pathname).toBe('/courses');

  await profileTab(page).click();
  await expect(page.getByTestId('profile-name')).toHaveText('سارا رضایی');
});

test('changes the password with the current one and signs in with the new one', async ({ page }) => {
  const first = await startSignedIn(page);
  await page.goto('/account/change-password');
  await expect(page.getByText('برای تغییر رمز، رمز فعلی و رمز جدید را وارد کنید.')).toBeVisible();
  await page.getByRole('textbox', { name: 'رمز فعلی' }).fill('wrong-one');
  await page.getByRole('textbox', { name: 'رمز جدید', exact: true }).fill('NewPassw0rd');
  await page.getByRole('textbox', { name: 'تکرار رمز جدید' }).fill('NewPassw0rd');
  await page.getByRole('button', { name: 'تغییر رمز' }).click();
  await expect(page.getByText('رمز عبور فعلی صحیح نیست.')).toBeVisible();

  await page.getByRole('textbox', { name: 'رمز فعلی' }).fill('Passw0rd!');
  await page.getByRole('button', { name: 'تغییر رمز' }).click();
  await expect(page.getByText('رمز عبور با موفقیت تغییر کرد.')).toBeVisible();
  await expect(page.getByRole('textbox', { name: 'رمز فعلی' })).toHaveValue('');
  // The pair the change returned replaced the stored one.
  const stored = await storedKeys(page);
  expect(stored['quorvane.access']).toBeTruthy();
  expect(stored['quorvane.access']).not.toBe(first.access);

  await expect(signInThroughApi(undefined, 'Passw0rd!')).rejects.toThrow(/401/);
  expect((await signInThroughApi(undefined, 'NewPassw0rd')).user.id).toBe(1);
});

test('sets a first password without the current one', async ({ page }) => {
  // User 2 signs in by code only; a session for it comes from a one-time code.
  const start = await page.request.post(`${BACKEND_ORIGIN}/api/auth/start/`, { data: { phone: '09122222222' } });
  expect(start.ok()).toBe(true);
  const otp = await page.request.get(`${BACKEND_ORIGIN}/__test__/otp?phone=09122222222`);
  const verified = await page.request.post(`${BACKEND_ORIGIN}/api/auth/verify/`, {
    data: { phone: '09122222222', code: (await otp.json()).code },
  });
  const tokens = await verified.json();
  await page.addInitScript((t) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('quorvane.access', t.access);
    localStorage.setItem('quorvane.refresh', t.refresh);
    localStorage.setItem('quorvane.user', JSON.stringify(t.user));
  }, tokens);
  await page.goto('/profile');
  await page.getByRole('button', { name: 'تنظیم رمز عبور' }).click();
  await expect(page).toHaveURL(/\/account\/change-password$/);
  await expect(page.getByRole('textbox', { name: 'رمز فعلی' })).toHaveCount(0);
  await page.getByRole('textbox', { name: 'رمز جدید', exact: true }).fill('FirstPass1');
  await page.getByRole('textbox', { name: 'تکرار رمز جدید' }).fill('FirstPass1');
  await clearRequests();
  await page.getByRole('button', { name: 'تنظیم رمز عبور' }).click();
  await expect(page.getByText('رمز عبور با موفقیت برای حساب شما تنظیم شد.')).toBeVisible();
  const [change] = await getRequests({ method: 'POST', path: '/api/auth/change-password/' });
  expect(change.body).toEqual({ old_password: '', new_password: 'FirstPass1' });
});

test('opens a ticket, replies and sees the staff reply', async ({ page }) => {
  await startSignedIn(page);
  await page.goto('/account/tickets');
  await expect(page.getByTestId('ticket-card-1')).toContainText('مشکل در پخش ویدیو');
  await page.getByRole('button', { name: 'تیکت جدید' }).click();
  await expect(page).toHaveURL(/\/account\/tickets\/new$/);

  await page.getByRole('textbox', { name: 'موضوع' }).fill('   ');
  await page.getByRole('textbox', { name: 'شرح درخواست' }).fill('متن');
  await page.getByRole('button', { name: 'ارسال تیکت' }).click();
  await expect(page.getByText('موضوع و متن پیام را وارد کنید.')).toBeVisible();
  await page.getByRole('button', { name: 'باشه' }).click();

  await page.getByRole('textbox', { name: 'موضوع' }).fill(' کد خطای <b>P0300</b> ');
  await page.getByRole('textbox', { name: 'شرح درخواست' }).fill(' موتور ریپ می‌زند ');
  await expect(page.getByTestId('ticket-counter')).toHaveText('۱۸ / ۵۰۰۰');
  await page.getByRole('radio', { name: 'مشکل فنی' }).click();
  await page.getByRole('radio', { name: 'زیاد' }).click();
  await page.getByRole('button', { name: 'ارسال تیکت' }).click();

  await expect(page).toHaveURL(/\/account\/tickets\/3$/);
  const [created] = await getRequests({ method: 'POST', path: '/api/tickets/' });
  expect(created.body).toEqual({ subject: 'کد خطای <b>P0300</b>', message: 'موتور ریپ می‌زند', category: 'technical', priority: 'high' });
  // Plain text: the markup shows as written.
  await expect(page.getByText('کد خطای <b>P0300</b>')).toBeVisible();
  await expect(page.getByTestId('ticket-meta')).toContainText('مشکل فنی · اولویت زیاد · ');

  await page.request.post(`${BACKEND_ORIGIN}/__test__/tickets/3/staff-reply`, { data: { message: 'لطفاً کد خطا را پاک کنید.' } });
  await page.reload();
  await expect(page.getByTestId('staff-message')).toContainText('لطفاً کد خطا را پاک کنید.');
  await expect(page.getByTestId('ticket-status')).toHaveText('پاسخ داده شده');

  await page.getByRole('textbox', { name: 'ارسال پیام جدید' }).fill('ممنون، درست شد');
  await page.getByRole('button', { name: 'ارسال پیام' }).click();
  await expect(page.getByTestId('own-message').last()).toContainText('ممنون، درست شد');
  await expect(page.getByTestId('ticket-status')).toHaveText('در انتظار پاسخ');
  await expect(page.getByRole('textbox', { name: 'ارسال پیام جدید' })).toHaveValue('');
  expect(await getRequests({ method: 'GET', path: '/api/tickets/3/' })).toHaveLength(2);
});

test('a new ticket answered with a proxy page keeps the form as typed; the next send opens the ticket', async ({ page }) => {
  await startSignedIn(page);
  await page.goto('/account/tickets/new');
  const subject = page.getByRole('textbox', { name: 'موضوع' });
  const text = page.getByRole('textbox', { name: 'شرح درخواست' });
  await subject.fill('خطای P0300');
  await text.fill('موتور ریپ می‌زند');
  await addFault(proxyPageFault('POST', '/tickets/'));
  await page.getByRole('button', { name: 'ارسال تیکت' }).click();

  await expect(page.getByText('ثبت تیکت ناموفق بود')).toBeVisible();
  await expect(page.getByText('ارتباط با سرور برقرار نشد.')).toBeVisible();
  await page.getByRole('button', { name: 'باشه' }).click();
  await expect(page).toHaveURL(/\/account\/tickets\/new$/);
  await expect(subject).toHaveValue('خطای P0300');
  await expect(text).toHaveValue('موتور ریپ می‌زند');

  await page.getByRole('button', { name: 'ارسال تیکت' }).click();
  await expect(page).toHaveURL(/\/account\/tickets\/3$/);
  await expect(page.getByText('خطای P0300')).toBeVisible();
});

test('a ticket filed after the user went back leaves them on the ticket list', async ({ page }) => {
  await startSignedIn(page);
  await page.goto('/account/tickets');
  await page.getByRole('button', { name: 'تیکت جدید' }).click();
  await page.getByRole('textbox', { name: 'موضوع' }).fill('خطای P0300');
  await page.getByRole('textbox', { name: 'شرح درخواست' }).fill('موتور ریپ می‌زند');
  await addFault({ method: 'POST', path: '/tickets/', delayMs: 1500, times: 1 });
  await page.getByRole('button', { name: 'ارسال تیکت' }).click();
  await page.getByRole('button', { name: 'بازگشت' }).click();
  await expect(page.getByTestId('ticket-card-1')).toBeVisible();

  await expect.poll(async () => (await getRequests({ method: 'POST', path: '/api/tickets/' })).map((entry) => entry.status)).toEqual([201]);
  await page.waitForTimeout(300);
  expect(new URL(page.url()).pathname).toBe('/account/tickets');
});

test('a ticket reply answered with a proxy page keeps the text and the conversation as they were', async ({ page }) => {
  await startSignedIn(page);
  await page.goto('/account/tickets/1');
  const box = page.getByRole('textbox', { name: 'ارسال پیام جدید' });
  const status = page.getByTestId('ticket-status');
  await expect(status).toHaveText('پاسخ داده شده');
  await box.fill('هنوز پخش نمی‌شود');
  await addFault(proxyPageFault('POST', '/tickets/1/'));
  await page.getByRole('button', { name: 'ارسال پیام' }).click();

  await expect(page.getByText('ارسال پیام ناموفق بود')).toBeVisible();
  await page.getByRole('button', { name: 'باشه' }).click();
  await expect(box).toHaveValue('هنوز پخش نمی‌شود');
  await expect(page.getByTestId('own-message')).toHaveCount(1);
  await expect(status).toHaveText('پاسخ داده شده');

  await page.getByRole('button', { name: 'ارسال پیام' }).click();
  await expect(page.getByTestId('own-message')).toHaveCount(2);
  await expect(page.getByTestId('own-message').last()).toContainText('هنوز پخش نمی‌شود');
  await expect(status).toHaveText('در انتظار پاسخ');
  await expect(box).toHaveValue('');
});

test('the bell counts unread notifications and the page marks them read', async ({ page }) => {
  await startSignedIn(page);
  await page.request.post(`${BACKEND_ORIGIN}/__test__/tickets/1/staff-reply`, {});
  await openProfile(page);
  const bell = page.getByRole('button', { name: 'اعلانها', exact: true });
  await expect(bell).toContainText('۲');

  await bell.click();
  await expect(page).toHaveURL(/\/account\/notifications$/);
  await expect(page.getByTestId('notification-unread')).toHaveCount(2);
  await expect.poll(async () => (await getRequests({ method: 'POST', path: '/api/notifications/' })).length).toBe(1);

  await page.getByRole('button', { name: 'بازگشت' }).click();
  await expect(page).toHaveURL(/\/profile$/);
  await expect(bell).toBeVisible();
  await expect(bell).not.toContainText('۲');

  await page.goto('/account/notifications');
  await expect(page.getByTestId('notification-read').first()).toBeVisible();
  await expect(page.getByTestId('notification-unread')).toHaveCount(0);
  expect(await getRequests({ method: 'POST', path: '/api/notifications/' })).toHaveLength(1);
});

test('a mark request the server keeps and answers with an empty 200 leaves the notifications shown', async ({ page }) => {
  await startSignedIn(page);
  await page.request.post(`${BACKEND_ORIGIN}/__test__/tickets/1/staff-reply`, {});
  await addFault({ method: 'POST', path: '/notifications/', status: 200, emptyBody: true, times: 1 });
  const marked = page.waitForResponse((r) => r.url().endsWith('/api/notifications/') && r.request().method() === 'POST');
  await page.goto('/account/notifications');
  await (await marked).finished();
  // Time for the page to take the reply in: a failed mark would empty the list.
  await page.waitForTimeout(500);
  await expect(page.getByTestId('notification-unread')).toHaveCount(2);
  await expect(page.getByText('هنوز اعلانی ندارید')).toHaveCount(0);

  await page.reload();
  await expect(page.getByTestId('notification-read').first()).toBeVisible();
  await expect(page.getByTestId('notification-unread')).toHaveCount(0);
});

test('a failing mark request leaves the notifications page on its empty state', async ({ page }) => {
  await startSignedIn(page);
  await addFault({ method: 'POST', path: '/notifications/', status: 500 });
  await page.goto('/account/notifications');
  await expect(page.getByText('هنوز اعلانی ندارید')).toBeVisible();
});
