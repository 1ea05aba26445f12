import {
  courseActionLabel,
  courseProgressView,
  courseStatusLabel,
  filterMyCourses,
  myCourseCounts,
} from './myCoursesRules';

describe('courseProgressView', () => {
  it.each<[unknown, number, boolean, string, string]>([
    [{ percentage: 100, completed_sessions: 0, total_sessions: 0 }, 100, false, 'در حال یادگیری', 'ادامه آموزش'],
    [{ percentage: 140, completed_sessions: 8, total_sessions: 8 }, 100, true, 'تکمیل', 'مرور دوره'],
    [{ percentage: 37.5, completed_sessions: 3, total_sessions: 8 }, 38, false, 'در حال یادگیری', 'ادامه آموزش'],
    [{ percentage: -5 }, 0, false, 'شروع نشده', 'شروع دوره'],
    [{ percentage: 'abc' }, 0, false, 'شروع نشده', 'شروع دوره'],
    [{ percentage: '62.4', total_sessions: 5 }, 62, false, 'در حال یادگیری', 'ادامه آموزش'],
    [{ percentage: null }, 0, false, 'شروع نشده', 'شروع دوره'],
    [null, 0, false, 'شروع نشده', 'شروع دوره'],
  ])('%j', (progress, percent, complete, status, action) => {
    const view = courseProgressView(progress);
    expect(view.percent).toBe(percent);
    expect(view.complete).toBe(complete);
    expect(courseStatusLabel(view)).toBe(status);
    expect(courseActionLabel(view)).toBe(action);
  });
});

it('filters by kind in the backend order and counts every course', () => {
  const courses = [
    { id: 1, course_type: 'online' },
    { id: 2, course_type: 'package' },
    { id: 3 },
    { id: 4, course_type: 'package' },
  ];
  expect(filterMyCourses(courses, 'all').map((c) => c.id)).toEqual([1, 2, 3, 4]);
  expect(filterMyCourses(courses, 'online').map((c) => c.id)).toEqual([1, 3]);
  expect(filterMyCourses(courses, 'package').map((c) => c.id)).toEqual([2, 4]);
  expect(myCourseCounts(courses)).toEqual({ total: 4, online: 2, packs: 2 });
});
