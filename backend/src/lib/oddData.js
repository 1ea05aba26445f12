// Test-only: turns every JSON reply of a GET under /api/ into odd but plausible data, so
// the client can be tried against a backend it cannot trust. Deterministic: the same
// reply always comes out the same way.
//   variant 0: lists gain null, empty-object and scalar items; every other field swaps
//              text and number; image fields become objects; "__proto__" and
//              "constructor" keys appear.
//   variant 1: as 0, and every field swaps and `results` goes missing.
const IMAGE_FIELD = /(image|cover|avatar|thumbnail|banner|picture|photo|logo|icon)/i;

function ownKey(target, key, value) {
  Object.defineProperty(target, key, { value, enumerable: true, configurable: true, writable: true });
}

function swapScalar(value) {
  if (typeof value === 'string') return value.length;
  if (typeof value === 'number') return `${value}x`;
  if (typeof value === 'boolean') return value ? 'yes' : 0;
  return value;
}

export function oddify(value, variant = 0) {
  if (Array.isArray(value)) {
    return [null, ...value.map((item) => oddify(item, variant)), {}, 7, 'text'];
  }
  if (value === null || typeof value !== 'object') return value;
  const odd = {};
  Object.entries(value).forEach(([key, field], index) => {
    if (key === 'results' && variant === 1) return;
    if (key === 'id') return ownKey(odd, key, field);
    if (IMAGE_FIELD.test(key) && (typeof field === 'string' || field === null)) {
      return ownKey(odd, key, { url: field, width: 'wide' });
    }
    if (field !== null && typeof field === 'object') return ownKey(odd, key, oddify(field, variant));
    const swap = variant === 1 || index % 2 === 1;
    ownKey(odd, key, swap ? swapScalar(field) : field);
  });
  ownKey(odd, '__proto__', { polluted: true });
  ownKey(odd, 'constructor', 'odd');
  return odd;
}

export function installOddData(app) {
  const { state } = app;
  app.addHook('onSend', async (request, reply, payload) => {
    if (state.oddData === null || state.oddData === undefined) return payload;
    if (request.method !== 'GET' || !request.url.startsWith('/api/')) return payload;
    const type = String(reply.getHeader('content-type') ?? '');
    if (!type.includes('application/json') || typeof payload !== 'string') return payload;
    try {
      return JSON.stringify(oddify(JSON.parse(payload), state.oddData));
    } catch {
      return payload;
    }
  });
}
