import { expect, test } from '@playwright/test';
import { rmSync } from 'node:fs';
import { join } from 'node:path';

import {
  buildFixtureHost,
  closeWindow,
  freshHome,
  listWindows,
  recordingDesktop,
  startDisplay,
  startHost,
  windowProperty,
  type Display,
} from '../support/host';
import { XWindow, findPixels, near, poll } from '../support/host-input';

// Shares the bridge fixture's build folder: only the embedded files differ, so the
// switch between the two sites repacks and relinks instead of compiling the host again.
const BUILD_NAME = 'host-bridge';
const READY = [0x1f, 0xa2, 0x7a] as const;
const OPENED = [0x1f, 0x5f, 0xa2] as const;
const HANDLER_FAILED = [0xa2, 0xa2, 0x1f] as const;

let tools: { host: string; x11Close: string };
let display: Display;

test.beforeAll(async () => {
  test.setTimeout(300_000);
  tools = await buildFixtureHost(BUILD_NAME, join(__dirname, 'fixtures', 'new-window-site'));
  display = await startDisplay();
});

test.afterAll(() => display?.stop());

test('window.open and targeted links reach the default browser; other addresses are dropped; the page stays', async () => {
  const home = freshHome();
  const desktop = recordingDesktop(home.HOME);
  const host = startHost(tools.host, { ...display.env, ...home, ...desktop.env });
  try {
    const win = await XWindow.find(display.env, 'quorvane', { width: 800, height: 600 });
    await win.waitFor((shot) => findPixels(shot, (c) => near(c, READY, 6), { minPixels: 100_000 }), 'the ready page');
    const centre = { x: 400, y: 300 };
    const expectOpened = (count: number) =>
      poll(async () => desktop.opened().length >= count && desktop.opened(), 10_000, `${count} opened addresses`);

    await win.click(centre);
    await expectOpened(1);
    await win.click(centre); // file:
    await win.click(centre); // javascript:
    await win.click(centre); // a link with a named target
    await expectOpened(2);
    await win.click(centre);
    await expectOpened(3);
    await win.click(centre);
    const opened = await expectOpened(4);

    expect(opened).toEqual([
      'https://example.com/from-window-open?q=1',
      'https://example.com/from-named-link',
      'http://example.com/plain-http',
      `https://example.com/done?href=${encodeURIComponent('app://localhost/')}&loads=1&steps=6`,
    ]);
    // A confirmation is the host's own dialog, modal to the window and titled with its title
    // (its words follow the page's language: see the host's unit tests). Escape cancels,
    // Return accepts.
    for (const [key, answer] of [['Escape', 'false'], ['Return', 'true']] as const) {
      const before = (await listWindows(display.env)).map((w) => w.id);
      await win.click(centre);
      const dialog = await poll(async () => (await listWindows(display.env))
        .find((w) => w.name === 'quorvane' && !before.includes(w.id)), 10_000, 'the confirmation');
      expect(await windowProperty(display.env, dialog.id, 'WM_TRANSIENT_FOR')).toMatch(new RegExp(`${win.id}$`));
      expect(await windowProperty(display.env, dialog.id, '_NET_WM_WINDOW_TYPE')).toContain('_NET_WM_WINDOW_TYPE_DIALOG');
      await win.key(key);
      await expectOpened(opened.length + 1);
      expect(desktop.opened().at(-1)).toBe(
        `https://example.com/confirmed?lang=${answer === 'false' ? 'fa' : 'en'}&answer=${answer}`);
      opened.push(desktop.opened().at(-1)!);
    }

    // The javascript: address never ran in the page: it is still green.
    expect(findPixels(await win.shot(), (c) => near(c, READY, 6), { minPixels: 100_000 })).not.toBeNull();

    // A handler that starts is an answer; one that fails as it starts (a default browser that
    // refuses to start) is told to the page as a refusal, a plain string.
    const pageColour = (wanted: readonly [number, number, number], what: string) =>
      win.waitFor((shot) => findPixels(shot, (c) => near(c, wanted, 6), { minPixels: 100_000 }), what);
    await win.click(centre);
    await pageColour(OPENED, 'the page told the invoice opened');
    desktop.failFromNowOn();
    await win.click(centre);
    await pageColour(HANDLER_FAILED, 'the page told the handler failed');
    expect(desktop.opened().slice(-2)).toEqual(['https://example.com/invoice-1.pdf', 'https://example.com/invoice-2.pdf']);
    expect(host.child.exitCode).toBeNull();
  } finally {
    if (host.child.exitCode === null) {
      await closeWindow(tools.x11Close, display.env, 'quorvane').catch(() => host.child.kill());
      await host.exit;
    }
    rmSync(home.HOME, { recursive: true, force: true });
  }
});
