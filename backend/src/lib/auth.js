import { randomBytes } from 'node:crypto';
import { unauthorized } from './errors.js';

const newToken = (kind) => `${kind}_${randomBytes(24).toString('base64url')}`;

export function issueTokens(state, userId) {
  const access = newToken('acc');
  const refresh = newToken('ref');
  state.accessTokens.set(access, {
    userId,
    expiresAt: Date.now() + state.config.accessTokenTtlSeconds * 1000,
  });
  state.refreshTokens.set(refresh, { userId });
  return { access, refresh };
}

export function issueAccessToken(state, userId) {
  const access = newToken('acc');
  state.accessTokens.set(access, {
    userId,
    expiresAt: Date.now() + state.config.accessTokenTtlSeconds * 1000,
  });
  return access;
}

export function expireAllAccessTokens(state) {
  for (const entry of state.accessTokens.values()) entry.expiresAt = 0;
}

function bearerToken(request) {
  const header = request.headers.authorization;
  if (typeof header !== 'string' || header.trim() === '') return null;
  const match = /^Bearer\s+(\S+)\s*$/i.exec(header);
  return match ? match[1] : '';
}

// The signed-in user of the request, or null when no Authorization header came. A header
// with a missing, unknown or expired token is refused with 401 even on public endpoints,
// so the client refreshes its token before it sees per-user fields such as is_enrolled.
export function authenticate(request, state) {
  const token = bearerToken(request);
  if (token === null) return null;
  const entry = token ? state.accessTokens.get(token) : undefined;
  if (!entry || entry.expiresAt <= Date.now()) {
    throw unauthorized('Given token not valid for any token type', 'token_not_valid');
  }
  const user = state.users.get(entry.userId);
  if (!user) throw unauthorized('User not found', 'user_not_found');
  return user;
}

export function requireUser(request, state) {
  const user = authenticate(request, state);
  if (!user) throw unauthorized('Authentication credentials were not provided.', 'not_authenticated');
  return user;
}
