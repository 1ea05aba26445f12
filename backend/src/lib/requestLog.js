import { summarisePart } from './uploads.js';

// Records every /api request (preflights aside) so tests can check what the client sent.
export function installRequestLog(app) {
  const { state } = app;

  app.addHook('onRequest', async (request) => {
    const [path, query = ''] = request.url.split(/\?(.*)/s);
    if (request.method === 'OPTIONS' || !(path === '/api' || path.startsWith('/api/'))) return;
    const entry = {
      id: state.nextLogId++,
      method: request.method,
      path,
      query,
      headers: { ...request.headers },
      body: null,
      status: null,
      at: new Date().toISOString(),
    };
    request.logEntry = entry;
    state.requestLog.push(entry);
  });

  app.addHook('preHandler', async (request) => {
    if (!request.logEntry) return;
    request.logEntry.body = loggedBody(request);
    // The names of a multipart body's parts in the order they arrived.
    if (request.isMultipart?.() && request.body && typeof request.body === 'object') {
      request.logEntry.parts = Object.keys(request.body);
    }
  });

  app.addHook('onResponse', async (request, reply) => {
    if (request.logEntry && !request.logEntry.dropped) request.logEntry.status = reply.statusCode;
  });
}

function loggedBody(request) {
  const body = request.body;
  if (body === undefined || body === null) return null;
  if (request.isMultipart?.() && typeof body === 'object') {
    const fields = {};
    for (const [key, value] of Object.entries(body)) {
      fields[key] = Array.isArray(value) ? value.map(summarisePart) : summarisePart(value);
    }
    return fields;
  }
  return body;
}
