// Shared set-up and tear-down of the specs that run the real app inside the host.
import type { TestInfo } from '@playwright/test';
import { execFile } from 'node:child_process';
import { existsSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';

import { REPO_ROOT, closeWindow, type Display, type HostRun } from './host';
import type { XWindow } from './host-input';

// QUORVANE_BUILD_DIR: another build folder of ./build.sh (default build/).
const BUILD_DIR = process.env.QUORVANE_BUILD_DIR ?? join(REPO_ROOT, 'build');
/** The host embedding the app's export, and the test client that closes its window. */
export const APP_HOST = join(BUILD_DIR, 'quorvane');
export const X11_CLOSE = join(BUILD_DIR, 'tests', 'x11_close');

// Builds the export and the host with ./build.sh when no build is there yet.
export async function ensureAppHost(): Promise<void> {
  if (existsSync(APP_HOST)) return;
  await promisify(execFile)(join(REPO_ROOT, 'build.sh'), [], {
    cwd: REPO_ROOT, env: { ...process.env, BUILD_DIR }, maxBuffer: 256 * 1024 * 1024,
  });
}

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
  // The web engine's storage process may still be writing its last files as the host ends.
  if (home) rmSync(home.HOME, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}

// A failed test keeps a picture of the window and what the host wrote to standard error.
export async function attachWindowOnFailure(testInfo: TestInfo, win: XWindow | undefined, host: HostRun | undefined) {
  if (testInfo.status === testInfo.expectedStatus || !win) return;
  const path = testInfo.outputPath('window.png');
  await win.savePng(path).catch(() => {});
  await testInfo.attach('window', { path, contentType: 'image/png' }).catch(() => {});
  if (host) await testInfo.attach('host stderr', { body: host.stderr(), contentType: 'text/plain' });
}
