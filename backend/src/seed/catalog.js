export const TEACHERS = [
  {
    id: 1,
    name: 'مهندس کامران رضایی',
    avatar: '/media/covers/intro-poster.jpg',
    headline: 'متخصص تعمیر و عیب‌یابی ECU',
    specialties: ['ECU', 'دیاگ'],
    lesson_count: 120,
    student_count: 3400,
    training_hours: 210,
    experience_years: 15,
    short_bio: 'پانزده سال تعمیر ECU خودروهای ایرانی و وارداتی.',
    bio: 'کامران رضایی از سال ۱۳۸۸ در زمینه تعمیر و برنامه‌ریزی ECU فعالیت می‌کند و مدرس کارگاه‌های حضوری کوروان است.',
    categoryIds: [1, 2],
  },
  {
    id: 2,
    name: 'نیلوفر صادقی',
    avatar: '',
    headline: 'مدرس شبکه‌های خودرویی',
    specialties: ['CAN', 'LIN', 'سوخت‌رسانی'],
    lesson_count: 64,
    student_count: 1250,
    training_hours: 96,
    experience_years: 12,
    short_bio: 'پژوهشگر شبکه‌های مالتی‌پلکس.',
    bio: 'نیلوفر صادقی کارشناس ارشد مکاترونیک و مدرس دوره‌های شبکه CAN است.',
    categoryIds: [3, 5],
  },
  {
    id: 3,
    name: 'علی حسینی',
    avatar: '',
    headline: 'برق‌کار خودرو',
    specialties: [],
    lesson_count: 40,
    student_count: 2100,
    training_hours: 55,
    short_bio: '',
    bio: '',
    categoryIds: [2, 5],
  },
  {
    id: 4,
    name: 'Daniel Brooks',
    avatar: '',
    headline: 'Immobiliser and key programming',
    specialties: ['ایموبلایزر', 'ریموت'],
    lesson_count: 38,
    student_count: 800,
    training_hours: 44,
    experience_years: 0,
    short_bio: 'Key programming specialist.',
    bio: 'Daniel teaches immobiliser systems and remote key programming.',
    categoryIds: [4, 6],
  },
];

// Pictures: with a leading "/", without one, none, and one that does not exist (its
// artwork falls back to the icon).
export const CATEGORIES = [
  { id: 1, name: 'عیب‌یابی ECU', image: '/media/categories/ecu.png' },
  { id: 2, name: 'برق خودرو', image: '/media/categories/electrical.png' },
  { id: 3, name: 'شبکه‌های مالتی‌پلکس', image: null },
  { id: 4, name: 'ایموبلایزر و ریموت', image: '/media/categories/immobilizer.png' },
  { id: 5, name: 'مکانیک موتور', image: 'media/categories/engine.webp' },
  { id: 6, name: 'ابزار و تجهیزات', image: '/media/categories/missing.png' },
  { id: 7, name: 'سیستم ترمز و ABS', image: null },
  { id: 8, name: 'کیسه هوا و ایمنی', image: null },
  { id: 9, name: 'سیستم تهویه خودرو', image: '/media/categories/electrical.png' },
  { id: 10, name: 'خودروهای هیبریدی', image: null },
  { id: 11, name: 'داشبورد و نمایشگرها', image: '/media/categories/ecu.png' },
  { id: 12, name: 'ریمپ و برنامه‌ریزی', image: null },
];

export const FILTER_GROUPS = [
  {
    id: 1,
    title: 'برند خودرو',
    options: [
      { id: 1, title: 'ایران‌خودرو' },
      { id: 2, title: 'سایپا' },
      { id: 3, title: 'خودروهای وارداتی' },
    ],
  },
  {
    id: 2,
    title: 'نوع آموزش',
    options: [
      { id: 4, title: 'تئوری' },
      { id: 5, title: 'عملی' },
      { id: 6, title: 'کارگاهی' },
    ],
  },
  {
    id: 3,
    title: 'گواهینامه',
    options: [
      { id: 7, title: 'دارای گواهینامه' },
      { id: 8, title: 'بدون گواهینامه' },
    ],
  },
];

// App banners: with a picture and an in-app link, with a picture and a web link, and
// bare (no picture, no link). The sample serves the first `appBannerCount` of them.
export const BANNERS = [
  {
    id: 1,
    title: 'دوره‌های جدید عیب‌یابی ECU',
    sub_title: 'با ۲۰٪ تخفیف ویژه',
    image: '/media/banners/banner-1.jpg',
    link: '/course/1',
    placement: 'app',
  },
  {
    id: 2,
    title: 'کارگاه‌های حضوری',
    sub_title: '',
    image: '/media/banners/banner-2.jpg',
    link: 'https://example.com/workshops',
    placement: 'app',
  },
  { id: 4, title: 'به کوروان خوش آمدید', sub_title: '', image: '', link: '', placement: 'app' },
  { id: 3, title: 'بنر سایت', sub_title: '', image: '', link: '', placement: 'site' },
];
