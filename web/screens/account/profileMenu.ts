import type { ComponentProps } from 'react';
import type { Ionicons } from '@/components/icons';

type IconName = ComponentProps<typeof Ionicons>['name'];

export type ProfileMenuItem = {
  title: string;
  subtitle: string;
  icon: IconName;
  // The empty text marks the sign-out row.
  path: string;
  passwordAction?: boolean;
};

export type ProfileMenuSection = { title: string; items: ProfileMenuItem[] };

export const PROFILE_MENU_SECTIONS: readonly ProfileMenuSection[] = [
  {
    title: 'محتوای کوروان',
    items: [
      { title: 'دورههای من', subtitle: 'مشاهده دورهها و پکهای خریداریشده', icon: 'book-outline', path: '/(tabs)/my-courses' },
      { title: 'گواهیهای من', subtitle: 'دانلود گواهی و بررسی اصالت', icon: 'ribbon-outline', path: '/account/certificates' },
      { title: 'درباره ما', subtitle: 'بیشتر درباره کوروان بدانید', icon: 'information-circle-outline', path: '/info/about' },
      {
        title: 'مجله کوروان',
        subtitle: 'مقالهها و مطالب کاربردی عیبیابی و نگهداری خودرو',
        icon: 'newspaper-outline',
        path: '/(tabs)/blogs',
      },
      {
        title: 'مدرسین و متخصصین',
        subtitle: 'آشنایی با مدرسین و مشاهده دورههای آموزشی آنها',
        icon: 'people-outline',
        path: '/teachers',
      },
      { title: 'تماس با ما', subtitle: 'ارتباط با تیم پشتیبانی', icon: 'mail-outline', path: '/info/contact' },
      { title: 'قوانین و شرایط استفاده', subtitle: 'شرایط استفاده از خدمات و دورهها', icon: 'document-text-outline', path: '/info/terms' },
      { title: 'حریم خصوصی', subtitle: 'نحوه محافظت از اطلاعات شما', icon: 'shield-checkmark-outline', path: '/info/privacy' },
    ],
  },
  {
    title: 'حساب کاربری',
    items: [
      {
        title: 'اعلانهای من',
        subtitle: 'مشاهده ورودهای جدید و دستگاههای متصل',
        icon: 'notifications-outline',
        path: '/account/notifications',
      },
      {
        title: 'پشتیبانی و تیکتها',
        subtitle: 'ارسال درخواست و مشاهده پاسخهای تیم پشتیبانی',
        icon: 'chatbubbles-outline',
        path: '/account/tickets',
      },
      { title: 'تراکنشها و پرداختها', subtitle: 'مشاهده تاریخچه خرید و پرداختها', icon: 'receipt-outline', path: '/account/orders' },
      { title: 'سفارشهای من', subtitle: 'مشاهده و پیگیری سفارشهای فروشگاه', icon: 'cube-outline', path: '/account/shop-orders' },
      { title: 'ویرایش پروفایل', subtitle: 'بهروزرسانی اطلاعات شخصی', icon: 'person-circle-outline', path: '/account/edit-profile' },
      {
        title: 'تغییر رمز عبور',
        subtitle: 'رمز عبور حساب خود را ایمن تغییر دهید',
        icon: 'lock-closed-outline',
        path: '/account/change-password',
        passwordAction: true,
      },
      { title: 'خروج از حساب', subtitle: 'پس از خروج از حساب، نیاز به ورود مجدد دارید', icon: 'log-out-outline', path: '' },
    ],
  },
];

export const SIGN_OUT_QUESTION = 'آیا مطمئن هستید که میخواهید از حساب خارج شوید؟';

type AccountFacts = { has_password?: unknown; password_change_requires_old_password?: unknown } | null | undefined;

// An account has a password unless the record says exactly false.
export function accountHasPassword(user: AccountFacts): boolean {
  return user?.has_password !== false;
}

// Missing means: needed exactly when the account has a password.
export function requiresOldPassword(user: AccountFacts): boolean {
  const flag = user?.password_change_requires_old_password;
  if (typeof flag === 'boolean') return flag;
  return accountHasPassword(user);
}

// The password row offers to set a first password on an account without one.
export function menuItemTexts(item: ProfileMenuItem, user: AccountFacts): { title: string; subtitle: string } {
  if (item.passwordAction && !accountHasPassword(user)) {
    return { title: 'تنظیم رمز عبور', subtitle: 'برای ورود بدون پیامک، یک رمز عبور تعیین کنید' };
  }
  return { title: item.title, subtitle: item.subtitle };
}

type ProfileIdentity = { name?: unknown; phone?: unknown } | null | undefined;

export function profileDisplayName(user: ProfileIdentity): string {
  return typeof user?.name === 'string' && user.name ? user.name : 'کاربر کوروان';
}

// First character of the name, else of the phone, else "ک".
export function profileInitial(user: ProfileIdentity): string {
  const name = typeof user?.name === 'string' ? user.name : '';
  const phone = typeof user?.phone === 'string' ? user.phone : '';
  const source = name || phone;
  return source ? Array.from(source)[0] : 'ک';
}
