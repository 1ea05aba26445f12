import { CATEGORIES, TEACHERS } from '../seed/catalog.js';
import { relatedProducts } from './shop.js';
import { COURSES, IN_PERSON_EXTRAS, ONLINE_EXTRAS, SECTIONS, shortDescription } from '../seed/courses.js';

const byId = new Map(COURSES.map((c) => [c.id, c]));

export const findCourse = (id) => byId.get(id);
export const findOnlineCourse = (id) => {
  const course = byId.get(id);
  return course && course.course_type !== 'in_person' ? course : undefined;
};
export const findInPersonCourse = (id) => {
  const course = byId.get(id);
  return course && course.course_type === 'in_person' ? course : undefined;
};

const category = (id) => {
  const found = CATEGORIES.find((c) => c.id === id);
  return found ? { id: found.id, name: found.name } : undefined;
};
const teacher = (id) => TEACHERS.find((t) => t.id === id);

// The course card record. Fields the seed leaves out (course 2 has no category or
// teacher) stay absent, as the client must cope with that.
export function courseSummary(course) {
  const summary = {
    id: course.id,
    title: course.title,
    thumbnail: course.thumbnail,
    course_type: course.course_type,
    level: course.level,
    is_free: course.is_free,
    price_toman: course.price_toman,
    discount_price_toman: course.discount_price_toman,
    is_featured: course.is_featured,
  };
  const cat = category(course.categoryId);
  if (cat) summary.category = cat;
  const t = teacher(course.teacherId);
  if (t) summary.teacher = { id: t.id, name: t.name };
  return summary;
}

// The price a buyer pays before any discount code.
export const effectivePrice = (course) =>
  course.is_free ? 0 : course.discount_price_toman ?? course.price_toman;

// Lower-cases and folds Arabic letter forms into their Persian ones for searching.
export function foldText(text) {
  return String(text ?? '')
    .replace(/\u064A/g, '\u06CC')
    .replace(/\u0643/g, '\u06A9')
    .replace(/[\u200C\u200F]/g, ' ')
    .replace(/\s+/g, ' ')
    .toLocaleLowerCase('fa-IR')
    .trim();
}

export function matchesQuery(course, query) {
  const q = foldText(query);
  if (!q) return true;
  const haystack = foldText(
    [course.title, teacher(course.teacherId)?.name, category(course.categoryId)?.name].filter(Boolean).join(' '),
  );
  return haystack.includes(q);
}

export function sessionsOf(courseId) {
  const out = [];
  const walk = (nodes) => {
    for (const node of nodes ?? []) {
      for (const s of node.sessions ?? []) out.push(s);
      walk(node.children);
    }
  };
  walk(SECTIONS[courseId]);
  return out;
}

export function progressOf(courseId, enrolment) {
  if (!enrolment) return null;
  if (enrolment.progressOverride) return { ...enrolment.progressOverride };
  const total = sessionsOf(courseId).length;
  const completed = enrolment.completedSessions.length;
  return {
    percentage: total ? Math.round((completed / total) * 1000) / 10 : 0,
    completed_sessions: completed,
    total_sessions: total,
  };
}

function sectionTree(courseId, enrolment) {
  const done = new Set(enrolment?.completedSessions ?? []);
  const node = ({ sessions, children, ...rest }) => {
    const out = { ...rest };
    if (sessions) {
      out.sessions = sessions.map(({ free_preview, ...s }) => ({
        legacy_button_image: null,
        ...s,
        accessible: Boolean(enrolment) || Boolean(free_preview),
        is_completed: done.has(s.id),
      }));
    }
    if (children) out.children = children.map(node);
    return out;
  };
  return (SECTIONS[courseId] ?? []).map(node);
}

// GET /courses/{id}/: course 2 is the bare record (only what the head needs).
export function onlineDetail(course, enrolment) {
  const base = {
    ...courseSummary(course),
    is_enrolled: Boolean(enrolment),
    progress: progressOf(course.id, enrolment),
  };
  if (course.id === 2) return { ...base, description: shortDescription(course.title) };
  const extras = ONLINE_EXTRAS[course.id] ?? {};
  const detail = {
    ...base,
    description: extras.description ?? shortDescription(course.title),
    intro_video: extras.intro_video ?? null,
    intro_video_cover: extras.intro_video_cover ?? null,
    // `accessible` stays absent where the seed leaves it out: the client reads that as open.
    attachments: (extras.attachments ?? []).map(({ path, alwaysLocked, ...a }) =>
      a.accessible === undefined ? a : { ...a, accessible: !alwaysLocked && (a.accessible || Boolean(enrolment)) },
    ),
    prerequisite_courses: (extras.prerequisiteIds ?? []).map((id) => courseSummary(findCourse(id))),
    sections: sectionTree(course.id, enrolment),
    exam: null,
    certificate: null,
    related_products: relatedProducts(course.id),
  };
  if (extras.intro_video_sources) detail.intro_video_sources = extras.intro_video_sources;
  if (extras.exam) {
    const progress = progressOf(course.id, enrolment);
    const canStart = Boolean(progress) && progress.completed_sessions === progress.total_sessions;
    detail.exam = {
      course_id: course.id,
      passed: false,
      active_attempt_id: null,
      can_start: canStart,
      best_score: null,
      locked_reason: canStart ? '' : 'برای شرکت در آزمون ابتدا همه جلسات را کامل کنید.',
      ...extras.exam,
    };
  }
  return detail;
}

// GET /in-person-courses/{id}/: course 202 is the bare record.
export function inPersonDetail(course) {
  const base = courseSummary(course);
  const extras = IN_PERSON_EXTRAS[course.id];
  if (course.id === 202) return base;
  if (!extras) {
    return {
      ...base,
      duration_days: 2,
      duration_hours: 12,
      start_date: null,
      intro_video: null,
      intro_video_cover: null,
      description: shortDescription(course.title),
      target_audience: '',
      prerequisites: '',
      learning_outcomes: '',
      course_difference: '',
      training_equipment: '',
    };
  }
  const { linkedIds, ...rest } = extras;
  return {
    ...base,
    ...rest,
    linked_courses: linkedIds.map((id) => courseSummary(findCourse(id))),
    related_products: [],
  };
}

export function attachmentById(id) {
  for (const [courseId, extras] of Object.entries(ONLINE_EXTRAS)) {
    const found = (extras.attachments ?? []).find((a) => a.id === id);
    if (found) return { courseId: Number(courseId), attachment: found };
  }
  return null;
}
