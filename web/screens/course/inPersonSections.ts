import type { InPersonCourseDetail } from '@/services/courseRecords';
import type { CourseSection } from './CourseSectionTabs';

const hasItems = (value: unknown) => Array.isArray(value) && value.length > 0;

// Tab order of the in-person page; overview, reviews and registration always show.
export function inPersonSections(course: InPersonCourseDetail): CourseSection[] {
  return [
    ...(hasItems(course.syllabus_items) ? [{ key: 'syllabus', label: 'سرفصلها' }] : []),
    { key: 'overview', label: 'معرفی' },
    ...(hasItems(course.summaries) ? [{ key: 'summaries', label: 'خلاصه' }] : []),
    ...(hasItems(course.faqs) ? [{ key: 'faq', label: 'سوالات' }] : []),
    ...(hasItems(course.linked_courses) ? [{ key: 'related', label: 'دورههای مرتبط' }] : []),
    { key: 'reviews', label: 'نظرات' },
    { key: 'registration', label: 'ثبتنام' },
  ];
}

// Records of a list that may be absent or hold nulls.
export function recordsOf<T>(value: unknown): T[] {
  return Array.isArray(value) ? (value.filter((item) => item && typeof item === 'object') as T[]) : [];
}

// Counts are written in the Persian number format; a missing value is a dash.
export function metricText(value: unknown): string {
  return typeof value === 'number' && Number.isFinite(value) ? value.toLocaleString('fa-IR') : '—';
}

// Teaching hours are shown as the record gives them, only turned into text ("12.5" stays
// "12.5"); a missing value is a dash.
export function hoursText(value: unknown): string {
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  if (typeof value === 'string' && value.trim()) return value.trim();
  return '—';
}
