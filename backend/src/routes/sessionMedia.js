import { readFileSync } from 'node:fs';
import path from 'node:path';
import { Readable } from 'node:stream';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { buildSamplePdf } from '../lib/samplePdf.js';

const MEDIA_ROOT = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'media');
const fromDisk = (relative, type) => ({ type, body: () => readFileSync(path.join(MEDIA_ROOT, relative)) });
const generated = (make, type) => {
  let cached = null;
  return { type, body: () => (cached ??= make()) };
};

// Downloadable copies of session media, answered whole with their length.
export const SESSION_FILES = {
  'intro-360.mp4': fromDisk('videos/intro-360.mp4', 'video/mp4'),
  'intro-720.mp4': fromDisk('videos/intro-720.mp4', 'video/mp4'),
  'lesson.mp3': fromDisk('audio/lesson.mp3', 'audio/mpeg'),
  'lesson.m4a': fromDisk('audio/lesson.m4a', 'audio/mp4'),
  'wiring.zip': fromDisk('files/wiring.zip', 'application/zip'),
  'notes.pdf': generated(() => buildSamplePdf(4, 'Workshop notes'), 'application/pdf'),
  'manual-300.pdf': generated(() => buildSamplePdf(300, 'Complete manual'), 'application/pdf'),
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const SLOW_CHUNKS = 8;

// With `slowMediaBodyMs` set, the body trickles out in eight parts with that pause
// between them, so a client's progress can be watched.
async function* slowly(buffer, pauseMs) {
  const size = Math.ceil(buffer.length / SLOW_CHUNKS);
  for (let start = 0; start < buffer.length; start += size) {
    yield buffer.subarray(start, start + size);
    if (start + size < buffer.length) await sleep(pauseMs);
  }
}

export function sessionFileHandler(state) {
  return async (request, reply) => {
    const file = Object.hasOwn(SESSION_FILES, request.params.name) ? SESSION_FILES[request.params.name] : null;
    if (!file) return reply.code(404).send({ detail: 'Not found.' });
    // With `compressMediaBody` set, the body goes gzip-compressed under its compressed length,
    // as a server or proxy that compresses what it sends answers.
    const compressed = state.config.compressMediaBody;
    const body = compressed ? gzipSync(file.body()) : file.body();
    if (compressed) reply.header('Content-Encoding', 'gzip');
    reply.header('Content-Type', file.type).header('Content-Length', String(body.length));
    const pause = state.config.slowMediaBodyMs;
    if (request.method === 'HEAD') return reply.send();
    return reply.send(pause > 0 ? Readable.from(slowly(body, pause)) : body);
  };
}

export default async function sessionMediaRoutes(app) {
  app.get('/media/session-files/:name', sessionFileHandler(app.state));
}

// Test-only: what the second origin received.
export async function sessionMediaControl(app) {
  app.get('/mirror-requests', async () => app.state.mirrorLog);
}
