// Shared set-up and tear-down of the specs that run the real app inside the host.
import type { TestInfo } from '@playwright/test';
import { existsSync, rmSync } from 'node:fs';

import { closeWindow, type Display, type HostRun } from './host';
import type { XWindow } from './host-input';

// Closes window "main" as a user would (killing the host only when it hangs), then the
// display and the throw-away home folder.
export async function stopAppHost(
  run: { host?: HostRun; display?: Display; home?: { HOME: string } },
  x11Close: string,
): Promise<void> {
  const { host, display, home } = run;
  if (host && host.child.exitCode === null) {
    if (display && existsSync(x11Close)) await closeWindow(x11Close, display.env, 'quorvane').catch(() => {});
    const exited = await Promise.race([host.exit.then(() => true), new Promise((done) => setTimeout(done, 5_000, false))]);
    if (!exited) host.child.kill();
  }
  display?.stop();
  if (home) rmSync(home.HOME, { recursive: true, force: true });
}

// A failed test keeps a picture of the window and what the host wrote to standard error.
export async function attachWindowOnFailure(testInfo: TestInfo, win: XWindow | undefined, host: HostRun | undefined) {
  if (testInfo.status === testInfo.expectedStatus || !win) return;
  const path = testInfo.outputPath('window.png');
  await win.savePng(path).catch(() => {});
  await testInfo.attach('window', { path, contentType: 'image/png' }).catch(() => {});
  if (host) await testInfo.attach('host stderr', { body: host.stderr(), contentType: 'text/plain' });
}
