// Helpers for tests that start the real desktop host under Xvfb.
import { execFile, spawn, type ChildProcess } from 'node:child_process';
import { createServer, type Server } from 'node:http';
import {
  chmodSync, cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';

import { shiftedPort } from './ports';

const run = promisify(execFile);
export const REPO_ROOT = resolve(__dirname, '..', '..');

/**
 * A copy of a fixture site whose loopback helper ports ("127.0.0.1:28796") are moved by
 * shiftedPort, so side-by-side checkouts never share them.
 */
function withShiftedPorts(site: string, into: string): string {
  rmSync(into, { recursive: true, force: true });
  cpSync(site, into, { recursive: true });
  for (const entry of readdirSync(into, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile() || !/\.(html|js|mjs|json|css)$/.test(entry.name)) continue;
    const file = join(entry.parentPath, entry.name);
    const text = readFileSync(file, 'utf8');
    const moved = text.replace(/127\.0\.0\.1:(\d{4,5})/g, (_m, port) => `127.0.0.1:${shiftedPort(Number(port))}`);
    if (moved !== text) writeFileSync(file, moved);
  }
  return into;
}

/**
 * Builds (or reuses) a host that embeds `site`; returns the paths of the host, x11_close and
 * the stand-in notification service.
 * With `shiftPorts`, the site's fixed helper ports follow shiftedPort.
 */
export async function buildFixtureHost(name: string, site: string, options: { shiftPorts?: boolean } = {}) {
  const dir = join(REPO_ROOT, 'build-fixtures', name);
  const embedded = options.shiftPorts ? withShiftedPorts(site, join(dir, 'site')) : site;
  await run('cmake', ['-S', join(REPO_ROOT, 'host'), '-B', dir, '-DCMAKE_BUILD_TYPE=Release',
    `-DQUORVANE_WEB_DIST=${resolve(embedded)}`]);
  await run('cmake', ['--build', dir, '-j8', '--target', 'quorvane', 'x11_close', 'fake_notifications'], {
    maxBuffer: 64 * 1024 * 1024,
  });
  return {
    host: join(dir, 'quorvane'),
    x11Close: join(dir, 'tests', 'x11_close'),
    notifications: join(dir, 'tests', 'fake_notifications'),
  };
}

export type Display = { env: NodeJS.ProcessEnv; stop: () => void };

/** A bare X server from `xvfb-run -a` that stays up until stop(). */
export async function startDisplay(): Promise<Display> {
  const child = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', 'sh', '-c',
    'echo "$DISPLAY $XAUTHORITY"; exec sleep 600'], { detached: true, stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await new Promise<string>((done, fail) => {
    let text = '';
    child.stdout!.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) done(text.trim());
    });
    child.on('exit', () => fail(new Error('xvfb-run ended early')));
  });
  const [display, xauthority] = line.split(' ');
  return {
    env: { DISPLAY: display, XAUTHORITY: xauthority },
    stop: () => {
      try { process.kill(-child.pid!, 'SIGTERM'); } catch { /* already gone */ }
    },
  };
}

/** A fresh HOME and XDG_DATA_HOME so the web view's data folder starts empty. */
export function freshHome() {
  const home = mkdtempSync(join(tmpdir(), 'quorvane-home-'));
  return { HOME: home, XDG_DATA_HOME: join(home, 'data') };
}

export type HostRun = {
  child: ChildProcess;
  stderr: () => string;
  exit: Promise<{ code: number | null; signal: NodeJS.Signals | null }>;
};

export function startHost(host: string, env: NodeJS.ProcessEnv): HostRun {
  const base: NodeJS.ProcessEnv = { PATH: process.env.PATH, LANG: 'C.UTF-8' };
  const child = spawn(host, [], { env: { ...base, ...env }, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr!.on('data', (chunk) => (stderr += chunk));
  const exit = new Promise<{ code: number | null; signal: NodeJS.Signals | null }>((done) =>
    child.on('exit', (code, signal) => done({ code, signal })));
  return { child, stderr: () => stderr, exit };
}

/** Top-level windows with their X id, name and size, from `xwininfo -root -tree`. */
export async function listWindows(env: NodeJS.ProcessEnv) {
  const { stdout } = await run('xwininfo', ['-root', '-tree'], { env: { ...process.env, ...env } });
  const pattern = /^\s+(0x[0-9a-f]+) "([^"]*)": \([^)]*\)\s+(\d+)x(\d+)/;
  return stdout.split('\n').flatMap((line) => {
    const m = pattern.exec(line);
    return m ? [{ id: m[1], name: m[2], width: Number(m[3]), height: Number(m[4]) }] : [];
  });
}

