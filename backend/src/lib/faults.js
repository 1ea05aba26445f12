// Injected failures for tests: per method and path, a delay, a status with a body, a
// dropped connection, or a body that trickles in (and may then fall silent), optionally
// only for the next `times` requests.
function pathPattern(path) {
  const escaped = path.replace(/[.+?^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '[^/]*');
  return new RegExp(`^(?:/api)?${escaped}$`);
}

export function addFault(state, spec) {
  if (!spec || typeof spec.path !== 'string' || !spec.path.startsWith('/')) {
    return { error: 'path is required and must begin with "/"' };
  }
  const fault = {
    method: typeof spec.method === 'string' ? spec.method.toUpperCase() : null,
    path: spec.path,
    pattern: pathPattern(spec.path.startsWith('/api/') ? spec.path.slice(4) : spec.path),
    delayMs: Number(spec.delayMs) > 0 ? Number(spec.delayMs) : 0,
    status: Number.isInteger(spec.status) ? spec.status : null,
    body: spec.body,
    drop: Boolean(spec.drop),
    trickle: readTrickle(spec.trickle),
    times: Number.isInteger(spec.times) && spec.times > 0 ? spec.times : null,
    hits: 0,
  };
  state.faults.push(fault);
  return { fault: describeFault(fault) };
}

// `count` chunks of `bytes` bytes, one every `everyMs`; then the reply ends, or with
// `stall` the connection stays open and silent until the client gives up.
function readTrickle(spec) {
  if (!spec || typeof spec !== 'object') return null;
  const whole = (value, fallback) => (Number.isInteger(value) && value >= 0 ? value : fallback);
  return { bytes: whole(spec.bytes, 1024), everyMs: whole(spec.everyMs, 1000), count: whole(spec.count, 1), stall: Boolean(spec.stall) };
}

const STALL_GIVE_UP_MS = 120_000;

function trickleReply(request, reply, { bytes, everyMs, count, stall }) {
  reply.hijack();
  const response = reply.raw;
  // The headers set so far (CORS among them) go out at once, the body in chunks.
  response.writeHead(200, { ...reply.getHeaders(), 'content-type': 'application/octet-stream', 'cache-control': 'no-store' });
  let sent = 0;
  let giveUp = null;
  const timer = setInterval(() => {
    if (sent < count) {
      response.write(Buffer.alloc(bytes, 0x2e));
      sent += 1;
      return;
    }
    clearInterval(timer);
    if (!stall) response.end();
    else giveUp = setTimeout(() => response.destroy(), STALL_GIVE_UP_MS);
  }, everyMs);
  request.raw.socket.once('close', () => {
    clearInterval(timer);
    clearTimeout(giveUp);
  });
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
    if (fault.trickle) return trickleReply(request, reply, fault.trickle);
    if (fault.drop) {
      if (request.logEntry) request.logEntry.dropped = true;
      reply.hijack();
      request.raw.socket.destroy();
      return;
    }
    if (fault.status !== null) {
      reply.code(fault.status);
      if (fault.body === undefined) return reply.send();
      if (typeof fault.body === 'string') return reply.type('text/plain; charset=utf-8').send(fault.body);
      return reply.send(fault.body);
    }
  });
}
