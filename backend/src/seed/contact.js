export function seedContactChannels() {
  return [
    { id: 1, title: 'تلفن پشتیبانی', value: '۰۲۱-۹۱۰۰۰۰۰۰' },
    { id: 2, title: 'ایمیل', value: 'support@quorvane.example' },
    { id: 3, title: 'ساعات پاسخگویی', value: 'شنبه تا پنجشنبه، ۹ تا ۱۷' },
  ];
}
