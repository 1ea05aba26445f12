import { authenticate } from '../lib/auth.js';
import { courseSummary, foldText } from '../lib/catalog.js';
import { notFound } from '../lib/errors.js';
import { idParam, one } from '../lib/params.js';
import { CATEGORIES, TEACHERS } from '../seed/catalog.js';
import { COURSES } from '../seed/courses.js';

const summary = ({ id, name, avatar, headline, specialties, lesson_count, student_count, training_hours }) => ({
  id,
  name,
  avatar,
  headline,
  specialties,
  lesson_count,
  student_count,
  training_hours,
});

const SPECIALTY_CATEGORIES = CATEGORIES.filter((c) => TEACHERS.some((t) => t.categoryIds.includes(c.id))).map(
  ({ id, name }) => ({ id, name }),
);

export default async function teacherRoutes(app) {
  const { state } = app;

  app.get('/teachers/', async (request) => {
    authenticate(request, state);
    const q = foldText(one(request.query.q));
    const category = one(request.query.category);
    const results = TEACHERS.filter(
      (t) =>
        (!q || foldText([t.name, t.headline, ...t.specialties].join(' ')).includes(q)) &&
        (!category || t.categoryIds.map(String).includes(category)),
    ).map(summary);
    return {
      results,
      count: results.length,
      total_count: TEACHERS.length,
      categories: SPECIALTY_CATEGORIES,
      featured_teacher: summary(TEACHERS[0]),
    };
  });

  app.get('/teachers/:id/', async (request) => {
    authenticate(request, state);
    const id = idParam(request.params.id, 'مدرس');
    const teacher = TEACHERS.find((t) => t.id === id);
    if (!teacher) throw notFound('مدرس پیدا نشد.');
    return {
      ...summary(teacher),
      bio: teacher.bio,
      short_bio: teacher.short_bio,
      experience_years: teacher.experience_years,
      courses: COURSES.filter((c) => c.teacherId === id && c.course_type !== 'in_person').map(courseSummary),
      other_teachers: TEACHERS.filter((t) => t.id !== id).map(summary),
    };
  });
}
