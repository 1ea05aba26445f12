// kind is "online" (the /courses/ endpoints) or "in_person".
export function seedReviews() {
  return [
    {
      id: 1,
      kind: 'online',
      courseId: 1,
      userId: 2,
      student_name: 'رضا کریمی',
      rating: 5,
      comment: 'دوره بسیار کاربردی بود؛ مخصوصاً فصل اسیلوسکوپ.',
      attachment_url: '',
      admin_reply: 'ممنون از همراهی شما.',
      created_at: '2025-11-02T10:15:00+03:30',
    },
    {
      id: 2,
      kind: 'online',
      courseId: 1,
      userId: null,
      student_name: '',
      rating: 4,
      comment: 'کاش جلسات عملی بیشتری داشت.',
      attachment_url: '/media/files/handout.pdf',
      admin_reply: '',
      created_at: '2025-11-20T18:40:00+03:30',
    },
    {
      id: 3,
      kind: 'in_person',
      courseId: 201,
      userId: 3,
      student_name: 'مریم احمدی',
      rating: 5,
      comment: 'کارگاه عالی و مدرس مسلط.',
      attachment_url: '',
      admin_reply: '',
      created_at: '2025-12-01T12:00:00+03:30',
    },
    {
      id: 4,
      kind: 'in_person',
      courseId: 201,
      userId: 2,
      student_name: 'رضا کریمی',
      rating: 4,
      comment: 'جزوه کارگاه را پیوست کردم.',
      attachment_url: '/media/files/handout.pdf',
      admin_reply: 'ممنون؛ نسخه به‌روز جزوه در دوره بعد ارائه می‌شود.',
      created_at: '2025-12-02T09:30:00+03:30',
    },
  ];
}

export const publicReview = ({ kind, courseId, userId, ...review }) => review;
