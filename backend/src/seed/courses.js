// Sample catalogue. Course 1 is the complete online record, course 2 the bare one,
// course 3 free, course 6 holds the seeded user's progress; in-person course 201 is the
// complete in-person record and 202 the bare one.
import { PACKAGE_EXTRAS, PACKAGE_SECTIONS } from './learning.js';

const VIDEO_360 = '/media/videos/intro-360.mp4';
const VIDEO_720 = '/media/videos/intro-720.mp4';

export const INTRO_SOURCES = [
  { label: '360p', url: VIDEO_360, height: 360 },
  { label: '720p', url: VIDEO_720, height: 720 },
];

// [id, type, title, category, teacher, level, price, discount price, featured, thumbnail, filter options]
const ROWS = [
  [1, 'online', 'عیب‌یابی پیشرفته ECU خودروهای انژکتوری', 1, 1, 'advanced', 4800000, 3900000, true, '/media/covers/cover-1.png', [1, 3, 5, 7]],
  [2, 'online', 'آشنایی با سنسورهای خودرو', null, null, 'beginner', 950000, null, false, null, [4]],
  [3, 'online', 'مبانی برق خودرو', 2, 3, 'beginner', 0, null, true, '/media/covers/cover-4.jpg', [1, 2, 4]],
  [4, 'package', 'پکیج جامع دیاگ و ریمپ', 1, 1, 'advanced', 12000000, 9600000, true, '/media/covers/cover-3.webp', [1, 2, 3, 5, 7]],
  [5, 'online', 'شبکه CAN و LIN در خودروهای جدید', 3, 2, 'intermediate', 1200000, null, true, '/media/covers/cover-2.jpg', [3, 4, 7]],
  [6, 'online', 'تعمیر بردهای ECU', 1, 1, 'intermediate', 2500000, 2100000, true, '/media/covers/cover-6.webp', [1, 2, 5, 7]],
  [7, 'online', 'کار با مولتی‌متر و اسیلوسکوپ', 6, 3, 'beginner', 0, null, true, 'media/covers/cover-4.jpg', [4, 5]],
  [8, 'online', 'ایموبلایزر خودروهای ایرانی', 4, 4, 'intermediate', 1800000, null, true, '/media/covers/cover-5.png', [1, 2, 5, 7]],
  [9, 'package', 'پکیج برق و سیم‌کشی خودرو', 2, 3, 'beginner', 3400000, 2900000, true, '/media/covers/cover-4.jpg', [1, 2, 4, 5, 8]],
  [10, 'online', 'عیب‌یابی سیستم سوخت‌رسانی', 5, 2, 'intermediate', 1350000, null, true, '/media/covers/cover-tall.jpg', [1, 5, 7]],
  [11, 'online', 'ریموت و سوئیچ‌های هوشمند', 4, 4, 'advanced', 2200000, 1650000, true, '/media/covers/cover-5.png', [3, 5, 7]],
  [12, 'online', 'مقدمه‌ای بر خودروهای هیبریدی', 2, 1, 'beginner', 0, null, false, '/media/covers/cover-2.jpg', [3, 4, 8]],
  [13, 'online', 'نقشه‌خوانی برق خودرو', 2, 3, 'intermediate', 780000, null, false, '/media/covers/cover-4.jpg', [1, 2, 4, 8]],
  [14, 'online', 'Advanced ECU Remapping', 1, 4, 'advanced', 5500000, 4950000, false, '/media/covers/cover-1.png', [3, 5, 7]],
  [15, 'package', 'پکیج شبکه‌های مالتی‌پلکس', 3, 2, 'advanced', 6200000, null, false, '/media/covers/cover-2.jpg', [3, 4, 5, 7]],
  [16, 'online', 'تست انژکتور و کویل', 5, 3, 'beginner', 650000, 520000, false, '/media/covers/cover-6.webp', [1, 2, 5, 8]],
  [17, 'online', 'عیب‌یابی ABS و ایربگ', 1, 1, 'advanced', 2900000, null, false, '/media/covers/cover-3.webp', [3, 5, 7]],
  [18, 'online', 'آموزش دیاگ لانچ', 6, 4, 'intermediate', 1100000, null, false, '/media/covers/cover-1.png', [1, 2, 3, 5]],
  [19, 'online', 'اصول مکانیک موتور', 5, 2, 'beginner', 0, null, false, '/media/covers/cover-tall.jpg', [4, 8]],
  [20, 'package', 'پکیج ایموبلایزر و ریموت', 4, 4, 'advanced', 4200000, 3500000, false, '/media/covers/cover-5.png', [1, 2, 5, 7]],
  [21, 'online', 'سیستم جرقه‌زنی الکترونیکی', 2, 3, 'intermediate', 890000, null, false, null, [1, 4]],
  [22, 'online', 'تعمیر داشبورد و کیلومتر', 2, 1, 'intermediate', 1450000, 1200000, false, '/media/covers/cover-6.webp', [1, 2, 5]],
  [201, 'in_person', 'کارگاه حضوری عیب‌یابی ECU', 1, 1, 'advanced', 7500000, 6800000, false, '/media/covers/cover-3.webp', [1, 3, 6, 7]],
  [202, 'in_person', 'دوره حضوری برق خودرو مقدماتی', 2, 3, 'beginner', 3200000, null, false, null, [6]],
  [203, 'in_person', 'کارگاه حضوری ایموبلایزر', 4, 4, 'intermediate', 4100000, null, false, '/media/covers/cover-5.png', [1, 2, 6, 7]],
  [204, 'in_person', 'بازدید رایگان از کارگاه', 6, 2, 'beginner', 0, null, false, '/media/covers/cover-4.jpg', [6, 8]],
  [205, 'in_person', 'کارگاه حضوری شبکه CAN', 3, 2, 'advanced', 5000000, 4400000, false, '/media/covers/cover-2.jpg', [3, 6, 7]],
  [206, 'in_person', 'دوره حضوری تعمیر برد', 1, 1, 'intermediate', 6000000, null, false, '/media/covers/cover-6.webp', [1, 2, 6, 7]],
];