export async function windowProperty(env: NodeJS.ProcessEnv, id: string, property: string) {
  const { stdout } = await run('xprop', ['-id', id, property], { env: { ...process.env, ...env } });
  return stdout.trim();
}

export async function closeWindow(x11Close: string, env: NodeJS.ProcessEnv, title: string) {
  await run(x11Close, [title], { env: { ...process.env, ...env } });
}

/** A loopback server that collects the JSON reports the fixture page posts. */
export async function startReportServer(port: number, origin: string) {
  const reports: unknown[] = [];
  const waiters: Array<() => void> = [];
  const server: Server = createServer((req, res) => {
    const cors = { 'Access-Control-Allow-Origin': origin, Vary: 'Origin' };
    if (req.method === 'OPTIONS') {
      res.writeHead(204, { ...cors, 'Access-Control-Allow-Methods': 'POST',
        'Access-Control-Allow-Headers': 'content-type' }).end();
      return;
    }
    let body = '';
    req.on('data', (chunk) => (body += chunk));
    req.on('end', () => {
      reports.push({ origin: req.headers.origin, body: JSON.parse(body || 'null') });
      res.writeHead(204, cors).end();
      waiters.splice(0).forEach((wake) => wake());
    });
  });
  await new Promise<void>((done) => server.listen(port, '127.0.0.1', done));
  return {
    reports,
    async next(count: number, timeoutMs = 20_000) {
      const deadline = Date.now() + timeoutMs;
      while (reports.length < count) {
        if (Date.now() > deadline) throw new Error(`no report ${count} within ${timeoutMs} ms`);
        await new Promise<void>((wake) => {
          waiters.push(wake);
          setTimeout(wake, 200);
        });
      }
      return reports[count - 1] as { origin: string | undefined; body: any };
    },
    close: () => new Promise<void>((done) => server.close(() => done())),
  };
}

/**
 * A user environment whose default handler for http:, https:, tel: and file: addresses (and
 * folders) is a small script that appends each address it is given to a file.
 */
export function recordingDesktop(home: string) {
  const record = join(home, 'opened.txt');
  const script = join(home, 'record.sh');
  writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\n`);
  chmodSync(script, 0o755);
  const data = join(home, 'data');
  const config = join(home, 'config');
  mkdirSync(join(data, 'applications'), { recursive: true });
  mkdirSync(config, { recursive: true });
  writeFileSync(join(data, 'applications', 'quorvane-test-recorder.desktop'), [
    '[Desktop Entry]',
    'Type=Application',
    'Name=Address recorder',
    `Exec=${script} %u`,
    'MimeType=x-scheme-handler/https;x-scheme-handler/http;x-scheme-handler/tel;x-scheme-handler/file;inode/directory;',
    'NoDisplay=true',
    '',
  ].join('\n'));
  writeFileSync(join(config, 'mimeapps.list'), [
    '[Default Applications]',
    'x-scheme-handler/https=quorvane-test-recorder.desktop',
    'x-scheme-handler/http=quorvane-test-recorder.desktop',
    'x-scheme-handler/tel=quorvane-test-recorder.desktop',
    'x-scheme-handler/file=quorvane-test-recorder.desktop',
    'inode/directory=quorvane-test-recorder.desktop',
    '',
  ].join('\n'));
  return {
    env: { XDG_DATA_HOME: data, XDG_CONFIG_HOME: config, XDG_DATA_DIRS: `${data}:/usr/share` },
    opened: () => (existsSync(record) ? readFileSync(record, 'utf8').trim().split('\n') : []),
    /** From now on the handler still records each address but then fails, as a browser that refuses to start. */
    failFromNowOn: () => writeFileSync(script, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${record}'\nexit 1\n`),
  };
}
