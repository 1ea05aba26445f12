// Serves an exported web folder the way the desktop host answers its page origin:
// the exact path, then path + ".html", then path + "/index.html", then "/index.html".
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';

const TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.json': 'application/json',
  '.css': 'text/css',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.webp': 'image/webp',
  '.svg': 'image/svg+xml',
  '.ico': 'image/vnd.microsoft.icon',
  '.glb': 'model/gltf-binary',
};

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

export function lookupCandidates(pathname) {
  const key = pathname.replace(/\/+$/, '') || '';
  return [key || '/index.html', `${key}.html`, `${key}/index.html`, '/index.html'];
}

export function startStaticServer({ root, port, host = '127.0.0.1' }) {
  const base = resolve(root);
  const server = createServer(async (req, res) => {
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    for (const candidate of lookupCandidates(pathname)) {
      const file = normalize(join(base, candidate));
      if (!file.startsWith(base)) continue;
      if (await isFile(file)) {
        const body = await readFile(file);
        res.writeHead(200, {
          'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
          'Cache-Control': 'no-store',
        });
        res.end(body);
        return;
      }
    }
    res.writeHead(500, { 'Content-Type': 'text/plain' }).end(`asset not found: ${pathname}`);
  });
  return new Promise((done) => server.listen(port, host, () => done(server)));
}

if (process.argv[1] && import.meta.url === `file://${process.argv[1]}`) {
  const root = process.argv[2] ?? '../web/dist';
  const port = Number(process.env.PORT ?? 8081);
  startStaticServer({ root, port }).then(() => console.log(`static ${root} on http://127.0.0.1:${port}`));
}
