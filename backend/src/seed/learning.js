// Learning records of the sample backend: the package course 4 with files of every kind
// and an uneven syllabus tree, the exams of courses 1 and 4, and a learner account with
// enrolments, exam attempts and certificates. Nothing here imports the course seed, so
// the course seed can take the package's extras from this file.

const PDF = '/media/files/handout.pdf';
const ZIP = '/media/files/wiring.zip';

// Files of course 4: every type, `accessible` absent, true and false, odd titles.
export const PACKAGE_EXTRAS = {
  attachments: [
    { id: 41, title: 'a/b:c', file_type: 'pdf', path: PDF },
    { id: 42, title: 'notes.PDF', file_type: 'pdf', accessible: true, path: PDF },
    { id: 43, title: '   ', file_type: 'zip', accessible: true, path: ZIP },
    { id: 44, title: 'تصویر برد', file_type: 'image', accessible: true, path: '/media/covers/cover-1.png' },
    { id: 45, title: 'ویدیوی کارگاه', file_type: 'video', accessible: false, path: '/media/videos/intro-360.mp4' },
    { id: 46, title: 'صدای جلسه', file_type: 'audio', path: '/media/audio/lesson.mp3' },
    { id: 47, title: 'نقشه‌های RAR', file_type: 'rar', accessible: false, alwaysLocked: true, path: ZIP },
    { id: 48, title: 'آرشیو 7z', file_type: '7z', accessible: false, path: ZIP },
    { id: 49, title: 'یادداشت مدرس', file_type: 'other', accessible: true, path: PDF },
  ],
};

// Packs, nested children, `items` with a repeat, an unknown id and a left-out session.
export const PACKAGE_SECTIONS = [
  {
    id: 42,
    order: 2,
    title: 'فصل ۲: ریمپ با KESS',
    node_type: 'section',
    sessions: [
      { id: 421, order: 1, title: 'جلسه ۴: آشنایی با KESS', resource_count: 3 },
      { id: 422, order: 2, title: 'جلسه ۵: خواندن فایل ECU' },
      { id: 423, order: 3, title: 'جلسه ۶: نوشتن فایل' },
    ],
    items: [
      { type: 'session', id: 422 },
      { type: 'session', id: 422 },
      { type: 'session', id: 9999 },
      { type: 'session', id: 421 },
    ],
  },
  {
    id: 41,
    order: 1,
    title: 'بسته اول: دیاگ',
    description: 'از اتصال دستگاه تا خواندن خطا.',
    node_type: 'pack',
    children: [
      {
        id: 411,
        order: 2,
        title: 'بخش ب: خطاخوانی',
        node_type: 'section',
        sessions: [{ id: 4111, order: 1, title: 'جلسه ۳: کدهای خطا' }],
      },
      {
        id: 410,
        order: 1,
        title: 'بخش الف: اتصال',
        node_type: 'section',
        sessions: [{ id: 4101, order: 1, title: 'جلسه ۱: اتصال OBD', free_preview: true, resource_count: 2 }],
        children: [
          {
            id: 4100,
            order: 1,
            title: 'زیربخش: کابل‌ها',
            node_type: 'section',
            sessions: [{ id: 4102, order: 1, title: 'جلسه ۲: کابل‌ها', legacy_button_image: '/media/covers/cover-4.jpg' }],
          },
        ],
      },
    ],
    items: [{ type: 'section', id: 411 }],
  },
  { id: 43, order: 2, title: 'پک تمرین‌ها', node_type: 'pack' },
];

const question = (id, type, text, options, correct, explanation = '') => ({
  id,
  type,
  text,
  options: options.map(([optionId, optionText]) => ({ id: optionId, text: optionText })),
  correct,
  explanation,
});

