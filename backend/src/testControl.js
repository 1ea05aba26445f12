import { expireAllAccessTokens } from './lib/auth.js';
import { addFault, describeFault } from './lib/faults.js';
import { emailKey, phoneKey } from './lib/codes.js';
import { DEFAULT_CONFIG, resetState } from './state.js';

// Test-only routes, mounted under /__test__/. Never part of the platform's API.
export default async function testControl(app) {
  const { state } = app;

  app.get('/health', async () => ({ ok: true }));

  app.post('/reset', async () => {
    resetState(state);
    return { ok: true };
  });

  app.get('/otp', async (request, reply) => {
    const { phone, email } = request.query;
    const key = phone !== undefined ? phoneKey(phone) : email !== undefined ? emailKey(email) : null;
    const entry = key && state.codes.get(key);
    if (!entry) return reply.code(404).send({ detail: 'no code for that phone or email' });
    return { code: entry.code, purpose: entry.purpose };
  });

  app.get('/requests', async () => state.requestLog);
  app.delete('/requests', async () => {
    state.requestLog.length = 0;
    return { ok: true };
  });

  app.get('/faults', async () => state.faults.map(describeFault));
  app.post('/faults', async (request, reply) => {
    const specs = Array.isArray(request.body) ? request.body : [request.body];
    const added = [];
    for (const spec of specs) {
      const result = addFault(state, spec);
      if (result.error) return reply.code(400).send({ detail: result.error });
      added.push(result.fault);
    }
    return { ok: true, faults: added };
  });
  app.delete('/faults', async () => {
    state.faults.length = 0;
    return { ok: true };
  });

  // Odd data: { variant: 0 | 1 } turns it on, { variant: null } off.
  app.post('/odd-data', async (request, reply) => {
    const variant = request.body?.variant ?? null;
    if (variant !== null && variant !== 0 && variant !== 1) {
      return reply.code(400).send({ detail: 'variant must be 0, 1 or null' });
    }
    state.oddData = variant;
    return { variant };
  });

  app.get('/config', async () => state.config);
  app.post('/config', async (request, reply) => {
    const body = request.body ?? {};
    for (const [key, value] of Object.entries(body)) {
      if (!(key in DEFAULT_CONFIG) || typeof value !== typeof DEFAULT_CONFIG[key]) {
        return reply.code(400).send({ detail: `unknown or mistyped setting ${key}` });
      }
    }
    Object.assign(state.config, body);
    return state.config;
  });

  app.post('/expire-access-tokens', async () => {
    expireAllAccessTokens(state);
    return { ok: true };
  });
}
