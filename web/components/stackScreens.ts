export type StackScreenEntry = { title: string; backFallback?: string };

// Root-stack screens that hold a navigator of their own (tabs, the sign-in stack).
const NAVIGATORS = ['(tabs)', '(foreign)', 'auth'] as const;
export const NAVIGATOR_STACK_SCREENS: ReadonlySet<string> = new Set(NAVIGATORS);

// Root-stack screens that draw no header of their own.
export const HEADERLESS_STACK_SCREENS = ['index', ...NAVIGATORS] as const;

export const STACK_SCREENS: Readonly<Record<string, StackScreenEntry>> = {
  search: { title: 'جستوجوی دورهها', backFallback: '/(tabs)' },
  'course/[id]': { title: 'جزئیات دوره', backFallback: '/(tabs)/courses' },
  'exam/[courseId]': { title: 'آزمون پایان دوره' },
  'product/[id]': { title: 'جزئیات محصول', backFallback: '/(tabs)/shop' },
  cart: { title: 'سبد خرید', backFallback: '/(tabs)/shop' },
  checkout: { title: 'اطلاعات ارسال', backFallback: '/cart' },
  'blog/[id]': { title: 'جزئیات مقاله', backFallback: '/(tabs)/blogs' },
  'teachers/index': { title: 'مدرسین و متخصصین', backFallback: '/(tabs)/profile' },
  'teachers/[id]': { title: 'پروفایل مدرس', backFallback: '/teachers' },
  'foreign-blog/[id]': { title: 'Blog article', backFallback: '/(foreign)/blogs' },
  'foreign-course/[id]': { title: 'Course details', backFallback: '/(foreign)/courses' },
  'foreign-session/[id]': { title: 'Lesson', backFallback: '/(foreign)/courses' },
  'session/[id]': { title: 'پخش جلسه', backFallback: '/(tabs)/my-courses' },
  'info/[page]': { title: 'اطلاعات کوروان', backFallback: '/(tabs)/profile' },
  'account/orders': { title: 'تراکنشها و پرداختها', backFallback: '/(tabs)/profile' },
  'account/shop-orders': { title: 'سفارشهای من', backFallback: '/(tabs)/profile' },
  'account/shop-orders/[id]': { title: 'جزئیات سفارش', backFallback: '/account/shop-orders' },
  'account/edit-profile': { title: 'ویرایش پروفایل', backFallback: '/(tabs)/profile' },
  'account/change-password': { title: 'تغییر رمز عبور', backFallback: '/(tabs)/profile' },
  'account/certificates': { title: 'گواهیهای من', backFallback: '/(tabs)/profile' },
  'account/notifications': { title: 'اعلانهای من', backFallback: '/(tabs)/profile' },
  'account/tickets/index': { title: 'پشتیبانی و تیکتها', backFallback: '/(tabs)/profile' },
  'account/tickets/new': { title: 'ارسال تیکت جدید', backFallback: '/account/tickets' },
  'account/tickets/[id]': { title: 'گفتگوی پشتیبانی', backFallback: '/account/tickets' },
};

export const STACK_BACK_FALLBACKS: Readonly<Record<string, string>> = Object.fromEntries(
  Object.entries(STACK_SCREENS).flatMap(([name, entry]) => (entry.backFallback ? [[name, entry.backFallback]] : [])),
);

export function stackTitle(routeName: string): string {
  return STACK_SCREENS[routeName]?.title ?? routeName;
}