export const EXAMS = {
  1: {
    title: 'آزمون پایانی عیب‌یابی پیشرفته ECU',
    instructions: 'به همه پرسش‌ها در زمان تعیین‌شده پاسخ دهید.',
    time_limit_minutes: 30,
    passing_score: 70,
    max_attempts: 3,
    questions: [
      question(101, 'true_false', 'ECU همان واحد کنترل موتور است.', [[1011, 'درست'], [1012, 'غلط']], [1011]),
      question(102, 'single', 'ابزار مناسب دیدن شکل موج سنسور کدام است؟', [[1021, 'مولتی‌متر'], [1022, 'اسیلوسکوپ'], [1023, 'لامپ تست'], [1024, 'آمپرمتر']], [1022]),
    ],
  },
  4: {
    title: 'آزمون پایانی پکیج دیاگ و ریمپ',
    instructions: 'پس از شروع، زمان آزمون متوقف نمی‌شود.',
    time_limit_minutes: 10,
    passing_score: 60,
    max_attempts: 5,
    questions: [
      question(1, 'multiple', 'کدام موارد سنسور هستند؟', [[11, 'سنسور اکسیژن'], [12, 'انژکتور'], [13, 'سنسور دمای آب']], [11, 13], 'انژکتور عملگر است.'),
      question(2, 'true_false', 'پیش از ریمپ باید از فایل اصلی نسخه پشتیبان گرفت.', [[21, 'درست'], [22, 'غلط']], [21]),
      question(3, 'single', 'ولتاژ تغذیه رایج ECU خودروهای سواری چند ولت است؟', [[31, '۵ ولت'], [32, '۱۲ ولت'], [33, '۲۴ ولت'], [34, '۲۲۰ ولت']], [32], 'باتری خودرو ۱۲ ولت است.'),
    ],
  },
};

// A high id, so users created by sign-up keep getting 4, 5, … as before.
export const LEARNER = {
  id: 900,
  phone: '09124444444',
  email: 'learner@example.com',
  first_name: 'نیما',
  last_name: 'یزدانی',
  national_code: '0045678901',
  avatar: null,
  password_change_requires_old_password: true,
  date_joined: '2025-08-01T10:00:00+03:30',
};

const minutes = (n) => n * 60_000;

// Adds the learner, its enrolments, attempts and certificates to a freshly reset state.
export function seedLearning(state, passwordHash) {
  state.users.set(LEARNER.id, { ...LEARNER, passwordHash });
  const enrol = (courseId, completedSessions, progressOverride) =>
    state.enrolments.set(`${LEARNER.id}:${courseId}`, {
      userId: LEARNER.id,
      courseId,
      completedSessions,
      enrolledAt: '2025-09-01T10:00:00+03:30',
      ...(progressOverride && { progressOverride }),
    });
  enrol(4, [4101]);
  // A progress the backend got wrong: the client must clamp it.
  enrol(6, [601, 602, 603, 604, 605, 606, 607, 608], { percentage: 140, completed_sessions: 8, total_sessions: 8 });
  enrol(1, []);

  const now = Date.now();
  state.examAttempts = new Map();
  state.nextAttemptId = 10;
  const attempt = (fields) => state.examAttempts.set(fields.id, { userId: LEARNER.id, answers: null, ...fields });
  // Course 4: one finished attempt with answers, one that ran out of time without any.
  attempt({
    id: 1,
    courseId: 4,
    attempt_number: 1,
    status: 'submitted',
    started_at: '2025-12-01T10:00:00+03:30',
    expires_at: '2025-12-01T10:10:00+03:30',
    answers: { 1: [11, 12], 2: [21], 3: [31] },
  });
  attempt({
    id: 2,
    courseId: 4,
    attempt_number: 2,
    status: 'expired',
    started_at: '2025-12-03T18:00:00+03:30',
    expires_at: '2025-12-03T18:10:00+03:30',
  });
  // Course 1: an attempt in progress whose first answer the server already holds.
  attempt({
    id: 3,
    courseId: 1,
    attempt_number: 1,
    status: 'in_progress',
    started_at: new Date(now - minutes(5)).toISOString(),
    expires_at: new Date(now + minutes(25)).toISOString(),
    answers: { 101: [1011] },
  });

  state.certificates = [
    {
      id: 1,
      userId: LEARNER.id,
      courseId: 4,
      course_title: 'پکیج جامع دیاگ و ریمپ',
      certificate_number: 'QV-2025-000123',
      issued_at: '2025-12-05T09:00:00+03:30',
      is_valid: true,
      revocation_reason: '',
      file: PDF,
    },
    {
      id: 2,
      userId: LEARNER.id,
      courseId: 1,
      course_title: 'عیب‌یابی پیشرفته ECU خودروهای انژکتوری',
      certificate_number: 'QV-2025-000045',
      issued_at: '2025-10-20T09:00:00+03:30',
      is_valid: false,
      revocation_reason: 'این گواهی به دلیل تخلف در آزمون باطل شده است.',
      file: PDF,
    },
  ];
}
