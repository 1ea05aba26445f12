// The home tab's sources: app banners from the backend, plus the course service's
// categories, course list and the user's library, gathered in one load.
import { api } from '@/services/api';
import { getCategories, getCourses, getMyCourses } from '@/services/courses';
import type { CourseCategory, CourseSummary, EnrolledCourse } from '@/services/courseRecords';
import { listItems, listReply, textOr } from '@/services/replyShapes';

export interface AppBanner {
  id: number | string;
  title: string;
  sub_title: string;
  image: string;
  link: string;
}

export interface LibrarySummary {
  myCourses: number;
  onlineCourses: number;
  packages: number;
  courses: { course: EnrolledCourse }[];
}

export interface HomeContent {
  banners: AppBanner[];
  categories: CourseCategory[];
  featuredCourses: CourseSummary[];
  library: LibrarySummary | null;
  partialFailure: boolean;
}

export const HOME_CONTENT_UNAVAILABLE = 'HOME_CONTENT_UNAVAILABLE';
export const FEATURED_COURSE_LIMIT = 8;


export async function getAppBanners(): Promise<AppBanner[]> {
  return listItems(await api.get('/banners/', { params: { placement: 'app' } }))
    .filter((item) => typeof item.id === 'number' || typeof item.id === 'string')
    .map((item) => ({
      id: item.id as number | string,
      title: textOr(item.title),
      sub_title: textOr(item.sub_title),
      image: textOr(item.image),
      link: textOr(item.link),
    }));
}

export function summarizeLibrary(courses: unknown): LibrarySummary {
  const list = listReply(courses) as unknown as EnrolledCourse[];
  const packages = list.filter((course) => course.course_type === 'package').length;
  return {
    myCourses: list.length,
    onlineCourses: list.length - packages,
    packages,
    courses: list.map((course) => ({ course })),
  };
}

export async function getLibrarySummary(): Promise<LibrarySummary> {
  return summarizeLibrary(await getMyCourses());
}

export function pickFeaturedCourses(courses: unknown): CourseSummary[] {
  return (listReply(courses) as unknown as CourseSummary[])
    .filter((course) => course.is_featured === true)
    .slice(0, FEATURED_COURSE_LIMIT);
}

/**
 * Asks the four sources together and waits for all of them. A failed source leaves
 * its part empty and marks the result partial; only when every source fails does the
 * load fail. Signed out, the library is not asked for and counts as a success.
 */
export async function getHomeContent(signedIn: boolean): Promise<HomeContent> {
  const [banners, categories, courses, library] = await Promise.allSettled([
    getAppBanners(),
    getCategories(),
    getCourses(),
    signedIn ? getLibrarySummary() : Promise.resolve(null),
  ]);
  const settled = [banners, categories, courses, library];
  if (settled.every((result) => result.status === 'rejected')) throw new Error(HOME_CONTENT_UNAVAILABLE);
  return {
    banners: banners.status === 'fulfilled' ? banners.value : [],
    categories: categories.status === 'fulfilled' ? (listReply(categories.value) as unknown as CourseCategory[]) : [],
    featuredCourses: courses.status === 'fulfilled' ? pickFeaturedCourses(courses.value) : [],
    library: library.status === 'fulfilled' ? library.value : null,
    partialFailure: settled.some((result) => result.status === 'rejected'),
  };
}
