// The host beside Chromium on the same export under Xvfb: time from process start to the
// complete first screen, CPU of the whole process tree over 10 s shown and 10 s hidden, and
// PSS and USS; medians of alternating runs, and the ratios host / Chromium.
// Usage: node side_by_side.mjs <host> <x11_frames> <web dist>   (host/bench/side_by_side runs it)
import { spawn, execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';

const [host, x11Frames, distArg] = process.argv.slice(2);
const dist = resolve(distArg);
const RUNS = Number(process.env.RUNS ?? 5);
const SETTLE_MS = Number(process.env.SETTLE_MS ?? 8000);
const CPU_MS = 10_000;
const APP_PORT = Number(process.env.BENCH_APP_PORT ?? 18797);
const CHROMIUM = process.env.CHROMIUM_PATH ?? '/usr/bin/chromium';
// Tiles of 32 x 32 pixels that may still change once the screen is complete (the tab bar's streaks).
const TILE_TOLERANCE = 6;
const TICK = 100; // clock ticks per second of /proc/<pid>/stat on Linux

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The export, answered the way the host answers its page origin.
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.json': 'application/json',
  '.css': 'text/css', '.ttf': 'font/ttf', '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml',
  '.ico': 'image/vnd.microsoft.icon', '.glb': 'model/gltf-binary', '.webp': 'image/webp' };
function isFile(path) { try { return statSync(path).isFile(); } catch { return false; } }
const server = createServer((req, res) => {
  const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  const base = normalize(join(dist, path));
  const file = [base, `${base}.html`, join(base, 'index.html'), join(dist, 'index.html')]
    .find((candidate) => candidate.startsWith(dist) && isFile(candidate));
  res.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
  res.end(readFileSync(file));
});
await new Promise((done) => server.listen(APP_PORT, '127.0.0.1', done));

const xvfb = spawn('xvfb-run', ['-a', '-s', '-screen 0 800x600x24', 'sh', '-c', 'echo "$DISPLAY $XAUTHORITY"; exec sleep 3600'],
  { detached: true, stdio: ['ignore', 'pipe', 'inherit'] });
const [DISPLAY, XAUTHORITY] = (await new Promise((done) =>
  xvfb.stdout.once('data', (chunk) => done(String(chunk).trim())))).split(' ');
const xenv = { ...process.env, DISPLAY, XAUTHORITY };

// Every process whose parent chain reaches `root`, with `root` itself.
function tree(root) {
  const parents = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone */ }
  }
  const members = new Set([root]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, parent] of parents) if (!members.has(pid) && members.has(parent)) { members.add(pid); grew = true; }
  }
  return [...members];
}

function cpuSeconds(pids) {
  let ticks = 0;
  for (const pid of pids) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch { /* gone */ }
  }
  return ticks / TICK;
}

async function cores(root) {
  const before = new Map(tree(root).map((pid) => [pid, cpuSeconds([pid])]));
  await sleep(CPU_MS);
  let used = 0;
  for (const pid of tree(root)) used += cpuSeconds([pid]) - (before.get(pid) ?? 0);
  return used / (CPU_MS / 1000);
}

function memoryMb(root) {
  let pss = 0;
  let uss = 0;
  for (const pid of tree(root)) {
    try {
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      const kb = (key) => Number(new RegExp(`^${key}:\\s+(\\d+)`, 'm').exec(rollup)?.[1] ?? 0);
      pss += kb('Pss');
      uss += kb('Private_Clean') + kb('Private_Dirty');
    } catch { /* gone */ }
  }
  return { pss: pss / 1024, uss: uss / 1024 };
}

// Samples the screen while the target starts; the first screen is complete at the first frame
// from which the picture stays (within a few tiles) what it is at the end.
async function firstScreenSeconds(started) {
  const frames = [];
  const sampler = spawn(x11Frames, ['50', String(SETTLE_MS)], { env: xenv, stdio: ['ignore', 'pipe', 'inherit'] });
  let pending = '';
  sampler.stdout.on('data', (chunk) => {
    pending += chunk;
    const lines = pending.split('\n');
    pending = lines.pop();
    for (const line of lines) {
      const [time, tiles] = line.split(' ');
      frames.push({ time: Number(time), tiles: tiles.split(',') });
    }
  });
  return { sampler, done: new Promise((done) => sampler.on('exit', () => {
    const last = frames.at(-1);
    const differs = (frame) => frame.tiles.reduce((count, tile, i) => count + (tile !== last.tiles[i] ? 1 : 0), 0);
    let first = frames.length - 1;
    while (first > 0 && differs(frames[first - 1]) <= TILE_TOLERANCE) first -= 1;
    done((frames[first].time - started) / 1000);
  })) };
}

