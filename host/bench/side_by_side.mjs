// The host beside Chromium on the same export under Xvfb, both drawing the 3D model (Chromium
// through SwiftShader): time from process start to the complete first screen; CPU of the whole
// process tree over 10 s on the Persian home with the turning model in view, on the courses tab
// (no model), hidden, and on the English home whose model sits below the fold; whether the model
// was drawn (its pixels change over a second); and PSS (a WebKit web process keeps private
// library pages that Chromium's forked processes share, so PSS is the fair memory figure).
// Medians of alternating runs, and the ratios host / Chromium. The machine's other load shows
// in the CPU figures: read them beside the hidden and courses-tab figures.
// Usage: node side_by_side.mjs <host> <x11_frames> <web dist>   (host/bench/side_by_side runs it)
import { spawn, execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';

import { processTree, pssMb } from './process-tree.mjs';

const [host, x11Frames, distArg] = process.argv.slice(2);
const dist = resolve(distArg);
const RUNS = Number(process.env.RUNS ?? 3);
const SETTLE_MS = Number(process.env.SETTLE_MS ?? 8000);
const CPU_MS = 10_000;
const APP_PORT = Number(process.env.BENCH_APP_PORT ?? 18797);
const CHROMIUM = process.env.CHROMIUM_PATH ?? '/usr/bin/chromium';
// Tiles of 32 x 32 pixels that may still change once the screen is complete (the tab bar's streaks).
const TILE_TOLERANCE = 6;
const TILE = 32;
const COLUMNS = 25; // an 800-pixel-wide screen
// Rows above the tab bar, and the columns of the home's model box (centred, 270 wide) and of
// the screen's sides, where only whole-width things (the banner carousel) change.
const CONTENT_ROWS = Math.floor(480 / TILE);
const MODEL_COLUMNS = [8, 16];
const SIDE_COLUMNS = [[0, 5], [19, 24]];
// Where the courses tab's button sits in the tab bar of an 800 x 600 window.
const COURSES_TAB = [705, 540];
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
  if (!file) {
    res.writeHead(404);
    res.end();
    return;
  }
  res.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
  res.end(readFileSync(file));
});
await new Promise((done) => server.listen(APP_PORT, '127.0.0.1', done));

const xvfb = spawn('xvfb-run', ['-a', '-s', '-screen 0 800x600x24', 'sh', '-c', 'echo "$DISPLAY $XAUTHORITY"; exec sleep 3600'],
  { detached: true, stdio: ['ignore', 'pipe', 'inherit'] });
const [DISPLAY, XAUTHORITY] = (await new Promise((done) =>
  xvfb.stdout.once('data', (chunk) => done(String(chunk).trim())))).split(' ');
const xenv = { ...process.env, DISPLAY, XAUTHORITY };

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
  const before = new Map(processTree(root).map((pid) => [pid, cpuSeconds([pid])]));
  await sleep(CPU_MS);
  let used = 0;
  for (const pid of processTree(root)) used += cpuSeconds([pid]) - (before.get(pid) ?? 0);
  return used / (CPU_MS / 1000);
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

// Tile hashes of two screen pictures a second apart.
async function twoPictures() {
  const out = execFileSync(x11Frames, ['1000', '1100'], { env: xenv, encoding: 'utf8' }).trim().split('\n');
  return out.slice(0, 2).map((line) => line.split(' ')[1].split(','));
}

// Whether the model turns in view: tiles of its box change over a second while the screen's
// sides (the carousel's width) stay.
async function modelTurnsInView() {
  const [a, b] = await twoPictures();
  let model = 0;
  let sides = 0;
  a.forEach((tile, i) => {
    const row = Math.floor(i / COLUMNS);
    const column = i % COLUMNS;
    if (row >= CONTENT_ROWS || tile === b[i]) return;
    if (column >= MODEL_COLUMNS[0] && column <= MODEL_COLUMNS[1]) model += 1;
    if (SIDE_COLUMNS.some(([from, to]) => column >= from && column <= to)) sides += 1;
  });
  return model >= 6 && sides === 0;
}

// Wheels the page down a little at a time until the model turns in view, then a few steps
// more so that its whole box is on screen. False when it never came into view.
async function scrollToModel() {
  execFileSync('xdotool', ['mousemove', '400', '300'], { env: xenv });
  for (let clicks = 0; clicks < 40; clicks += 2) {
    if (await modelTurnsInView()) {
      execFileSync('xdotool', ['click', '--repeat', '4', '--delay', '40', '5'], { env: xenv });
      // A loaded machine may still be scrolling a second later: look a few times.
      for (let look = 0; look < 3; look += 1) {
        await sleep(1000);
        if (await modelTurnsInView()) return true;
      }
      return false;
    }
    execFileSync('xdotool', ['click', '--repeat', '2', '--delay', '40', '5'], { env: xenv });
    await sleep(300);
  }
  return false;
}

