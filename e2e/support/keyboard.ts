// Moving through the page as a keyboard user does, and asking where the focus is.
import { expect, type Locator, type Page } from '@playwright/test';

// Presses Tab (or Shift+Tab) until `target` has the focus, as a keyboard user walks the page.
export async function tabTo(page: Page, target: Locator, key: 'Tab' | 'Shift+Tab' = 'Tab') {
  for (let presses = 0; presses < 60; presses += 1) {
    if (await target.evaluate((el) => el === document.activeElement || el.contains(document.activeElement))) return;
    await page.keyboard.press(key);
  }
  throw new Error(`${target} never took the focus`);
}

// Waits until `target` is the page's focused element (document.activeElement); when it is not,
// the failure names the element that has the focus instead.
export async function expectFocusOn(target: Locator) {
  await expect
    .poll(() =>
      target.evaluate((el) => {
        const active = document.activeElement;
        if (active === el) return 'the target';
        if (!active || active === document.body) return 'nothing';
        return `${active.tagName.toLowerCase()} ${active.getAttribute('aria-label') ?? (active.textContent ?? '').slice(0, 40)}`;
      }),
    )
    .toBe('the target');
}

// The password sign-in form filled and sent with the keyboard alone (the form in password mode).
export async function signInByKeyboard(page: Page, phone: string, password: string) {
  await tabTo(page, page.getByRole('textbox', { name: 'شماره موبایل', exact: true }));
  await page.keyboard.type(phone);
  await tabTo(page, page.getByRole('textbox', { name: 'رمز عبور', exact: true }));
  await page.keyboard.type(password);
  await tabTo(page, page.getByRole('button', { name: 'ورود با رمز عبور' }));
  await page.keyboard.press('Enter');
}
