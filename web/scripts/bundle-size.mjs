// Prints the size of the exported entry script, raw and Brotli-compressed, the
// way the desktop host stores it. Run after `npm run export`.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const dir = join(import.meta.dirname, '..', 'dist', '_expo', 'static', 'js', 'web');

let entries;
try {
  entries = readdirSync(dir).filter((name) => /^entry-.*\.js$/.test(name));
} catch {
  entries = [];
}
if (entries.length === 0) {
  console.error(`No entry script under ${dir}; run "npm run export" first.`);
  process.exit(1);
}

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
for (const name of entries) {
  const raw = readFileSync(join(dir, name));
  const brotli = brotliCompressSync(raw, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: raw.length },
  });
  console.log(`${name}`);
  console.log(`  raw:    ${raw.length} bytes (${kib(raw.length)})`);
  console.log(`  brotli: ${brotli.length} bytes (${kib(brotli.length)})`);
}
