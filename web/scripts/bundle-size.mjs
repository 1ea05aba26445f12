// Prints the size of the exported entry script and the total of every script the home
// tab loads (the entry plus the 3D model's chunk), raw and Brotli-compressed the way
// the desktop host stores them. Run after `npm run export`.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const dir = join(import.meta.dirname, '..', 'dist', '_expo', 'static', 'js', 'web');
// Chunks the home tab fetches on top of the entry script.
const HOME_CHUNKS = [/^EcuModelCanvas-.*\.js$/];
const ENTRY_BUDGET_BROTLI = 1_000_000;

let names;
try {
  names = readdirSync(dir).filter((name) => name.endsWith('.js'));
} catch {
  names = [];
}
const entries = names.filter((name) => /^entry-.*\.js$/.test(name));
if (entries.length === 0) {
  console.error(`No entry script under ${dir}; run "npm run export" first.`);
  process.exit(1);
}

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
function measure(name) {
  const raw = readFileSync(join(dir, name));
  const brotli = brotliCompressSync(raw, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: raw.length },
  });
  return { name, raw: raw.length, brotli: brotli.length };
}
function print(label, { raw, brotli }) {
  console.log(label);
  console.log(`  raw:    ${raw} bytes (${kib(raw)})`);
  console.log(`  brotli: ${brotli} bytes (${kib(brotli)})`);
}

const entrySizes = entries.map(measure);
for (const size of entrySizes) {
  print(size.name, size);
  const verdict = size.brotli < ENTRY_BUDGET_BROTLI ? 'within' : 'OVER';
  console.log(`  ${verdict} the entry budget of ${ENTRY_BUDGET_BROTLI} bytes Brotli`);
}

const homeChunks = names.filter((name) => HOME_CHUNKS.some((pattern) => pattern.test(name))).map(measure);
for (const size of homeChunks) print(size.name, size);
const total = [...entrySizes, ...homeChunks].reduce(
  (sum, size) => ({ raw: sum.raw + size.raw, brotli: sum.brotli + size.brotli }),
  { raw: 0, brotli: 0 },
);
print(`every script the home loads (${entrySizes.length + homeChunks.length} files)`, total);
