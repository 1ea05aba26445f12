// Articles of the magazine. Their ids are texts on purpose: the client must treat an id
// as one path segment. Categories repeat with surrounding blanks and one is empty; one
// article has a reading time of 0 and one has no view count.
export function seedArticles() {
  return [
    {
      id: 'ecu-basics',
      title: 'آشنایی با ECU و وظایف آن',
      short_description: 'واحد کنترل موتور چه می‌کند و چرا عیب‌یابی آن مهم است.',
      category: 'ECU',
      image: '/media/covers/cover-1.png',
      reading_time_minutes: 6,
      view_count: 1520,
      content:
        'ECU مغز الکترونیکی موتور است.\nاین متن ساده است و برچسب‌هایی مثل <b>ولتاژ</b> یا <script>alert(1)</script> همان‌طور که نوشته شده‌اند نمایش داده می‌شوند.',
    },
    {
      id: 'sensor-check',
      title: 'بررسی سنسورهای موتور با مولتی‌متر',
      short_description: 'گام‌به‌گام اندازه‌گیری ولتاژ سنسورها در کنار ECU.',
      category: ' ECU ',
      image: 'media/covers/cover-2.jpg',
      reading_time_minutes: 0,
      view_count: 310,
      content: 'برای بررسی سنسورها ابتدا سوییچ را باز کنید و ولتاژ مرجع را اندازه بگیرید.',
    },
    {
      id: 'battery-drain',
      title: 'تخلیه باتری در حالت خاموش',
      short_description: 'پیدا کردن مصرف‌کننده پنهان با آمپرمتر.',
      category: 'برق خودرو',
      image: '',
      reading_time_minutes: 4,
      content: 'جریان نشتی بیش از ۵۰ میلی‌آمپر نشانه مصرف‌کننده پنهان است.',
    },
    {
      id: 'immo-keys',
      title: 'تعریف ریموت و ایموبلایزر',
      short_description: 'وقتی کلید جدید با ECU هماهنگ نمی‌شود.',
      category: 'ایموبلایزر',
      image: '/media/covers/cover-3.webp',
      reading_time_minutes: 5,
      view_count: 88,
      content: 'کد کلید باید در حافظه ایموبلایزر و ECU یکسان باشد.',
    },
    {
      id: 'remap-intro',
      title: 'ریمپ نرم‌افزاری؛ مزایا و خطرها',
      short_description: 'پیش از تغییر نقشه سوخت ECU این نکات را بدانید.',
      category: '',
      image: '/media/covers/cover-4.jpg',
      reading_time_minutes: 8,
      view_count: 2045,
      content: 'هر تغییری در نقشه سوخت باید با اندازه‌گیری دقیق همراه باشد.',
    },
    {
      id: 'can-network',
      title: 'شبکه CAN به زبان ساده',
      short_description: 'ارتباط ماژول‌ها و ECU از روی دو سیم.',
      category: 'شبکه‌های مالتی‌پلکس',
      image: '/media/covers/cover-5.png',
      reading_time_minutes: 7,
      view_count: 640,
      content: 'شبکه CAN با دو سیم CAN-H و CAN-L پیام‌ها را میان ماژول‌ها جابه‌جا می‌کند.',
    },
  ];
}

// An article whose page always fails with an empty 500 reply.
export const BROKEN_ARTICLE_ID = 'broken';
