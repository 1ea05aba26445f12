// Times the clean-up of hostile rich content; prints one line per input.
//  - prepareRichHtml on 1 MB inputs aimed at its expressions;
//  - the whole clean-up (prepare, bound, sanitise) in jsdom on the shapes that froze the
//    page: formatting tags re-opened in every paragraph, and nested filters. jsdom is
//    slower than a browser; compare the lines with each other, not with a frame budget.
// Run: node scripts/bench-rich-html.mjs
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const ts = require('typescript');

// Compiles the components' modules on their own; media addresses are left as written.
const stubs = { '@/services/media': { resolveMediaUrl: (value) => value } };
const loaded = new Map();
function load(name) {
  if (!loaded.has(name)) {
    const source = readFileSync(join(here, '..', 'components', `${name}.ts`), 'utf8');
    const { outputText } = ts.transpileModule(source, {
      compilerOptions: { module: ts.ModuleKind.CommonJS, target: ts.ScriptTarget.ES2022, esModuleInterop: true },
    });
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
