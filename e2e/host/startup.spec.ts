import { expect, test } from '@playwright/test';
import { shiftedPort } from '../support/ports';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import {
  buildFixtureHost, closeWindow, freshHome, listWindows, startDisplay, startHost,
  startReportServer, windowProperty, type Display,
} from '../support/host';
import { poll } from '../support/host-input';

// The fixture page reports to this port; it is compiled into the fixture host.
const REPORT_PORT = shiftedPort(18795);
const PAGE_ORIGIN = 'app://localhost';

let tools: { host: string; x11Close: string };
let display: Display;

test.beforeAll(async () => {
  test.setTimeout(300_000);
  tools = await buildFixtureHost('host-startup', join(__dirname, 'fixtures', 'startup-site'), { shiftPorts: true });
  display = await startDisplay();
});

test.afterAll(() => display?.stop());

test('opens window "main", serves the embedded site, keeps storage and exits 0 on close', async () => {
  const server = await startReportServer(REPORT_PORT, PAGE_ORIGIN);
  const home = freshHome();
  try {
    const first = startHost(tools.host, { ...display.env, ...home });
    const report = await server.next(1);
    expect(report.origin).toBe(PAGE_ORIGIN);
    expect(report.body).toMatchObject({
      href: `${PAGE_ORIGIN}/`,
      visits: 1,
      size: [800, 600],
      cart: { status: 200, type: 'text/html', text: '<html><body>cart page</body></html>' },
      tickets: { status: 200, type: 'text/html', text: '<html><body>tickets page</body></html>' },
      course: { status: 200, type: 'text/html' },
      model: { status: 200, type: 'text/html' },
    });
    expect(report.body.course.text).toContain('startup fixture');

    const windows = (await listWindows(display.env)).filter((w) => w.name === 'quorvane');
    const main = windows.find((w) => w.width === 800 && w.height === 600);
    expect(main, JSON.stringify(windows)).toBeTruthy();
    expect(await windowProperty(display.env, main!.id, 'WM_NAME')).toBe('WM_NAME(STRING) = "quorvane"');

    await closeWindow(tools.x11Close, display.env, 'quorvane');
    expect(await first.exit).toEqual({ code: 0, signal: null });

    // Same data folder, second start: the page finds what it stored the first time.
    const second = startHost(tools.host, { ...display.env, ...home });
    expect((await server.next(2)).body.visits).toBe(2);
    await closeWindow(tools.x11Close, display.env, 'quorvane');
    expect(await second.exit).toEqual({ code: 0, signal: null });
  } finally {
    await server.close();
  }
});

/** The environment of the host's web process, once the page has reported. */
function webProcessEnvironment(hostPid: number): string[] {
  const children = execFileSync('ps', ['-o', 'pid=,comm=', '--ppid', String(hostPid)], { encoding: 'utf8' });
  const web = children.split('\n').map((line) => line.trim().split(/\s+/))
    .find(([, name]) => name?.startsWith('WebKitWebProces'));
  if (!web) throw new Error(`no web process among: ${children}`);
  return readFileSync(`/proc/${web[0]}/environ`, 'utf8').split('\0');
}

// Over hours of use the JavaScript heap would otherwise keep hundreds of megabytes of garbage,
// and the C library's heaps tens of megabytes of freed memory.
test('the web process sizes its JavaScript heap as for 512 MB and tunes the C allocator, unless the caller chose', async () => {
  const server = await startReportServer(REPORT_PORT, PAGE_ORIGIN);
  try {
    const ours = { JSC_forceRAMSize: '536870912', MALLOC_ARENA_MAX: '2', MALLOC_MMAP_THRESHOLD_: '131072' };
    const callers = { JSC_forceRAMSize: '1073741824', MALLOC_ARENA_MAX: '8', MALLOC_MMAP_THRESHOLD_: '262144' };
    const cases = [[{}, ours], [callers, callers]] as const;
    for (const [index, [given, expected]] of cases.entries()) {
      const run = startHost(tools.host, { ...display.env, ...freshHome(), ...given });
      await server.next(index + 1);
      const environment = webProcessEnvironment(run.child.pid!);
      for (const [name, value] of Object.entries(expected)) expect(environment).toContain(`${name}=${value}`);
      await closeWindow(tools.x11Close, display.env, 'quorvane');
      expect(await run.exit).toEqual({ code: 0, signal: null });
    }
  } finally {
    await server.close();
  }
});

