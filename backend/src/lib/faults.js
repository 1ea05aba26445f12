import { Transform } from 'node:stream';

// Injected failures for tests: per method and path, a delay, a status with a body (of
// the given content type: a proxy's HTML page in place of a success), a dropped connection, or a slow body, optionally only for the next `times` requests.
// Body faults shape a reply that is otherwise served as usual: `bytesPerSecond` paces it
// out steadily, `stallAfterBytes` sends that much and then holds the connection silent,
// and `cutAfterBytes` sends that much, cuts the connection and drops every later request
// on the path (the server is gone) until the faults are cleared. `emptyBody` lets the route
// do its work and drops its reply's body, answering with `status` when given (a bodiless 201).
const count = (value) => (Number.isInteger(value) && value >= 0 ? value : null);
function pathPattern(path) {
  const escaped = path.replace(/[.+?^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '[^/]*');
  return new RegExp(`^(?:/api)?${escaped}$`);
}

const FIELDS = new Set(['method', 'path', 'delayMs', 'status', 'body', 'contentType', 'drop', 'times', 'bytesPerSecond', 'stallAfterBytes', 'cutAfterBytes', 'emptyBody']);

export function addFault(state, spec) {
  if (!spec || typeof spec.path !== 'string' || !spec.path.startsWith('/')) {
    return { error: 'path is required and must begin with "/"' };
  }
  // A misspelt or retired switch would otherwise leave the reply as it was, unnoticed.
  const unknown = Object.keys(spec).find((key) => !FIELDS.has(key));
  if (unknown !== undefined) return { error: `unknown fault field "${unknown}"` };
  const fault = {
    method: typeof spec.method === 'string' ? spec.method.toUpperCase() : null,
    path: spec.path,
    pattern: pathPattern(spec.path.startsWith('/api/') ? spec.path.slice(4) : spec.path),
    delayMs: Number(spec.delayMs) > 0 ? Number(spec.delayMs) : 0,
    status: Number.isInteger(spec.status) ? spec.status : null,
    body: spec.body,
    contentType: typeof spec.contentType === 'string' ? spec.contentType : null,
    drop: Boolean(spec.drop),
    times: Number.isInteger(spec.times) && spec.times > 0 ? spec.times : null,
    bytesPerSecond: Number(spec.bytesPerSecond) > 0 ? Number(spec.bytesPerSecond) : 0,
    stallAfterBytes: count(spec.stallAfterBytes),
    cutAfterBytes: count(spec.cutAfterBytes),
    emptyBody: Boolean(spec.emptyBody),
    hits: 0,
  };
  state.faults.push(fault);
  return { fault: describeFault(fault) };
}

export const describeFault = ({ pattern, ...rest }) => rest;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function takeFault(state, method, path) {
  const index = state.faults.findIndex(
    (f) => (f.method === null ? method !== 'OPTIONS' : f.method === method) && f.pattern.test(path),
  );
  if (index < 0) return null;
  const fault = state.faults[index];
  fault.hits += 1;
  if (fault.times !== null && fault.hits >= fault.times) state.faults.splice(index, 1);
  return fault;
}

export function installFaults(app) {
  const { state } = app;
  app.addHook('preHandler', async (request, reply) => {
    const path = request.url.split('?')[0];
    if (path.startsWith('/__test__/')) return;
    const fault = takeFault(state, request.method, path);
    if (!fault) return;
    if (fault.delayMs) await sleep(fault.delayMs);
    if (fault.drop) {
      if (request.logEntry) request.logEntry.dropped = true;
      reply.hijack();
      request.raw.socket.destroy();
      return;
    }
    if (fault.emptyBody) {
      request.bodyFault = fault;
      return;
    }
    if (fault.bytesPerSecond || fault.stallAfterBytes !== null || fault.cutAfterBytes !== null) {
      request.bodyFault = fault;
      // Answered in full, never as "not modified": a client's cached copy must not hide the fault.
      for (const name of ['if-none-match', 'if-modified-since', 'if-range']) delete request.raw.headers[name];
      // The server going away ends with this reply: later requests find nobody.
      if (fault.cutAfterBytes !== null) fault.drop = true;
      return;
    }
    if (fault.status !== null) {
      reply.code(fault.status);
      if (fault.body === undefined) return reply.send();
      if (typeof fault.body === 'string') return reply.type(fault.contentType ?? 'text/plain; charset=utf-8').send(fault.body);
      return reply.send(fault.body);
    }
  });
  app.addHook('onSend', async (request, reply, payload) => {
    const fault = request.bodyFault;
    if (fault?.emptyBody) {
      if (fault.status !== null) reply.code(fault.status);
      reply.removeHeader('content-type');
      reply.removeHeader('content-length');
      return '';
    }
    if (!fault || payload === null || payload === undefined) return payload;
    const shaped = shapeBody(fault, request.raw.socket);
    if (typeof payload.pipe === 'function') return payload.pipe(shaped);
    shaped.end(payload);
    return shaped;
  });
}

// A pass-through stream that paces, holds or cuts what flows through it.
function shapeBody(fault, socket) {
  let sent = 0;
  const limit = fault.cutAfterBytes ?? fault.stallAfterBytes;
  return new Transform({
    async transform(chunk, _encoding, done) {
      const data = Buffer.from(chunk);
      const room = limit === null ? data.length : Math.max(0, limit - sent);
      const part = data.subarray(0, room);
      if (fault.bytesPerSecond) {
        const step = Math.max(1, Math.round(fault.bytesPerSecond / 10));
        for (let at = 0; at < part.length; at += step) {
          this.push(part.subarray(at, at + step));
          await sleep((Math.min(step, part.length - at) / fault.bytesPerSecond) * 1000);
        }
      } else if (part.length) {
        this.push(part);
      }
      sent += part.length;
      if (part.length === data.length) return done();
      // The limit is reached: cut the connection, or keep it open and say nothing more.
      if (fault.cutAfterBytes !== null) setTimeout(() => socket.destroy(), 50);
    },
  });
}
