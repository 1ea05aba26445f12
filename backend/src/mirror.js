import Fastify from 'fastify';
import cors from '@fastify/cors';
import { isAppOrigin } from './lib/origins.js';
import { sessionFileHandler } from './routes/sessionMedia.js';

// The second origin: session files only, no API, no credentials. It shares the API
// server's state, so the API's reset and config switches reach it too. Every request it
// gets is kept (method, path, headers) for tests to read from the API's control routes.
export async function buildMirror(state) {
  const mirror = Fastify({ logger: false });
  await mirror.register(cors, {
    origin: (origin, callback) => callback(null, origin === undefined || isAppOrigin(origin)),
    methods: ['GET', 'HEAD', 'OPTIONS'],
    allowedHeaders: ['Authorization', 'Range'],
    exposedHeaders: ['Content-Length'],
  });
  mirror.addHook('onRequest', async (request) => {
    state.mirrorLog.push({ method: request.method, path: request.url.split('?')[0], headers: { ...request.headers } });
  });
  mirror.get('/media/session-files/:name', sessionFileHandler(state));
  mirror.setNotFoundHandler((request, reply) => reply.code(404).send({ detail: 'Not found.' }));
  return mirror;
}
