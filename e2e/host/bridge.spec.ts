import { expect, test } from '@playwright/test';
import { shiftedPort } from '../support/ports';
import { readFileSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import { join } from 'node:path';
import {
  buildFixtureHost, closeWindow, freshHome, recordingDesktop, startDisplay, startHost, startReportServer,
  type Display,
} from '../support/host';

// Both ports are compiled into the fixture site.
const REPORT_PORT = shiftedPort(28796);
const REMOTE_PORT = shiftedPort(28797);
const PAGE_ORIGIN = 'app://localhost';
const GREETING = "Hello, x! You've been greeted from the Quorvane desktop host!";

let tools: { host: string; x11Close: string };
let display: Display;

test.beforeAll(async () => {
  test.setTimeout(300_000);
  tools = await buildFixtureHost('host-bridge', join(__dirname, 'fixtures', 'bridge-site'), { shiftPorts: true });
  display = await startDisplay();
});

test.afterAll(() => display?.stop());

/** Serves the remote page and collects what it reports, on its own origin. */
async function startRemoteSite() {
  const reports: any[] = [];
  const pages: Record<string, Buffer> = {};
  for (const name of ['remote.html', 'frame.html']) {
    pages[`/${name}`] = readFileSync(join(__dirname, 'fixtures', 'bridge-remote', name));
  }
  const server: Server = createServer((req, res) => {
    if (req.method === 'POST' && req.url === '/report') {
      let body = '';
      req.on('data', (chunk) => (body += chunk));
      req.on('end', () => {
        reports.push(JSON.parse(body));
        res.writeHead(204).end();
      });
      return;
    }
    const page = pages[req.url ?? ''];
    if (!page) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(page);
  });
  await new Promise<void>((done) => server.listen(REMOTE_PORT, '127.0.0.1', done));
  return {
    async report(step: string, timeoutMs = 20_000) {
      const deadline = Date.now() + timeoutMs;
      for (;;) {
        const found = reports.find((r) => r.step === step);
        if (found) return found;
        if (Date.now() > deadline) throw new Error(`no "${step}" report from the remote site`);
        await new Promise((wake) => setTimeout(wake, 100));
      }
    },
    close: () => new Promise<void>((done) => server.close(() => done())),
  };
}

test('the bridge answers the application page, refuses what the table refuses and opens links outside', async () => {
  const server = await startReportServer(REPORT_PORT, PAGE_ORIGIN);
  const remote = await startRemoteSite();
  const home = freshHome();
  const desktop = recordingDesktop(home.HOME);
  // Drawing without a GPU forced, whatever this machine has.
  const host = startHost(tools.host, { ...display.env, ...home, ...desktop.env, QUORVANE_ACCELERATION: 'off' });
  try {
    const { body: first } = await server.next(1);
    expect(first.step).toBe('calls');
    expect(first.href).toBe(`${PAGE_ORIGIN}/`);
    const { calls } = first;
    expect(calls.globals).toEqual({
      internals: 'object',
      frozen: true,
      members: ['callbacks', 'convertFileSrc', 'invoke', 'ipc', 'metadata', 'pattern', 'plugins',
        'postMessage', 'runCallback', 'transformCallback', 'unregisterCallback'],
      metadata: { currentWindow: { label: 'main' }, currentWebview: { label: 'main' } },
      pathPlugin: { sep: '/', delimiter: ':' },
      isShell: true,
      drawing: 'software',
      api: ['app', 'core', 'dpi', 'event', 'image', 'menu', 'mocks', 'opener', 'path', 'tray',
        'webview', 'webviewWindow', 'window'],
      convertFileSrc: 'asset://localhost/%2Ftmp%2Fa%20b.png',
      ipc: 'function',
    });
    expect(calls.greet).toEqual({ ok: GREETING });
    // Refusals arrive as plain strings, not error objects.
    const refusals: Record<string, string> = {
      greetEmpty: 'invalid args `name` for command `greet`: command greet missing required key name',
      greetCase: 'Command Greet not found',
      openPath: 'Command plugin:opener|open_path not allowed by ACL',
      trayNew: 'plugin tray not found',
      noSuchPlugin: 'Command plugin:nosuch|x not allowed by ACL',
      extraSegment: 'Command plugin:opener|open_url|extra not allowed by ACL',
      fileUrl: 'Not allowed to open url file:///C:/x',
      setTitle: 'Command plugin:window|set_title not allowed by ACL',
    };
    for (const [name, text] of Object.entries(refusals)) {
      expect(calls[name], name).toEqual({ error: text, type: 'string' });
    }
    expect(calls.openUrl).toEqual({ ok: null });
    expect(calls.title).toEqual({ ok: 'quorvane' });
    expect(calls.version).toEqual({ ok: '0.1.0' });
    // Binary arguments travel as bytes, which `greet` cannot read as its arguments.
    expect(calls.bytes.error).toContain('invalid args `name` for command `greet`');

    // The wrong key: no answer, and standard error names what arrived but never the run's key.
    expect(calls.wrongKey).not.toMatch(/^answered/);
    expect(host.stderr()).toContain(
      '__SHELL_INVOKE_KEY__ mismatch: received WRONGKEY-0123456789ab; request dropped\n');
    // A large body with the wrong key is dropped unread: the next call is answered at once.
    expect(calls.flatBody).toEqual({ greet: { ok: GREETING }, flat: 'failed without an answer' });

    const { body: clicks } = await server.next(2);
    expect(clicks.step).toBe('clicks');
    expect(clicks.href).toBe(`${PAGE_ORIGIN}/`);
    expect(clicks.leftToPage).toEqual({ prevented: true, alt: true });
    await expect.poll(() => desktop.opened().sort()).toEqual([
      'https://example.test/blank-target?x=1',
      'https://example.test/ctrl-click',
      'https://example.test/in-shadow',
      'https://example.test/invoked',
      'tel:+982100000000',
    ]);

    const fromFrame = await remote.report('frame');
    expect(fromFrame.calls).toEqual({ hasBridge: 'object', openUrl: 'no answer', greet: 'no answer' });
    // Only the two made-up keys ever reached the check: the page's own and the frame's empty one.
    const keyLines = host.stderr().split('\n').filter((line) => line.includes('__SHELL_INVOKE_KEY__'));
    expect(new Set(keyLines)).toEqual(new Set([
      '__SHELL_INVOKE_KEY__ mismatch: received WRONGKEY-0123456789ab; request dropped',
      '__SHELL_INVOKE_KEY__ mismatch: received ; request dropped',
    ]));

    // With the ipc scheme blocked by the page's policy, calls take the native channel and
    // get the same answers; a long answer comes back whole through the channel fetch.
    const { body: fallback } = await server.next(3);
    expect(fallback.step).toBe('fallback');
    expect(fallback.href).toBe(`${PAGE_ORIGIN}/fallback.html`);
    expect(fallback.calls).toEqual({
      ipc: 'function',
      greet: { ok: GREETING },
      openPath: { error: 'Command plugin:opener|open_path not allowed by ACL', type: 'string' },
      title: { ok: 'quorvane' },
      long: 'whole',
      emptyCommand: { error: 'Command  not found', type: 'string' },
      frame: { ok: "Hello, frame! You've been greeted from the Quorvane desktop host!" },
    });

    const fromRemote = await remote.report('remote');
    expect(fromRemote.href).toBe(`http://127.0.0.1:${REMOTE_PORT}/remote.html`);
    expect(fromRemote.calls).toEqual({
      hasBridge: 'object',
      openUrl: { error: 'Command plugin:opener|open_url not allowed by ACL' },
      title: { error: 'Command plugin:window|title not allowed by ACL' },
      // Application commands are not in the table, so the host answers them for any page.
      greet: { ok: "Hello, remote! You've been greeted from the Quorvane desktop host!" },
    });
    expect(desktop.opened()).not.toContain('https://example.test/from-remote');
    expect(desktop.opened()).not.toContain('https://example.test/from-frame');
  } finally {
    await closeWindow(tools.x11Close, display.env, 'quorvane').catch(() => {});
    host.child.kill();
    await server.close();
    await remote.close();
  }
});