function visibleWindows() {
  try {
    return execFileSync('xdotool', ['search', '--onlyvisible', '--name', '.'], { env: xenv, encoding: 'utf8' })
      .split('\n').filter(Boolean);
  } catch { return []; }
}

async function measure(kind) {
  const home = mkdtempSync(join(tmpdir(), `quorvane-side-${kind}-`));
  const env = { ...xenv, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CONFIG_HOME: join(home, 'config'),
    XDG_CACHE_HOME: join(home, 'cache'), TZ: 'Asia/Tehran' };
  const command = kind === 'host'
    ? [host, []]
    : [CHROMIUM, [`--app=http://127.0.0.1:${APP_PORT}/`, '--window-size=800,600', '--window-position=0,0',
        `--user-data-dir=${join(home, 'chromium')}`, '--no-sandbox', '--no-first-run', '--no-default-browser-check',
        '--password-store=basic', '--disable-quic', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']];
  const started = Date.now();
  const screen = await firstScreenSeconds(started);
  const child = spawn(command[0], command[1], { env, detached: true, stdio: 'ignore' });
  const exited = new Promise((done) => child.on('exit', done));
  child.on('exit', (code, signal) => { if (!stopping) console.log(`${kind} ended early (${code ?? signal})`); });
  let stopping = false;
  const firstScreen = await screen.done;
  const shown = await cores(child.pid);
  const memory = memoryMb(child.pid);
  for (const id of visibleWindows()) execFileSync('xdotool', ['windowunmap', id], { env: xenv });
  await sleep(1000);
  const hidden = await cores(child.pid);
  stopping = true;
  try { process.kill(-child.pid, 'SIGTERM'); } catch { /* gone */ }
  const killer = setTimeout(() => { try { process.kill(-child.pid, 'SIGKILL'); } catch { /* gone */ } }, 3000);
  await exited;
  clearTimeout(killer);
  await sleep(500);
  rmSync(home, { recursive: true, force: true });
  return { firstScreen, shown, hidden, ...memory };
}

const results = { host: [], chromium: [] };
try {
  for (let run = 0; run < RUNS; run++) {
    for (const kind of ['host', 'chromium']) {
      const result = await measure(kind);
      results[kind].push(result);
      console.log(`run ${run + 1} ${kind.padEnd(8)} first screen ${result.firstScreen.toFixed(2)} s, ` +
        `CPU shown ${result.shown.toFixed(2)}, hidden ${result.hidden.toFixed(2)} cores, ` +
        `PSS ${result.pss.toFixed(0)} MB, USS ${result.uss.toFixed(0)} MB`);
    }
  }
} finally {
  server.close();
  process.kill(-xvfb.pid, 'SIGTERM');
}

const medians = Object.fromEntries(Object.entries(results).map(([kind, list]) => [kind,
  Object.fromEntries(['firstScreen', 'shown', 'hidden', 'pss', 'uss'].map((key) => [key, median(list.map((r) => r[key]))]))]));
const { host: h, chromium: c } = medians;
console.log(`\nmedians of ${RUNS} runs            host    chromium   host/chromium`);
const row = (label, key, digits, unit) => console.log(`${label.padEnd(30)}${h[key].toFixed(digits).padStart(8)}${c[key].toFixed(digits).padStart(12)}` +
  `${(h[key] / c[key]).toFixed(2).padStart(14)}  ${unit}`);
row('first screen complete', 'firstScreen', 2, 's');
row('CPU shown', 'shown', 2, 'cores');
row('CPU hidden', 'hidden', 3, 'cores');
row('PSS', 'pss', 0, 'MB');
row('USS', 'uss', 0, 'MB');
const verdict = (ok) => (ok ? 'met' : 'NOT met');
console.log(`\ntargets: first screen <= 1.2 x Chromium: ${verdict(h.firstScreen <= 1.2 * c.firstScreen)}; ` +
  `shown <= 0.10 cores: ${verdict(h.shown <= 0.1)}; hidden <= 0.02 cores: ${verdict(h.hidden <= 0.02)}; ` +
  `USS <= Chromium: ${verdict(h.uss <= c.uss)}`);
