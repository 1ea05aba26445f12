import { hashPassword } from '../lib/passwords.js';

// The sample accounts' password comes from the environment; the default is the one the
// test suites sign in with.
export const SEED_PASSWORD = process.env.SAMPLE_USER_PASSWORD ?? 'Passw0rd!';

const seedHash = hashPassword(SEED_PASSWORD);

// Hashed once per process: every reset reuses the same records.
export function seedUsers() {
  return [
    {
      id: 1,
      phone: '09121111111',
      email: 'sara@example.com',
      first_name: 'سارا',
      last_name: 'محمدی',
      national_code: '0012345678',
      avatar: null,
      passwordHash: seedHash,
      password_change_requires_old_password: true,
      date_joined: '2025-03-21T09:30:00+03:30',
    },
    {
      // Signs in by SMS code only: no password yet.
      id: 2,
      phone: '09122222222',
      email: '',
      first_name: 'رضا',
      last_name: 'کریمی',
      national_code: '0023456789',
      avatar: '/media/covers/intro-poster.jpg',
      passwordHash: null,
      password_change_requires_old_password: false,
      date_joined: '2025-06-02T14:10:00+03:30',
    },
    {
      // Has a password but may change it without giving the current one.
      id: 3,
      phone: '09123333333',
      email: '',
      first_name: 'مریم',
      last_name: 'احمدی',
      national_code: '0034567890',
      avatar: null,
      passwordHash: seedHash,
      password_change_requires_old_password: false,
      date_joined: '2025-09-10T08:00:00+03:30',
    },
    {
      // A full library: three online courses and two packages, one progress out of
      // range and one missing.
      id: 11,
      phone: '09125550110',
      email: '',
      first_name: 'پویا',
      last_name: 'نادری',
      national_code: '0045678901',
      avatar: '/media/covers/cover-2.jpg',
      passwordHash: seedHash,
      password_change_requires_old_password: true,
      date_joined: '2025-11-01T09:00:00+03:30',
    },
  ];
}

// Enrolments of the sample accounts: course id → completed session ids.
export function seedEnrolments() {
  return [
    { userId: 1, courseId: 6, completedSessions: [601, 602, 603] },
    { userId: 1, courseId: 4, completedSessions: [] },
    { userId: 11, courseId: 1, completedSessions: [], progress: { percentage: 140, completed_sessions: 9, total_sessions: 6 } },
    { userId: 11, courseId: 5, completedSessions: [], progress: null },
    { userId: 11, courseId: 6, completedSessions: [601] },
    { userId: 11, courseId: 4, completedSessions: [] },
    { userId: 11, courseId: 9, completedSessions: [] },
  ];
}

// The public user record the client reads (profile and sign-in replies).
export function publicUser(user) {
  const name = user.name ?? [user.first_name, user.last_name].filter(Boolean).join(' ');
  return {
    id: user.id,
    name,
    first_name: user.first_name,
    last_name: user.last_name,
    phone: user.phone,
    email: user.email ?? '',
    avatar: user.avatar ?? null,
    has_password: Boolean(user.passwordHash),
    password_change_requires_old_password: user.password_change_requires_old_password,
    date_joined: user.date_joined,
  };
}
