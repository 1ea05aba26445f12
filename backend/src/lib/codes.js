import { randomInt } from 'node:crypto';

const CODE_TTL_MS = 5 * 60 * 1000;
// A code dies after this many wrong guesses, so six digits cannot be walked through.
const MAX_ATTEMPTS = 5;

export function issueCode(state, key, purpose, print) {
  const code = String(randomInt(0, 1_000_000)).padStart(6, '0');
  state.codes.set(key, { code, purpose, expiresAt: Date.now() + CODE_TTL_MS, attempts: 0 });
  if (print) console.log(`[one-time code] ${key} ${purpose}: ${code}`);
  return code;
}

// Consumes the code when it matches; answers whether it did.
export function consumeCode(state, key, purpose, code) {
  const entry = state.codes.get(key);
  if (!entry || entry.purpose !== purpose || entry.expiresAt <= Date.now()) return false;
  if (String(code ?? '').trim() !== entry.code) {
    entry.attempts += 1;
    if (entry.attempts >= MAX_ATTEMPTS) state.codes.delete(key);
    return false;
  }
  state.codes.delete(key);
  return true;
}

export const phoneKey = (phone) => `phone:${phone}`;
export const emailKey = (email) => `email:${String(email).trim().toLowerCase()}`;
