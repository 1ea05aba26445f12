import type { Ionicons } from '@/components/icons';
import type { ComponentProps } from 'react';

type IconName = ComponentProps<typeof Ionicons>['name'];

export type InfoPage = { title: string; icon: IconName; body: string };

export const INFO_PAGES: Readonly<Record<string, InfoPage>> = {
  about: {
    title: 'درباره کوروان',
    icon: 'information-circle-outline',
    body: 'کوروان مرجع آموزش تخصصی عیبیابی خودرو، برق، الکترونیک و ECU است. ما تلاش میکنیم مسیر یادگیری مهارتهای کاربردی خودرو را ساده، دقیق و قابلاعتماد کنیم.',
  },
  contact: {
    title: 'تماس با ما',
    icon: 'mail-outline',
    body: 'برای پرسش درباره دورهها، خرید یا پشتیبانی حساب کاربری، از طریق وبسایت با تیم پشتیبانی در ارتباط باشید. درخواست شما در کوتاهترین زمان بررسی خواهد شد.',
  },
  terms: {
    title: 'قوانین و شرایط استفاده',
    icon: 'document-text-outline',
    body: 'دورهها و محتوای کوروان برای استفاده شخصی خریدار ارائه میشوند. بازنشر، فروش یا در اختیار قراردادن محتوای دورهها بدون اجازه مجاز نیست.',
  },
  privacy: {
    title: 'حریم خصوصی',
    icon: 'shield-checkmark-outline',
    body: 'اطلاعات حساب شما فقط برای ارائه خدمات، مدیریت ثبتنامها و بهبود تجربه کاربری استفاده میشود و بدون مجوز در اختیار اشخاص دیگر قرار نمیگیرد.',
  },
};

export const FALLBACK_INFO_PAGE: InfoPage = {
  title: 'کوروان',
  icon: 'information-circle-outline',
  body: 'اطلاعاتی برای این صفحه ثبت نشده است.',
};

// Own entries only: "constructor" or "__proto__" are no pages.
export function infoPageFor(page: string | undefined): InfoPage {
  if (page !== undefined && Object.prototype.hasOwnProperty.call(INFO_PAGES, page)) return INFO_PAGES[page];
  return FALLBACK_INFO_PAGE;
}
