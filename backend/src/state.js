import { seedEnrolments, seedUsers } from './seed/users.js';
import { seedReviews } from './seed/reviews.js';
import { seedLearning } from './seed/learning.js';
import { seedNotifications } from './seed/notifications.js';
import { seedShopState } from './seed/shop.js';
import { seedArticles } from './seed/articles.js';
import { seedContactChannels } from './seed/contact.js';
import { seedTickets } from './seed/tickets.js';

export const DEFAULT_CONFIG = Object.freeze({
  accessTokenTtlSeconds: 3600,
  // When true the refresh endpoint rotates: it answers with a new refresh token too and
  // retires the one it was given. Off by default: the reply then carries `access` only.
  rotateRefreshTokens: false,
  catalogPageSize: 12,
  // The shop's status reply: "open", "closed", "missing" (no is_closed field) or "failing".
  shopStatus: 'open',
  shopPageSize: 6,
  // How many of the seeded app banners GET /banners/ serves (0 to 3).
  appBannerCount: 3,
  // Pause between the parts of a session file's body (0: sent at once).
  slowMediaBodyMs: 0,
  // Whether a session file's body goes gzip-compressed (Content-Encoding gzip).
  compressMediaBody: false,
});

// All mutable server state lives here, so that one reset brings back the seed.
export function createState() {
  const state = {};
  resetState(state);
  return state;
}

export function resetState(state) {
  const users = seedUsers();
  Object.assign(state, {
    config: { ...DEFAULT_CONFIG },
    users: new Map(users.map((u) => [u.id, u])),
    nextUserId: Math.max(...users.map((u) => u.id)) + 1,
    // key "phone:<number>" or "email:<address>" → { code, purpose, expiresAt, attempts }
    codes: new Map(),
    pendingRegistrations: new Map(),
    accessTokens: new Map(),
    refreshTokens: new Map(),
    // key "<userId>:<courseId>" → { userId, courseId, completedSessions, enrolledAt }
    enrolments: new Map(),
    payments: new Map(),
    registrationRequests: [],
    reviews: seedReviews(),
    nextReviewId: 1000,
    notifications: seedNotifications(),
    tickets: seedTickets(),
    articles: seedArticles(),
    contactChannels: seedContactChannels(),
    contactMessages: [],
    // "<userId>:<resourceId>" of every session resource a user has viewed
    viewedResources: new Set(),
    uploads: new Map(),
    requestLog: [],
    nextLogId: 1,
    faults: [],
    ...seedShopState(),
    // requests the second media origin received
    mirrorLog: [],
    // null, or the variant of odd replies every GET under /api/ gets (test only)
    oddData: null,
  });
  seedLearning(state, users[0].passwordHash);
  for (const e of seedEnrolments()) {
    state.enrolments.set(`${e.userId}:${e.courseId}`, {
      ...e,
      enrolledAt: '2025-10-01T10:00:00+03:30',
    });
  }
  return state;
}
