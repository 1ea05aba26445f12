// Times prepareRichHtml on 1 MB of hostile input; prints one line per input.
// Run: node scripts/bench-rich-html.mjs
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const ts = require('typescript');

// Compiles the module on its own; media addresses are left as written.
function loadPrepareRichHtml() {
  const source = readFileSync(join(here, '..', 'components', 'richHtml.ts'), 'utf8');
  const { outputText } = ts.transpileModule(source, {
    compilerOptions: { module: ts.ModuleKind.CommonJS, target: ts.ScriptTarget.ES2022 },
  });
  const module = { exports: {} };
  const stubs = { '@/services/media': { resolveMediaUrl: (value) => value } };
  new Function('module', 'exports', 'require', outputText)(module, module.exports, (name) => stubs[name]);
  return module.exports.prepareRichHtml;
}

const prepareRichHtml = loadPrepareRichHtml();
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
  const start = performance.now();
  prepareRichHtml(input);
  const ms = performance.now() - start;
  console.log(`prepareRichHtml 1 MB of ${JSON.stringify(name)}: ${ms.toFixed(1)} ms`);
}
