export const enrolmentKey = (userId, courseId) => `${userId}:${courseId}`;

export function enrolUser(state, userId, courseId) {
  const key = enrolmentKey(userId, courseId);
  if (!state.enrolments.has(key)) {
    state.enrolments.set(key, { userId, courseId, completedSessions: [], enrolledAt: new Date().toISOString() });
  }
}
