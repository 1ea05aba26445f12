// The teachers list and profiles. Replies are read defensively: absent lists count as
// empty, and items that are not records are dropped.
import { api } from '@/services/api';
import type { CourseSummary } from '@/services/courseRecords';

export interface TeacherSummary {
  id: number | string;
  name: string;
  avatar: string;
  headline: string;
  specialties: string[];
  lesson_count: unknown;
  student_count: unknown;
  training_hours: unknown;
}

export interface TeacherCategory {
  id: number | string;
  name: string;
}

export interface TeacherListPage {
  results: TeacherSummary[];
  count: number;
  total_count: number;
  categories: TeacherCategory[];
  featured_teacher: TeacherSummary | null;
}

export interface TeacherProfile extends TeacherSummary {
  bio: string;
  short_bio: string;
  experience_years: unknown;
  courses: CourseSummary[];
  other_teachers: TeacherSummary[];
}

export interface TeacherFilter {
  q?: string;
  category?: string | number | null;
}

type Item = Record<string, unknown>;
const isRecord = (value: unknown): value is Item => typeof value === 'object' && value !== null && !Array.isArray(value);
const own = (item: Item, key: string): unknown => (Object.prototype.hasOwnProperty.call(item, key) ? item[key] : undefined);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const count = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
const list = (value: unknown): Item[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const hasId = (item: Item) => typeof own(item, 'id') === 'number' || typeof own(item, 'id') === 'string';

function teacherSummary(item: Item): TeacherSummary {
  const specialties = own(item, 'specialties');
  return {
    id: own(item, 'id') as number | string,
    name: text(own(item, 'name')),
    avatar: text(own(item, 'avatar')),
    headline: text(own(item, 'headline')),
    specialties: Array.isArray(specialties) ? specialties.filter((s): s is string => typeof s === 'string') : [],
    lesson_count: own(item, 'lesson_count'),
    student_count: own(item, 'student_count'),
    training_hours: own(item, 'training_hours'),
  };
}

const teachers = (value: unknown) => list(value).filter(hasId).map(teacherSummary);

export function readTeacherListPage(data: unknown): TeacherListPage {
  const body = isRecord(data) ? data : {};
  const featured = own(body, 'featured_teacher');
  return {
    results: teachers(own(body, 'results')),
    count: count(own(body, 'count')),
    total_count: count(own(body, 'total_count')),
    categories: list(own(body, 'categories'))
      .filter(hasId)
      .map((item) => ({ id: own(item, 'id') as number | string, name: text(own(item, 'name')) })),
    featured_teacher: isRecord(featured) && hasId(featured) ? teacherSummary(featured) : null,
  };
}

export function readTeacherProfile(data: unknown): TeacherProfile {
  const body = isRecord(data) ? data : {};
  return {
    ...teacherSummary(body),
    bio: text(own(body, 'bio')),
    short_bio: text(own(body, 'short_bio')),
    experience_years: own(body, 'experience_years'),
    courses: list(own(body, 'courses')).filter(hasId) as unknown as CourseSummary[],
    other_teachers: teachers(own(body, 'other_teachers')),
  };
}

export async function getTeachers(filter: TeacherFilter = {}, signal?: AbortSignal): Promise<TeacherListPage> {
  const params: Record<string, string> = {};
  const q = (filter.q ?? '').trim();
  if (q) params.q = q;
  if (filter.category !== undefined && filter.category !== null && filter.category !== '') {
    params.category = String(filter.category);
  }
  const { data } = await api.get('/teachers/', { params, signal });
  return readTeacherListPage(data);
}

export async function getTeacher(id: number | string, signal?: AbortSignal): Promise<TeacherProfile> {
  // An id is one path segment, never a path.
  const { data } = await api.get(`/teachers/${encodeURIComponent(String(id))}/`, { signal });
  return readTeacherProfile(data);
}
