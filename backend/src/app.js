import path from 'node:path';
import { fileURLToPath } from 'node:url';
import Fastify from 'fastify';
import cors from '@fastify/cors';
import multipart from '@fastify/multipart';
import fastifyStatic from '@fastify/static';
import { HttpError } from './lib/errors.js';
import { installFaults } from './lib/faults.js';
import { installOddData } from './lib/oddData.js';
import { isAppOrigin } from './lib/origins.js';
import { installRequestLog } from './lib/requestLog.js';
import accountRoutes from './routes/account.js';
import articleRoutes from './routes/articles.js';
import ticketRoutes, { ticketTestRoutes } from './routes/tickets.js';
import authRoutes from './routes/auth.js';
import courseRoutes from './routes/courses.js';
import learningRoutes from './routes/learning.js';
import paymentRoutes from './routes/payments.js';
import sessionRoutes from './routes/sessions.js';
import sessionMediaRoutes, { sessionMediaControl } from './routes/sessionMedia.js';
import teacherRoutes from './routes/teachers.js';
import pageRoutes from './routes/pages.js';
import shopRoutes, { shopMediaRoutes } from './routes/shop.js';
import invoiceRoutes from './routes/invoices.js';
import { createState } from './state.js';
import testControl from './testControl.js';

const MEDIA_ROOT = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'media');

export async function buildApp({ printOtp = false } = {}) {
  const app = Fastify({ logger: false, bodyLimit: 12 * 1024 * 1024 });
  app.decorate('state', createState());
  app.decorate('printOtp', printOtp);

  await app.register(cors, {
    origin: (origin, callback) => callback(null, origin === undefined || isAppOrigin(origin)),
    methods: ['GET', 'HEAD', 'POST', 'PUT', 'PATCH', 'DELETE', 'OPTIONS'],
    allowedHeaders: ['Authorization', 'Content-Type', 'Accept', 'Accept-Language', 'Range'],
    exposedHeaders: ['Content-Length', 'Content-Range', 'Accept-Ranges'],
    maxAge: 600,
  });
  await app.register(multipart, {
    attachFieldsToBody: true,
    limits: { fileSize: 10 * 1024 * 1024, files: 4 },
  });

  // An empty JSON body counts as no body rather than a parse error.
  app.removeContentTypeParser('application/json');
  app.addContentTypeParser('application/json', { parseAs: 'string' }, (request, body, done) => {
    if (body.trim() === '') return done(null, null);
    try {
      done(null, JSON.parse(body));
    } catch {
      done(new HttpError(400, { detail: 'JSON parse error: the request body is not valid JSON.' }));
    }
  });
  // The fake gateway's forms post url-encoded fields.
  app.addContentTypeParser(
    'application/x-www-form-urlencoded',
    { parseAs: 'string' },
    (request, body, done) => done(null, Object.fromEntries(new URLSearchParams(body))),
  );

  installRequestLog(app);
  installFaults(app);
  installOddData(app);

  app.setErrorHandler((error, request, reply) => {
    if (error instanceof HttpError) return reply.code(error.status).send(error.body);
    const status = error.statusCode ?? 500;
    if (status >= 500) console.error(error);
    return reply.code(status).send({ detail: status >= 500 ? 'Internal server error.' : error.message });
  });
  app.setNotFoundHandler((request, reply) => reply.code(404).send({ detail: 'Not found.' }));

  await app.register(testControl, { prefix: '/__test__' });
  await app.register(sessionMediaControl, { prefix: '/__test__' });
  await app.register(authRoutes, { prefix: '/api' });
  await app.register(courseRoutes, { prefix: '/api' });
  await app.register(learningRoutes, { prefix: '/api' });
  await app.register(paymentRoutes, { prefix: '/api' });
  await app.register(teacherRoutes, { prefix: '/api' });
  await app.register(sessionRoutes, { prefix: '/api' });
  await app.register(accountRoutes, { prefix: '/api' });
  await app.register(shopRoutes, { prefix: '/api' });
  await app.register(invoiceRoutes);
  await app.register(shopMediaRoutes);
  await app.register(ticketRoutes, { prefix: '/api' });
  await app.register(articleRoutes, { prefix: '/api' });
  await app.register(ticketTestRoutes, { prefix: '/__test__' });
  await app.register(pageRoutes);
  await app.register(sessionMediaRoutes);

  // Uploaded avatars and review files, kept in memory until the next reset.
  app.get('/media/uploads/:name', async (request, reply) => {
    const upload = app.state.uploads.get(request.params.name);
    if (!upload) return reply.code(404).send({ detail: 'Not found.' });
    return reply.type(upload.mimetype).send(upload.buffer);
  });
  // Served with Range support, so videos can seek.
  await app.register(fastifyStatic, { root: MEDIA_ROOT, prefix: '/media/', index: false, list: false });

  return app;
}
