export const TICKET_CATEGORIES = {
  general: 'عمومی',
  courses: 'دوره‌ها',
  payment: 'پرداخت',
  shop: 'فروشگاه',
  technical: 'مشکل فنی',
};

export const TICKET_PRIORITIES = { low: 'کم', normal: 'عادی', high: 'زیاد' };

export const TICKET_STATUS_LABELS = { open: 'در انتظار پاسخ', answered: 'پاسخ داده شده', closed: 'بسته شده' };

export const STAFF_NAME = 'پشتیبانی کوروان';

// User 1 has an answered ticket and a closed one.
export function seedTickets() {
  return [
    {
      id: 1,
      userId: 1,
      subject: 'مشکل در پخش ویدیو',
      category: 'technical',
      priority: 'high',
      status: 'answered',
      created_at: '2025-11-30T10:00:00+03:30',
      messages: [
        { id: 1, message: 'ویدیوی جلسه دوم پخش نمی‌شود.', sender_name: 'سارا محمدی', is_staff_reply: false, created_at: '2025-11-30T10:00:00+03:30' },
        { id: 2, message: 'لطفاً صفحه را دوباره باز کنید؛ مشکل برطرف شد.', sender_name: STAFF_NAME, is_staff_reply: true, created_at: '2025-12-01T09:15:00+03:30' },
      ],
    },
    {
      id: 2,
      userId: 1,
      subject: 'فاکتور خرید دوره',
      category: 'payment',
      priority: 'low',
      status: 'closed',
      created_at: '2025-10-12T08:30:00+03:30',
      messages: [
        { id: 3, message: 'فاکتور رسمی خرید را می‌خواهم.', sender_name: 'سارا محمدی', is_staff_reply: false, created_at: '2025-10-12T08:30:00+03:30' },
      ],
    },
  ];
}
