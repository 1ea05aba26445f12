// Copies the pdf.js worker of the installed (pinned) package into public/, so the
// export serves it from the application's own origin and the host embeds it.
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const webRoot = join(dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(import.meta.url);
const packageDir = dirname(require.resolve('pdfjs-dist/package.json', { paths: [webRoot] }));
const { version } = JSON.parse(readFileSync(join(packageDir, 'package.json'), 'utf8'));
const target = join(webRoot, 'public', 'pdfjs');
mkdirSync(target, { recursive: true });
for (const name of readdirSync(target)) {
  if (name.startsWith('pdf.worker-')) rmSync(join(target, name));
}
copyFileSync(join(packageDir, 'build', 'pdf.worker.min.mjs'), join(target, `pdf.worker-${version}.min.mjs`));
console.log(`pdf.js worker ${version} copied to public/pdfjs`);