export const COURSES = ROWS.map(
  ([id, course_type, title, categoryId, teacherId, level, price, discount, featured, thumbnail, filterOptions]) => ({
    id,
    course_type,
    title,
    categoryId,
    teacherId,
    level,
    is_free: price === 0,
    price_toman: price,
    discount_price_toman: discount,
    is_featured: featured,
    thumbnail,
    filterOptions,
  }),
);

// Catalogue order: newest first, in-person courses among the online ones.
export const CATALOG_ORDER = [1, 201, 4, 5, 3, 202, 6, 7, 8, 203, 9, 10, 11, 204, 12, 13, 14, 205, 15, 16, 17, 206, 18, 19, 20, 21, 22, 2];

const LONG_DESCRIPTION = `<h3>درباره این دوره</h3>
<p>در این دوره با ساختار داخلی واحد کنترل موتور (ECU) خودروهای انژکتوری آشنا می‌شوید و یاد می‌گیرید چگونه با ابزارهای دیاگ، مولتی‌متر و اسیلوسکوپ خطاهای رایج را پیدا و رفع کنید. تمام مباحث با مثال‌های واقعی از خودروهای پرتیراژ بازار ایران همراه است.</p>
<p>هر فصل با یک تمرین عملی تمام می‌شود و در پایان دوره یک آزمون جامع دارید که با قبولی در آن گواهینامه دوره برایتان صادر می‌شود.</p>
<ul>
<li>شناخت کامل پایه‌های ECU و نقشه‌خوانی</li>
<li>تست سنسورها و عملگرها با اسیلوسکوپ</li>
<li>عیب‌یابی شبکه و ارتباط با دستگاه دیاگ</li>
<li>تعمیر و جایگزینی قطعات برد</li>
</ul>
<p>برای مطالعه بیشتر <a href="https://example.com/ecu-guide">راهنمای ECU</a> را ببینید.</p>
<p>پشتیبانی دوره از طریق تیکت و گروه پرسش و پاسخ انجام می‌شود و ویدیوهای دوره به‌طور مرتب به‌روزرسانی می‌شوند تا با نسل‌های جدید ECU هماهنگ بمانند.</p>`;

