import { formatToman } from '@/format';
import type { CourseSummary } from '@/services/courseRecords';
import { finiteNumberOr, ownValue } from '@/services/replyShapes';

type PricedCourse = Pick<CourseSummary, 'is_free' | 'price_toman' | 'discount_price_toman'>;

export const FREE_PRICE_LABEL = 'رایگان';

// Shared by every course list and the course page's price line.
export function coursePriceText(course: PricedCourse): string {
  if (course.is_free === true) return FREE_PRICE_LABEL;
  const discount = course.discount_price_toman;
  const amount = discount !== null && discount !== undefined ? discount : course.price_toman;
  return formatToman(finiteNumberOr(amount));
}

export function courseTypeLabel(courseType: string | null | undefined): string {
  if (courseType === 'in_person') return 'حضوری';
  if (courseType === 'package') return 'پکیج';
  return 'آنلاین';
}

const LEVEL_LABELS: Record<string, string> = {
  beginner: 'مقدماتی',
  intermediate: 'متوسط',
  advanced: 'پیشرفته',
};

// Catalogue cards: an unknown level shows nothing.
export function courseLevelLabel(level: unknown): string {
  return ownValue(LEVEL_LABELS, level) ?? '';
}

// The in-person course page shows an unknown value as written, and "—" for none.
export function inPersonLevelLabel(level: unknown): string {
  if (typeof level !== 'string' || !level) return '—';
  return ownValue(LEVEL_LABELS, level) ?? level;
}

export interface CourseRoute {
  pathname: '/course/[id]';
  params: { id: string; type?: 'online' | 'in_person' };
}

// Route to a course from the home, catalogue and search lists.
export function courseRoute(course: Pick<CourseSummary, 'id' | 'course_type'>): CourseRoute {
  return {
    pathname: '/course/[id]',
    params: { id: String(course.id), type: course.course_type === 'in_person' ? 'in_person' : 'online' },
  };
}