function launch(kind, audience, home) {
  const persian = audience === 'persian';
  const env = { ...xenv, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CONFIG_HOME: join(home, 'config'),
    XDG_CACHE_HOME: join(home, 'cache'), TZ: persian ? 'Asia/Tehran' : 'Europe/London',
    LANG: persian ? 'fa_IR.UTF-8' : 'en_GB.UTF-8', LANGUAGE: persian ? 'fa_IR' : 'en_GB' };
  const command = kind === 'host'
    ? [host, []]
    : [CHROMIUM, [`--app=http://127.0.0.1:${APP_PORT}/`, '--window-size=800,600', '--window-position=0,0',
        `--user-data-dir=${join(home, 'chromium')}`, `--lang=${persian ? 'fa-IR' : 'en-GB'}`, '--no-sandbox',
        '--no-first-run', '--no-default-browser-check', '--password-store=basic', '--disable-quic',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        // WebGL through the software renderer, so that Chromium draws the model too.
        '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
        '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']];
  const child = spawn(command[0], command[1], { env, detached: true, stdio: 'ignore' });
  const state = { stopping: false };
  const exited = new Promise((done) => child.on('exit', done));
  child.on('exit', (code, signal) => { if (!state.stopping) console.log(`${kind} ended early (${code ?? signal})`); });
  return { child, async stop() {
    state.stopping = true;
    try { process.kill(-child.pid, 'SIGTERM'); } catch { /* gone */ }
    const killer = setTimeout(() => { try { process.kill(-child.pid, 'SIGKILL'); } catch { /* gone */ } }, 3000);
    await exited;
    clearTimeout(killer);
    await sleep(500);
  } };
}

async function measure(kind) {
  const home = mkdtempSync(join(tmpdir(), `quorvane-side-${kind}-`));
  try {
    // The Persian home: first screen, the model turning in view, the courses tab, hidden.
    const started = Date.now();
    const screen = await firstScreenSeconds(started);
    const persian = launch(kind, 'persian', join(home, 'fa'));
    const firstScreen = await screen.done;
    const drawn = await scrollToModel();
    const shown = await cores(persian.child.pid);
    const pss = pssMb(persian.child.pid);
    execFileSync('xdotool', ['mousemove', ...COURSES_TAB.map(String), 'click', '1'], { env: xenv });
    await sleep(2000);
    const courses = await cores(persian.child.pid);
    for (const id of visibleWindows()) execFileSync('xdotool', ['windowunmap', id], { env: xenv });
    await sleep(1000);
    const hidden = await cores(persian.child.pid);
    await persian.stop();

    // The English home, whose model sits below the fold of an 800 x 600 window.
    const english = launch(kind, 'english', join(home, 'en'));
    await sleep(SETTLE_MS);
    const belowFold = await cores(english.child.pid);
    await english.stop();
    return { firstScreen, drawn, shown, courses, hidden, belowFold, pss };
  } finally {
    rmSync(home, { recursive: true, force: true });
  }
}

const KEYS = ['firstScreen', 'shown', 'courses', 'hidden', 'belowFold', 'pss'];
const results = { host: [], chromium: [] };
try {
  for (let run = 0; run < RUNS; run++) {
    for (const kind of ['host', 'chromium']) {
      const result = await measure(kind);
      results[kind].push(result);
      console.log(`run ${run + 1} ${kind.padEnd(8)} first screen ${result.firstScreen.toFixed(2)} s, ` +
        `model drawn: ${result.drawn ? 'yes' : 'NO'}; CPU home ${result.shown.toFixed(2)}, ` +
        `courses tab ${result.courses.toFixed(3)}, hidden ${result.hidden.toFixed(3)}, ` +
        `English home ${result.belowFold.toFixed(3)} cores; PSS ${result.pss.toFixed(0)} MB`);
    }
  }
} finally {
  server.close();
  process.kill(-xvfb.pid, 'SIGTERM');
}

const medians = Object.fromEntries(Object.entries(results).map(([kind, list]) => [kind,
  Object.fromEntries(KEYS.map((key) => [key, median(list.map((r) => r[key]))]))]));
const drawnEverywhere = (kind) => results[kind].every((r) => r.drawn);
const { host: h, chromium: c } = medians;
console.log(`\nmedians of ${RUNS} runs                        host    chromium   host/chromium`);
const row = (label, key, digits, unit) => console.log(`${label.padEnd(42)}${h[key].toFixed(digits).padStart(8)}` +
  `${c[key].toFixed(digits).padStart(12)}${(h[key] / c[key]).toFixed(2).padStart(14)}  ${unit}`);
row('first screen complete', 'firstScreen', 2, 's');
row('CPU, home with the model turning in view', 'shown', 2, 'cores');
row('CPU, courses tab (no model)', 'courses', 3, 'cores');
row('CPU, hidden', 'hidden', 3, 'cores');
row('CPU, English home (model below the fold)', 'belowFold', 3, 'cores');
row('PSS', 'pss', 0, 'MB');
console.log(`model drawn in every run: host ${drawnEverywhere('host') ? 'yes' : 'NO'}, ` +
  `chromium ${drawnEverywhere('chromium') ? 'yes' : 'NO'}`);
const verdict = (ok) => (ok ? 'met' : 'NOT met');
console.log('\ntargets (CPU figures include whatever else loads this machine):');
console.log(`  both draw the model: ${verdict(drawnEverywhere('host') && drawnEverywhere('chromium'))}`);
console.log(`  home with the model <= 0.35 cores: ${verdict(h.shown <= 0.35)}; <= 0.1 x Chromium's: ${verdict(h.shown <= 0.1 * c.shown)}`);
console.log(`  courses tab <= 0.05 cores: ${verdict(h.courses <= 0.05)}; English home below the fold <= 0.05 cores: ` +
  `${verdict(h.belowFold <= 0.05)}; hidden <= 0.02 cores: ${verdict(h.hidden <= 0.02)}`);
console.log(`  first screen <= 1.2 x Chromium: ${verdict(h.firstScreen <= 1.2 * c.firstScreen)}; PSS <= Chromium: ${verdict(h.pss <= c.pss)}`);
