// Times the clean-up of hostile rich content; prints one line per input.
//  - prepareRichHtml on 1 MB inputs aimed at its expressions;
//  - the whole clean-up (prepare, bound, sanitise) in jsdom on the shapes that froze the
//    page: formatting tags re-opened in every paragraph, and nested filters. jsdom is
//    slower than a browser; compare the lines with each other, not with a frame budget;
//  - the whole clean-up in headless Chromium (CHROMIUM_PATH, default /usr/bin/chromium) at
//    256 KB and 1 MB, beside an ordinary description of the same size, on a huge number of
//    attributes (on one element, on late body and html tags, and on tags that a cut tag
//    would join into a body or html tag) and on leading comments and processing
//    instructions (jsdom's own parser takes the square of some of these shapes).
//  - in both engines, text and sizes that cost the layout of the description's box (long
//    words and runs of mixed scripts, combining marks, bidirectional overrides and isolates;
//    heights, zoom and font sizes), each with the box's height, beside ordinary text of the
//    same size.
// Run: node scripts/bench-rich-html.mjs (BENCH_ONLY: a regular expression of the in-page
// shapes to run; BENCH_TIMEOUT_MS: how long each engine may take, in ms)
import { execFileSync, spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { basename, dirname, extname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const ts = require('typescript');

// Compiles the components' modules on their own; media addresses are left as written.
const stubs = { '@/services/media': { resolveMediaUrl: (value) => value } };
function compile(name) {
  const source = readFileSync(join(here, '..', 'components', 'rich', `${name}.ts`), 'utf8');
  return ts.transpileModule(source, {
    compilerOptions: { module: ts.ModuleKind.CommonJS, target: ts.ScriptTarget.ES2022, esModuleInterop: true },
  }).outputText;
}
const loaded = new Map();
function load(name) {
  if (!loaded.has(name)) {
    const outputText = compile(name);
    const module = { exports: {} };
    loaded.set(name, module);
    const requireFor = (request) =>
      stubs[request] ?? (request.startsWith('./') ? load(request.slice(2)) : require(request));
    new Function('module', 'exports', 'require', outputText)(module, module.exports, requireFor);
  }
  return loaded.get(name).exports;
}

// `run` may return a note about its result, made after the clock stopped.
function time(label, run) {
  const start = performance.now();
  const result = run();
  const ms = performance.now() - start;
  const note = typeof result === 'function' ? result() : result;
  console.log(`${label}: ${ms.toFixed(1)} ms${note ? ` (${note})` : ''}`);
}

const { prepareRichHtml } = load('richHtml');
const MB = 1 << 20;
const fill = (unit) => unit.repeat(Math.ceil(MB / unit.length)).slice(0, MB);
const inputs = {
  '<script>': fill('<script>'),
  '<script': fill('<script'),
  '<script>x</script>': fill('<script>x</script>'),
  ' onx="': fill(' onx="'),
  ' onaaaaaaaaa': fill(' onaaaaaaaaa'),
  'href="javascript:': fill('href="javascript:'),
  "href='/": fill("href='/"),
  'ordinary markup': fill('<p class="x">متن <a href="/media/a.png">پیوند</a></p>'),
};
for (const [name, input] of Object.entries(inputs)) {
  time(`prepareRichHtml 1 MB of ${JSON.stringify(name)}`, () => void prepareRichHtml(input));
}

// The whole clean-up needs a DOM: jsdom, as in the unit tests.
const { JSDOM } = require('jsdom');
const { window } = new JSDOM('<!doctype html><body></body>');
Object.assign(globalThis, { window, document: window.document, DOMParser: window.DOMParser, Node: window.Node, NodeFilter: window.NodeFilter });
const { sanitizeHtml } = load('sanitizeHtml');
const { cutAmplifiedMarkup } = load('richBounds');

const bolds = Array.from({ length: 300 }, (_, i) => `<b class="c${i}">`).join('');
const amplified = `<p>${bolds}${'<p>متن'.repeat(3_000)}`;
const filters = `${'<div style="filter:blur(40px) drop-shadow(0 0 40px #f0f);padding:6px">'.repeat(30)}x${'</div>'.repeat(30)}`;
const count = (html) => new window.DOMParser().parseFromString(html, 'text/html').body.querySelectorAll('*').length;
const kb = (text) => `${(text.length / 1024).toFixed(0)} KB`;

// The parser alone on a tenth of it (jsdom needs minutes for all of it): 300 × 300 elements.
const tenth = `<p>${bolds}${'<p>متن'.repeat(300)}`;
time(`parser alone, a tenth of the amplification (${kb(tenth)})`, () => {
  const body = new window.DOMParser().parseFromString(tenth, 'text/html').body;
  return () => `${body.querySelectorAll('*').length} elements unbounded`;
});
time(`cutAmplifiedMarkup, amplification (${kb(amplified)})`, () => {
  const cut = cutAmplifiedMarkup(amplified);
  return () => `${count(cut)} elements after the cut`;
});
time(`whole clean-up, amplification (${kb(amplified)})`, () => {
  const out = sanitizeHtml(prepareRichHtml(amplified));
  return () => `${count(out)} elements shown`;
});
time(`whole clean-up, 30 nested filters (${kb(filters)})`, () => {
  const out = sanitizeHtml(prepareRichHtml(filters));
  return () => `${(out.match(/filter/g) ?? []).length} filters left, ${count(out)} elements`;
});

// The same clean-up in the engines the app runs in: the modules and DOMPurify go into one
// page, which times each input and hands its lines back. Chromium writes them into the page
// for --dump-dom to print; WebKitGTK (the host's engine, through its MiniBrowser under
// Xvfb) loads the page from a loopback server and posts them to it.
const chromium = process.env.CHROMIUM_PATH ?? '/usr/bin/chromium';
const miniBrowser = process.env.MINIBROWSER_PATH ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
await timeInBrowsers();

async function timeInBrowsers() {
  const modules = ['richHtml', 'richBounds', 'richResources', 'richText', 'richSizes', 'styleDeclarations', 'sanitizeHtml', 'richStyles']
    .filter((name) => existsSync(join(here, '..', 'components', 'rich', `${name}.ts`)))
    .map((name) => `${JSON.stringify(name)}: function (module, exports, require) {\n${compile(name)}\n}`)
    .join(',\n');
  const purify = readFileSync(require.resolve('dompurify/dist/purify.js'), 'utf8');
  const inPage = () => {
    const factories = window.__modules;
    const cache = {};
    const load = (name) => {
      if (!cache[name]) {
        const module = { exports: {} };
        cache[name] = module;
        const requireFor = (request) =>
          request === 'dompurify' ? window.DOMPurify : request === '@/services/media' ? { resolveMediaUrl: (v) => v } : load(request.slice(2));
        factories[name](module, module.exports, requireFor);
      }
      return cache[name].exports;
    };
    const { prepareRichHtml } = load('richHtml');
    const { sanitizeHtml } = load('sanitizeHtml');
    const fill = (size, unit) => {
      let out = '';
      for (let i = 0; out.length < size; i += 1) out += unit(i);
      return out;
    };
    const ordinary = (size) =>
      fill(size, () => '<p>متن ساده‌ای که یک توضیح معمولی دوره را پر می‌کند، با <b>واژه‌های پررنگ</b> و <a href="/x">پیوند</a>. </p>');
    const many = (size) => fill(size, (i) => ` d${i.toString(36)}=1`);
    const attributes = (size) => `<p ${many(size)}>متن</p>`;
    // After content, the parser adds a body or html tag's attributes to the page's own element.
    const late = (name) => (size) => `<p>متن</p><${name} ${many(size)}>متن`;
    // A tag that the bounds leave out, between a "<" and the rest of another tag.
    const joined = (prefix, left, name) => (size) => `${prefix}<${left}${name} ${many(size)}>متن`;
    const bolds = '<b>'.repeat(64);
    const leading = (unit) => (size) => `${fill(size, () => unit)}<p>متن</p>`;
    const shapes = [
      ['ordinary description', ordinary],
      ['one element with many attributes', attributes],
      ['a late body tag with many attributes', late('body')],
      ['a late html tag with many attributes', late('html')],
      ['"<<body>body …>" after content', joined('<p>متن</p>', '<body>', 'body')],
      ['"<<html>html …>" after content', joined('<p>متن</p>', '<html>', 'html')],
      ['"<<b>body …>" after 64 open bold tags', joined(`<p>متن</p>${bolds}`, '<b>', 'body')],
      ['"<<body>body …>" first', joined('', '<body>', 'body')],
      ['leading comments', leading('<!-- c -->')],
      ['leading processing instructions', leading('<?x?>')],
    ];
    const lines = [];
    for (const [label, size] of [['256 KB', 256 << 10], ['1 MB', 1 << 20]]) {
      for (const [name, make] of shapes) {
        if (!window.__only.test(name)) continue;
        const input = make(size);
        const start = performance.now();
        const out = sanitizeHtml(prepareRichHtml(input));
        const ms = performance.now() - start;
        const shown = new DOMParser().parseFromString(out, 'text/html').body;
        lines.push(`${label} of ${name}: ${ms.toFixed(1)} ms (${shown.querySelectorAll('*').length} elements shown)`);
      }
    }
    lines.push(...layoutLines(load, sanitizeHtml, prepareRichHtml));
    document.getElementById('out').textContent = JSON.stringify(lines);
    // Served over loopback (WebKitGTK), the page posts its lines back.
    if (location.protocol === 'http:') fetch('/report', { method: 'POST', body: JSON.stringify(lines) });
  };
  const folder = mkdtempSync(join(tmpdir(), 'bench-rich-html-'));
  try {
    // Scripts as files of their own: their sources hold "</script>" in strings and comments.
    writeFileSync(join(folder, 'purify.js'), purify);
    writeFileSync(join(folder, 'modules.js'), `window.__modules = {${modules}};`);
    const only = JSON.stringify(process.env.BENCH_ONLY ?? '');
    writeFileSync(join(folder, 'run.js'), `window.__only = new RegExp(${only});\n${layoutLines}\n(${inPage})();`);
    const page = join(folder, 'bench.html');
    writeFileSync(
      page,
      '<!doctype html><meta charset="utf-8"><pre id="out"></pre>' +
        '<script src="purify.js"></script><script src="modules.js"></script><script src="run.js"></script>',
    );
    if (!existsSync(chromium)) console.log(`whole clean-up in Chromium: skipped (no ${chromium})`);
    else printLines('Chromium', runInChromium(page, folder));
    if (!existsSync(miniBrowser)) console.log(`whole clean-up in WebKitGTK: skipped (no ${miniBrowser})`);
    else printLines('WebKitGTK', await runInWebKit(folder));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Text and sizes that cost the engine's layout rather than the clean-up: each description
// is cleaned, put into a box of the app's width under the block's own styles, and laid
// out; the line gives both times and the box's height. Shapes whose names do not match
// BENCH_ONLY (a regular expression) are skipped.
function layoutLines(load, sanitizeHtml, prepareRichHtml) {
  const { richStyles } = load('richStyles');
  const palette = { textColor: '#111', mutedColor: '#444', borderColor: '#ccc', surfaceColor: '#eee', linkColor: '#06c' };
  const MB = 1 << 20;
  const repeat = (unit, size) => unit.repeat(Math.ceil(size / unit.length)).slice(0, size);
  const words = 'متن ساده‌ای که یک توضیح معمولی دوره را پر می‌کند و plain English words in between. ';
  const paragraphs = (size, open) => repeat(`${open}${words.repeat(4)}</p>`, size);
  const shapes = [
    ['ordinary text, 1 MB', repeat(words, MB)],
    ['ordinary paragraphs, 1 MB', paragraphs(MB, '<p>')],
    ['ordinary text, 80 KB', repeat(words, 80 << 10)],
    ['"لA" repeated with no spaces, 12 KB', repeat('لA', 12 << 10)],
    ['"لA" repeated with no spaces, 80 KB', repeat('لA', 80 << 10)],
    ['80 KB of words of 128 "لA" with spaces', repeat(`${'لA'.repeat(64)} `, 80 << 10)],
    ['80 KB of words of 4 "لA" with spaces', repeat('لAلA ', 80 << 10)],
    ['1 MB of words alternating between Persian and English ("ل A ")', repeat('ل A ', MB)],
    ['one 1 MB word of "ب"', repeat('ب', MB)],
    ['"a" and 64,000 combining marks', `a${'\u0301'.repeat(64_000)}`],
    ['"a" and 1,000,000 combining marks', `a${'\u0301'.repeat(1_000_000)}`],
    ['1 MB of "\\u202Ea\\u202Db" (overrides)', repeat('\u202Ea\u202Db', MB)],
    ['1 MB of unbalanced "\\u2067x" (isolates)', repeat('\u2067x', MB)],
    ['1 MB of balanced "\\u2066ب\\u2069 " (isolates)', repeat('\u2066ب\u2069 ', MB)],
    ['1 MB of words of 255 "ب"', repeat(`${'ب'.repeat(255)} `, MB)],
    ['a div 10,000,000 px high', '<div style="height:10000000px">x</div>'],
    ['zoom:10000', '<p style="zoom:10000">x</p>'],
    ['font-size:1e9px', '<p style="font-size:1e9px">x</p>'],
    ['mspace 100000px high and deep', '<math><mspace height="100000px" depth="100000px" width="10px"></mspace></math>'],
    ['1 MB of large-font paragraphs', paragraphs(MB, '<p style="font-size:200px">')],
    ['1 MB of zoomed paragraphs', paragraphs(MB, '<p style="zoom:50">')],
  ];
  const box = document.createElement('div');
  box.style.width = '720px';
  document.body.appendChild(box);
  const lines = [];
  for (const [name, shape] of shapes) {
    if (!window.__only.test(name)) continue;
    const start = performance.now();
    const cleaned = sanitizeHtml(prepareRichHtml(`<p>پایان توضیحات</p><p>${shape}</p>`));
    const cleanedAt = performance.now();
    box.innerHTML = `${richStyles(palette)}<div class="qv-rich-content" dir="rtl">${cleaned}</div>`;
    const height = box.getBoundingClientRect().height;
    const laidOut = performance.now();
    lines.push(
      `layout of ${name}: ${(laidOut - start).toFixed(0)} ms (clean-up ${(cleanedAt - start).toFixed(0)} ms, layout ${(laidOut - cleanedAt).toFixed(0)} ms, box ${Math.round(height)} px high)`,
    );
    box.textContent = '';
  }
  box.remove();
  return lines;
}

function printLines(engine, lines) {
  if (!lines) console.log(`whole clean-up in ${engine}: the page printed nothing`);
  else for (const line of lines) console.log(`whole clean-up in ${engine}, ${line}`);
}

function runInChromium(page, folder) {
  const dom = execFileSync(
    chromium,
    ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', `--user-data-dir=${join(folder, 'profile')}`, '--dump-dom', pathToFileURL(page).href],
    { encoding: 'utf8', timeout: Number(process.env.BENCH_TIMEOUT_MS ?? 180_000), maxBuffer: 64 << 20, stdio: ['ignore', 'pipe', 'ignore'] },
  );
  const found = /<pre id="out">([^<]*)<\/pre>/.exec(dom);
  const text = (found?.[1] ?? '').replace(/&quot;/g, '"').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');
  return text ? JSON.parse(text) : null;
}

// Serves the page's folder on loopback, opens it in MiniBrowser under xvfb-run and waits
// for the page to post its lines (null after five minutes); then ends the browser it started.
function runInWebKit(folder) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8' };
  return new Promise((resolve) => {
    let browser = null;
    const server = createServer((request, response) => {
      if (request.method === 'POST') {
        let body = '';
        request.on('data', (chunk) => (body += chunk));
        request.on('end', () => {
          response.end();
          finish(JSON.parse(body));
        });
        return;
      }
      const name = basename(new URL(request.url, 'http://localhost').pathname);
      const file = join(folder, name);
      if (!existsSync(file)) return void response.writeHead(404).end();
      response.writeHead(200, { 'content-type': types[extname(name)] ?? 'application/octet-stream' });
      response.end(readFileSync(file));
    });
    const timer = setTimeout(() => finish(null), Number(process.env.BENCH_TIMEOUT_MS ?? 300_000));
    function finish(lines) {
      clearTimeout(timer);
      server.closeAllConnections();
      server.close();
      if (browser) {
        try {
          process.kill(-browser.pid, 'SIGTERM');
        } catch {
          // Already gone.
        }
      }
      resolve(lines);
    }
    server.listen(0, '127.0.0.1', () => {
      const address = `http://127.0.0.1:${server.address().port}/bench.html`;
      const profile = join(folder, 'webkit');
      browser = spawn('xvfb-run', ['-a', miniBrowser, address], {
        detached: true,
        stdio: 'ignore',
        env: {
          ...process.env,
          DBUS_SESSION_BUS_ADDRESS: 'disabled:',
          NO_AT_BRIDGE: '1',
          XDG_DATA_HOME: profile,
          XDG_CACHE_HOME: profile,
          XDG_CONFIG_HOME: profile,
        },
      });
      browser.on('error', () => finish(null));
    });
  });
}
