import {
  FOREIGN_COURSES,
  FOREIGN_SESSION_RESOURCE_ASSETS,
  type ForeignCourse,
  type ForeignCourseSection,
  type ForeignLesson,
  type ForeignLessonResources,
} from './content';

export const FOREIGN_COURSE_LIST_DESKTOP_WIDTH = 920;
export const CAROUSEL_STEP_MS = 5500;

export type ResourceKind = 'video' | 'pdf' | 'audio' | 'image';

const KIND_NAMES: readonly ResourceKind[] = ['video', 'pdf', 'audio', 'image'];

function isResourceKind(value: string): value is ResourceKind {
  return (KIND_NAMES as readonly string[]).includes(value);
}

/** A route parameter may arrive as a list; its first element counts. */
export function firstParam(value: string | string[] | undefined): string {
  const first = Array.isArray(value) ? value[0] : value;
  return typeof first === 'string' ? first : '';
}

export function findForeignCourse(id: string, courses: readonly ForeignCourse[] = FOREIGN_COURSES) {
  return courses.find((course) => course.id === id) ?? null;
}

/** Courses of the selected category (all without one), in table order. */
export function coursesInCategory(courses: readonly ForeignCourse[], selected: string | null) {
  return selected === null ? courses : courses.filter((course) => course.category === selected);
}

/** Pressing the selected card clears the selection; pressing another selects it. */
export function toggleCategory(selected: string | null, pressed: string): string | null {
  return selected === pressed ? null : pressed;
}

export type ResolvedLesson = {
  address: string;
  course: ForeignCourse;
  section: ForeignCourseSection;
  lesson: ForeignLesson;
  resources: ForeignLessonResources;
};

/**
 * The lesson an address names: course id, "__", lesson id. The course, the first section
 * holding that lesson and the resource entry under the whole address must all exist;
 * otherwise the address names nothing.
 */
export function resolveLessonAddress(
  address: string,
  courses: readonly ForeignCourse[] = FOREIGN_COURSES,
  table: Readonly<Record<string, ForeignLessonResources>> = FOREIGN_SESSION_RESOURCE_ASSETS,
): ResolvedLesson | null {
  const [courseId, lessonId] = address.split('__');
  if (!courseId || lessonId === undefined) return null;
  const course = findForeignCourse(courseId, courses);
  if (!course) return null;
  const section = course.sections.find((candidate) => candidate.sessions.some((lesson) => lesson.id === lessonId));
  const lesson = section?.sessions.find((candidate) => candidate.id === lessonId);
  if (!section || !lesson) return null;
  if (!Object.prototype.hasOwnProperty.call(table, address)) return null;
  const resources = table[address];
  if (!resources || typeof resources !== 'object') return null;
  return { address, course, section, lesson, resources };
}

/** The kinds a lesson offers, in the order its entry lists them. */
export function offeredKinds(resources: ForeignLessonResources): ResourceKind[] {
  return Object.keys(resources).filter(
    (key): key is ResourceKind => isResourceKind(key) && resources[key as ResourceKind] !== undefined,
  );
}

/** Keeps the selected kind when offered, else the first offered one, else "video". */
export function pickKind(current: ResourceKind, offered: readonly ResourceKind[]): ResourceKind {
  if (offered.includes(current)) return current;
  return offered[0] ?? 'video';
}

export function isForeignDesktop(width: number): boolean {
  return width >= FOREIGN_COURSE_LIST_DESKTOP_WIDTH;
}

/** The carousel's item width: its measured width, or before that the window less 32 (at least 1). */
export function carouselItemWidth(measured: number | null, windowWidth: number): number {
  if (measured !== null && measured > 0) return measured;
  return Math.max(1, Math.round(windowWidth - 32));
}

export function carouselIndexAt(offset: number, itemWidth: number, count: number): number {
  if (!(itemWidth > 0) || count <= 0) return 0;
  const index = Math.round(offset / itemWidth);
  return Math.min(Math.max(index, 0), count - 1);
}

export function blogParagraphs(content: string): string[] {
  return content.split('\n\n');
}

export function countLabel(count: number, noun: string): string {
  return `${count} ${noun}`;
}