export const shortDescription = (title) => `<p>دوره «${title}» به زبان ساده و با تمرین عملی.</p>`;

// Syllabus trees; sessions marked free_preview are open to everyone.
export const SECTIONS = {
  4: PACKAGE_SECTIONS,
  1: [
    {
      id: 11,
      order: 1,
      title: 'بسته اول: مبانی ECU',
      description: 'پیش از شروع عیب‌یابی، ساختار ECU را بشناسید.',
      node_type: 'pack',
      children: [
        {
          id: 111,
          order: 1,
          title: 'فصل ۱: معرفی ECU',
          node_type: 'section',
          sessions: [
            { id: 101, order: 1, title: 'جلسه ۱: ECU چیست؟', free_preview: true, resource_count: 2 },
            { id: 102, order: 2, title: 'جلسه ۲: پایه‌ها و تغذیه', resource_count: 1 },
          ],
        },
        {
          id: 112,
          order: 2,
          title: 'فصل ۲: ابزارهای عیب‌یابی',
          node_type: 'section',
          sessions: [
            { id: 103, order: 1, title: 'جلسه ۳: مولتی‌متر', legacy_button_image: '/media/covers/cover-4.jpg' },
            { id: 104, order: 2, title: 'جلسه ۴: اسیلوسکوپ' },
          ],
        },
      ],
      items: [
        { type: 'section', id: 111 },
        { type: 'section', id: 112 },
      ],
    },
    {
      id: 12,
      order: 2,
      title: 'فصل ۳: عیب‌یابی عملی',
      description: 'سه جلسه کارگاهی روی خودروی واقعی.',
      node_type: 'section',
      sessions: [
        { id: 105, order: 1, title: 'جلسه ۵: خطاهای سنسور' },
        { id: 106, order: 2, title: 'جلسه ۶: خطاهای عملگر' },
        { id: 107, order: 3, title: 'جلسه ۷: جمع‌بندی' },
      ],
      // Display order differs from `order` on purpose: items decide it.
      items: [
        { type: 'session', id: 106 },
        { type: 'session', id: 105 },
        { type: 'session', id: 107 },
      ],
    },
  ],
  6: [
    {
      id: 61,
      order: 1,
      title: 'فصل ۱: شناخت برد',
      node_type: 'section',
      sessions: [601, 602, 603, 604].map((id, i) => ({ id, order: i + 1, title: `جلسه ${i + 1}` })),
    },
    {
      id: 62,
      order: 2,
      title: 'فصل ۲: تعمیر',
      node_type: 'section',
      sessions: [605, 606, 607, 608].map((id, i) => ({ id, order: i + 1, title: `جلسه ${i + 5}` })),
    },
  ],
};

// Rich fields of the complete records; other courses get a short description only.
export const ONLINE_EXTRAS = {
  4: PACKAGE_EXTRAS,
  1: {
    description: LONG_DESCRIPTION,
    intro_video: VIDEO_360,
    intro_video_sources: INTRO_SOURCES,
    intro_video_cover: '/media/covers/intro-poster.jpg',
    attachments: [
      { id: 11, title: 'جزوه دوره', file_type: 'pdf', accessible: true, path: '/media/files/handout.pdf' },
      { id: 12, title: 'نقشه‌های سیم‌کشی', file_type: 'zip', accessible: false, path: '/media/files/wiring.zip' },
      { id: 13, title: 'ویدیوی تکمیلی', file_type: 'video', accessible: false, path: VIDEO_720 },
    ],
    prerequisiteIds: [3, 5],
    exam: {
      title: 'آزمون پایانی عیب‌یابی پیشرفته ECU',
      question_count: 20,
      time_limit_minutes: 30,
      passing_score: 70,
      remaining_attempts: 3,
      instructions: 'به همه پرسش‌ها در زمان تعیین‌شده پاسخ دهید.',
    },
  },
  5: {
    // Intro video without quality choices.
    intro_video: VIDEO_360,
    intro_video_cover: null,
  },
  6: {
    intro_video: VIDEO_720,
    intro_video_sources: INTRO_SOURCES,
    intro_video_cover: '/media/covers/cover-6.webp',
    attachments: [{ id: 61, title: 'فهرست قطعات', file_type: 'pdf', accessible: false, path: '/media/files/handout.pdf' }],
  },
};

