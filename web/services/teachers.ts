// The teachers list and profiles. Replies are read defensively: absent lists count as
// empty, and items that are not records are dropped.
import { api } from '@/services/api';
import type { CourseSummary } from '@/services/courseRecords';
import { isRecord, ownField, recordItems, recordReply, textOr, type ReplyRecord } from '@/services/replyShapes';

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

type Item = ReplyRecord;
const count = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
const hasId = (item: Item) => typeof ownField(item, 'id') === 'number' || typeof ownField(item, 'id') === 'string';

function teacherSummary(item: Item): TeacherSummary {
  const specialties = ownField(item, 'specialties');
  return {
    id: ownField(item, 'id') as number | string,
    name: textOr(ownField(item, 'name')),
    avatar: textOr(ownField(item, 'avatar')),
    headline: textOr(ownField(item, 'headline')),
    specialties: Array.isArray(specialties) ? specialties.filter((s): s is string => typeof s === 'string') : [],
    lesson_count: ownField(item, 'lesson_count'),
    student_count: ownField(item, 'student_count'),
    training_hours: ownField(item, 'training_hours'),
  };
}

const teachers = (value: unknown) => recordItems(value).filter(hasId).map(teacherSummary);

export function readTeacherListPage(data: unknown): TeacherListPage {
  const body = isRecord(data) ? data : {};
  const featured = ownField(body, 'featured_teacher');
  return {
    results: teachers(ownField(body, 'results')),
    count: count(ownField(body, 'count')),
    total_count: count(ownField(body, 'total_count')),
    categories: recordItems(ownField(body, 'categories'))
      .filter(hasId)
      .map((item) => ({ id: ownField(item, 'id') as number | string, name: textOr(ownField(item, 'name')) })),
    featured_teacher: isRecord(featured) && hasId(featured) ? teacherSummary(featured) : null,
  };
}

export function readTeacherProfile(data: unknown): TeacherProfile {
  const body = isRecord(data) ? data : {};
  return {
    ...teacherSummary(body),
    bio: textOr(ownField(body, 'bio')),
    short_bio: textOr(ownField(body, 'short_bio')),
    experience_years: ownField(body, 'experience_years'),
    courses: recordItems(ownField(body, 'courses')).filter(hasId) as unknown as CourseSummary[],
    other_teachers: teachers(ownField(body, 'other_teachers')),
  };
}

export async function getTeachers(filter: TeacherFilter = {}, signal?: AbortSignal): Promise<TeacherListPage> {
  const params: Record<string, string> = {};
  const q = (filter.q ?? '').trim();
  if (q) params.q = q;
  if (filter.category !== undefined && filter.category !== null && filter.category !== '') {
    params.category = String(filter.category);
  }
  return readTeacherListPage(recordReply(await api.get('/teachers/', { params, signal })));
}

export async function getTeacher(id: number | string, signal?: AbortSignal): Promise<TeacherProfile> {
  // An id is one path segment, never a path.
  return readTeacherProfile(recordReply(await api.get(`/teachers/${encodeURIComponent(String(id))}/`, { signal })));
}
