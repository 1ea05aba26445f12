import { expect, test } from '@playwright/test';
import { rmSync } from 'node:fs';
import { join } from 'node:path';

import {
  buildFixtureHost,
  closeWindow,
  freshHome,
  recordingDesktop,
  startDisplay,
  startHost,
  type Display,
} from '../support/host';
import { XWindow, findPixels, near, poll } from '../support/host-input';

// Shares the bridge fixture's build folder: only the embedded files differ, so the
// switch between the two sites repacks and relinks instead of compiling the host again.
const BUILD_NAME = 'host-bridge';
const READY = [0x1f, 0xa2, 0x7a] as const;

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
    // The javascript: address never ran in the page: it is still green.
    expect(findPixels(await win.shot(), (c) => near(c, READY, 6), { minPixels: 100_000 })).not.toBeNull();
    expect(host.child.exitCode).toBeNull();
  } finally {
    if (host.child.exitCode === null) {
      await closeWindow(tools.x11Close, display.env, 'quorvane').catch(() => host.child.kill());
      await host.exit;
    }
    rmSync(home.HOME, { recursive: true, force: true });
  }
});
