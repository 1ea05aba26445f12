// Time from process start to the first page request, median of several runs under Xvfb.
// The page's first inline script calls a loopback server; that call marks the moment.
// Usage: node startup_bench.mjs <host binary> <x11_close binary> [runs]
import { spawn, execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [host, x11Close, runsArg] = process.argv.slice(2);
const runs = Number(runsArg ?? 7);

let hit = null;
const server = createServer((req, res) => {
  res.writeHead(204, { 'Access-Control-Allow-Origin': req.headers.origin ?? '*' }).end();
  hit?.();
});
await new Promise((done) => server.listen(18796, '127.0.0.1', done));

const xvfb = spawn('xvfb-run', ['-a', 'sh', '-c', 'echo "$DISPLAY $XAUTHORITY"; exec sleep 600'], {
  detached: true, stdio: ['ignore', 'pipe', 'inherit'] });
const [DISPLAY, XAUTHORITY] = (await new Promise((done) =>
  xvfb.stdout.once('data', (chunk) => done(String(chunk).trim())))).split(' ');
const home = mkdtempSync(join(tmpdir(), 'quorvane-bench-'));
const env = { PATH: process.env.PATH, DISPLAY, XAUTHORITY, HOME: home, XDG_DATA_HOME: join(home, 'data') };

const times = [];
for (let i = 0; i < runs; i++) {
  const request = new Promise((done) => (hit = done));
  const start = process.hrtime.bigint();
  const child = spawn(host, [], { env, stdio: 'ignore' });
  const exited = new Promise((done) => child.on('exit', done));
  await request;
  times.push(Number(process.hrtime.bigint() - start) / 1e6);
  execFileSync(x11Close, ['quorvane'], { env });
  await exited;
}
times.sort((a, b) => a - b);
console.log(`start to first page request: median ${times[Math.floor(times.length / 2)].toFixed(0)} ms` +
  ` over ${runs} runs (min ${times[0].toFixed(0)}, max ${times.at(-1).toFixed(0)})`);
server.close();
process.kill(-xvfb.pid, 'SIGTERM');