test('without a display it writes one report and ends abnormally', async () => {
  const run = startHost(tools.host, { ...freshHome() });
  const { code, signal } = await run.exit;
  expect(signal ?? code).not.toBe(0);
  expect(signal === 'SIGABRT' || (code !== null && code !== 0)).toBe(true);
  const lines = run.stderr().trim().split('\n');
  expect(lines).toHaveLength(1);
  expect(lines[0]).toContain('failed to initialize GTK');
});

/** Makes a folder take no writes: immutable (which holds for root too), else read-only. */
function lockFolder(folder: string): () => void {
  try {
    execFileSync('chattr', ['+i', folder], { stdio: 'ignore' });
    return () => execFileSync('chattr', ['-i', folder]);
  } catch {
    execFileSync('chmod', ['0555', folder]);
    return () => execFileSync('chmod', ['0755', folder]);
  }
}

// Storage that drops its writes would lose everything saved and undo a sign-out at the next
// start: the host says so and ends instead.
test('a data folder that takes no writes: an error dialog before any window, then a failure status', async () => {
  const home = freshHome();
  const folder = join(home.XDG_DATA_HOME, 'com.vantor.quorvane.windows7');
  mkdirSync(folder, { recursive: true });
  const unlock = lockFolder(folder);
  try {
    const run = startHost(tools.host, { ...display.env, ...home });
    await poll(async () => (await listWindows(display.env)).find((w) => w.name === 'Error'),
      20_000, 'the error dialog');
    expect((await listWindows(display.env)).filter((w) => w.name === 'quorvane' && w.width === 800)).toEqual([]);
    await closeWindow(tools.x11Close, display.env, 'Error');
    const { code, signal } = await run.exit;
    expect(signal === 'SIGABRT' || (code !== null && code !== 0), `${code} ${signal}`).toBe(true);
    const lines = run.stderr().trim().split('\n');
    expect(lines).toHaveLength(1);
    expect(lines[0]).toContain(`the data folder ${folder} cannot be written: cannot write in the folder: `);
    expect(readdirSync(folder)).toEqual([]);
  } finally {
    unlock();
    rmSync(home.HOME, { recursive: true, force: true });
  }
});

/** Processes whose environment holds `entry`: what a start made carries its mark. */
function processesMarked(entry: string): string[] {
  const found: string[] = [];
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      if (!readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(entry)) continue;
      found.push(`${pid} ${readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' ').trim()}`);
    } catch {
      // ended meanwhile, or not ours to read
    }
  }
  return found;
}

// A bare X server without a session bus, as CI and many headless machines have: GLib and GTK's
// accessibility bridge would each start a bus for the display (dbus-launch, two dbus-daemons,
// the accessibility bus and its registry), and these outlive the host.
test('without a session bus it starts none, and closing leaves no process of the start', async () => {
  // A display of its own: a bus an earlier start left on a display would be found, not started.
  const bare = await startDisplay();
  const server = await startReportServer(REPORT_PORT, PAGE_ORIGIN);
  const mark = `QUORVANE_TEST_START=${process.pid}-${Date.now()}`;
  const [name, value] = mark.split('=');
  try {
    const run = startHost(tools.host, { ...bare.env, ...freshHome(), [name]: value });
    await server.next(1);
    const during = processesMarked(mark);
    expect(during.filter((line) => /dbus|at-spi/.test(line))).toEqual([]);
    await closeWindow(tools.x11Close, bare.env, 'quorvane');
    expect(await run.exit).toEqual({ code: 0, signal: null });
    // The web engine's processes end just after the host.
    await poll(async () => processesMarked(mark).length === 0, 5_000, 'the start\'s processes to end')
      .catch(() => undefined);
    expect(processesMarked(mark)).toEqual([]);
  } finally {
    for (const line of processesMarked(mark)) process.kill(Number(line.split(' ')[0]));
    await server.close();
    bare.stop();
  }
});
