import type { EnrolledCourse } from '@/services/courseRecords';

export type MyCourseFilter = 'all' | 'online' | 'package';

export const MY_COURSE_FILTERS: { value: MyCourseFilter; label: string }[] = [
  { value: 'all', label: 'همه' },
  { value: 'online', label: 'دورهها' },
  { value: 'package', label: 'پکها' },
];

export const GRID_BREAKPOINT = 920;

const isPackage = (course: Pick<EnrolledCourse, 'course_type'>) => course.course_type === 'package';

export function filterMyCourses<T extends Pick<EnrolledCourse, 'course_type'>>(courses: T[], filter: MyCourseFilter): T[] {
  if (filter === 'online') return courses.filter((course) => !isPackage(course));
  if (filter === 'package') return courses.filter(isPackage);
  return courses;
}

export function myCourseCounts(courses: Pick<EnrolledCourse, 'course_type'>[]) {
  const packs = courses.filter(isPackage).length;
  return { total: courses.length, online: courses.length - packs, packs };
}

const count = (value: unknown) => {
  const number = Number(value ?? 0);
  return Number.isFinite(number) ? Math.max(0, Math.round(number)) : 0;
};

export interface CourseProgressView {
  percent: number;
  completed: number;
  total: number;
  complete: boolean;
}

/** Percent rounded and kept within 0 … 100; anything that is not a number counts as 0. */
export function courseProgressView(progress: unknown): CourseProgressView {
  const record = progress && typeof progress === 'object' ? (progress as Record<string, unknown>) : {};
  const raw = record.percentage;
  const number = typeof raw === 'number' ? raw : typeof raw === 'string' && raw.trim() ? Number(raw) : 0;
  const percent = Number.isFinite(number) ? Math.min(100, Math.max(0, Math.round(number))) : 0;
  const completed = count(record.completed_sessions);
  const total = count(record.total_sessions);
  return { percent, completed, total, complete: percent === 100 && total > 0 };
}

export function courseStatusLabel(view: CourseProgressView): string {
  if (view.complete) return 'تکمیل';
  return view.percent > 0 ? 'در حال یادگیری' : 'شروع نشده';
}

export function courseActionLabel(view: CourseProgressView): string {
  if (view.complete) return 'مرور دوره';
  return view.percent > 0 ? 'ادامه آموزش' : 'شروع دوره';
}