const IN_PERSON_LONG = `<p>این کارگاه سه‌روزه روی خودروهای واقعی در کارگاه آموزشی کوروان برگزار می‌شود. هر شرکت‌کننده یک میز کار مجهز به دستگاه دیاگ، منبع تغذیه، اسیلوسکوپ و برد آموزشی دارد و همه تمرین‌ها زیر نظر مدرس انجام می‌شود.</p>
<p>ظرفیت هر دوره محدود است تا هر نفر زمان کافی برای کار عملی داشته باشد. پس از پایان کارگاه، گواهی حضور و دسترسی شش‌ماهه به ویدیوهای مرور دوره در اختیار شما قرار می‌گیرد.</p>`;

export const IN_PERSON_EXTRAS = {
  201: {
    duration_days: 3,
    duration_hours: 24,
    start_date: '2026-01-10',
    intro_video: VIDEO_360,
    intro_video_sources: INTRO_SOURCES,
    intro_video_cover: '/media/covers/intro-poster.jpg',
    description: IN_PERSON_LONG,
    target_audience: '<p>تعمیرکاران برق خودرو و فارغ‌التحصیلان دوره‌های آنلاین ECU.</p>',
    prerequisites: '<p>گذراندن دوره «مبانی برق خودرو» یا تجربه کار عملی.</p>',
    learning_outcomes: '<ul><li>عیب‌یابی مستقل ECU</li><li>کار با اسیلوسکوپ</li></ul>',
    course_difference: '<p>کار عملی روی خودروی واقعی به جای شبیه‌ساز.</p>',
    training_equipment: '<p>دستگاه دیاگ، اسیلوسکوپ دوکاناله، ایستگاه هویه.</p>',
    summaries: [
      { id: 1, title: 'روز اول', image: '/media/covers/cover-1.png', description: 'ساختار ECU و تغذیه.' },
      { id: 2, title: 'روز دوم', image: null, description: 'سنسورها و عملگرها.' },
    ],
    syllabus_items: [
      { id: 1, title: 'معرفی تجهیزات', image: '/media/covers/cover-4.jpg', description: '<p>آشنایی با میز کار.</p>', external_url: '' },
      { id: 2, title: 'عیب‌یابی سنسورها', image: null, description: '<p>تست با اسیلوسکوپ.</p>', external_url: 'https://example.com/sensors' },
      { id: 3, title: 'تعمیر برد', image: null, description: '<p>تعویض قطعات SMD.</p>', external_url: '' },
    ],
    faqs: [
      { id: 1, question: 'آیا ناهار ارائه می‌شود؟', answer: '<p>بله، ناهار و پذیرایی در هر سه روز.</p>' },
      { id: 2, question: 'گواهی دوره معتبر است؟', answer: '<p>گواهی حضور کوروان صادر می‌شود.</p>' },
    ],
    testimonial_videos: [
      {
        id: 1,
        title: 'تجربه یک دانش‌پذیر',
        student_name: 'حمید نوری',
        video: '/media/videos/testimonial.webm',
        video_sources: [{ label: '360p', url: '/media/videos/testimonial.webm', height: 360 }],
        video_cover: '/media/covers/cover-2.jpg',
        description: 'پس از کارگاه کار تعمیر ECU را شروع کردم.',
      },
    ],
    linkedIds: [1, 6],
  },
};
