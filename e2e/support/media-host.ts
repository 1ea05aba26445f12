// A small loopback server standing in for the platform's media host: it serves the sample
// backend's stand-ins under backend/media/foreign/ ("/car/<course>/<file>") with byte ranges,
// so media can seek, and records the headers of every request.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer, type IncomingHttpHeaders, type Server } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';

const ROOT = resolve(__dirname, '..', '..', 'backend', 'media', 'foreign');

const TYPES: Record<string, string> = {
  '.mp4': 'video/mp4',
  '.mp3': 'audio/mpeg',
  '.pdf': 'application/pdf',
  '.jpg': 'image/jpeg',
};

export type MediaRequest = { method: string; path: string; headers: IncomingHttpHeaders };

export type MediaHost = { requests: MediaRequest[]; close: () => Promise<void> };


export async function startMediaHost(port: number): Promise<MediaHost> {
  const host: MediaHost = { requests: [], close: async () => {} };
  const server: Server = createServer(async (req, res) => {
    const url = new URL(req.url ?? '/', 'http://media');
    host.requests.push({ method: req.method ?? 'GET', path: url.pathname, headers: req.headers });
    res.setHeader('Access-Control-Allow-Origin', '*');
    res.setHeader('Access-Control-Allow-Headers', 'Range, Accept, Accept-Language');
    res.setHeader('Access-Control-Expose-Headers', 'Content-Length, Content-Range, Accept-Ranges');
    if (req.method === 'OPTIONS') return void res.writeHead(204).end();
    let file: string;
    try {
      file = normalize(join(ROOT, decodeURIComponent(url.pathname)));
    } catch {
      return void res.writeHead(400).end();
    }
    const info = file.startsWith(ROOT + '/') ? await stat(file).catch(() => null) : null;
    if (!info?.isFile()) return void res.writeHead(404).end();
    const type = TYPES[extname(file).toLowerCase()] ?? 'application/octet-stream';
    const range = /^bytes=(\d*)-(\d*)$/.exec(req.headers.range ?? '');
    let start = 0;
    let end = info.size - 1;
    if (range && (range[1] || range[2])) {
      start = range[1] ? Number(range[1]) : Math.max(0, info.size - Number(range[2]));
      end = range[1] && range[2] ? Math.min(Number(range[2]), info.size - 1) : info.size - 1;
      if (start > end || start >= info.size) {
        return void res.writeHead(416, { 'Content-Range': `bytes */${info.size}` }).end();
      }
      res.writeHead(206, {
        'Content-Type': type,
        'Accept-Ranges': 'bytes',
        'Content-Length': end - start + 1,
        'Content-Range': `bytes ${start}-${end}/${info.size}`,
      });
    } else {
      res.writeHead(200, { 'Content-Type': type, 'Accept-Ranges': 'bytes', 'Content-Length': info.size });
    }
    if (req.method === 'HEAD') return void res.end();
    createReadStream(file, { start, end }).pipe(res);
  });
  await new Promise<void>((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done());
  });
  host.close = () =>
    new Promise<void>((done) => {
      server.closeAllConnections();
      server.close(() => done());
    });
  return host;
}
