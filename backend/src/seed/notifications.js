export function seedNotifications() {
  return [
    {
      id: 1,
      userId: 1,
      title: 'پاسخ به تیکت شما',
      description: 'پشتیبانی به تیکت «مشکل در پخش ویدیو» پاسخ داد.',
      created_at: '2025-12-01T09:15:00+03:30',
      is_read: true,
    },
    {
      id: 2,
      userId: 1,
      title: 'ورود جدید به حساب',
      description: 'ورود از Windows Desktop',
      created_at: '2025-12-05T20:40:00+03:30',
      is_read: false,
    },
  ];
}
