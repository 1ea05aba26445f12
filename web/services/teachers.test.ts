import { api } from '@/services/api';
import { getTeacher, getTeachers, readTeacherListPage, readTeacherProfile } from '@/services/teachers';

jest.mock('@/services/api', () => ({ api: { get: jest.fn() } }));

const get = api.get as jest.Mock;

beforeEach(() => {
  get.mockReset();
  get.mockResolvedValue({ data: {} });
});

describe('teachers service', () => {
  it.each([
    [{}, {}],
    [{ q: '  ', category: '' }, {}],
    [{ q: ' ecu ', category: 3 }, { q: 'ecu', category: '3' }],
    [{ q: 'x', category: null }, { q: 'x' }],
  ])('asks the list with %p as %p, passing the abort signal', async (filter, params) => {
    const signal = new AbortController().signal;
    await getTeachers(filter, signal);
    expect(get).toHaveBeenCalledWith('/teachers/', { params, signal });
  });

  it('puts the id into one path segment', async () => {
    await getTeacher('../users/1?x=1#', undefined);
    expect(get.mock.calls[0][0]).toBe('/teachers/..%2Fusers%2F1%3Fx%3D1%23/');
  });

  it('reads absent lists as empty and drops what is not a teacher', () => {
    expect(readTeacherListPage({ count: 2, featured_teacher: 'x' })).toEqual({
      results: [],
      count: 2,
      total_count: 0,
      categories: [],
      featured_teacher: null,
    });
    const page = readTeacherListPage({
      results: [null, { id: 1, name: 'a', specialties: ['ECU', 3, null] }, { name: 'no id' }],
      categories: [{ id: 2, name: 'c' }, null, { name: 'no id' }],
      total_count: '9',
    });
    expect(page.results.map((t) => [t.id, t.specialties])).toEqual([[1, ['ECU']]]);
    expect(page.categories).toEqual([{ id: 2, name: 'c' }]);
    expect(page.total_count).toBe(0);
    expect(readTeacherListPage(JSON.parse('{"__proto__": {"results": [{"id": 1}]}}')).results).toEqual([]);
  });

  it('reads a profile with missing lists and keeps experience as it comes', () => {
    const profile = readTeacherProfile({ id: 4, name: 'n', experience_years: 0, other_teachers: [{ id: 5, name: 'm' }] });
    expect(profile.courses).toEqual([]);
    expect(profile.other_teachers.map((t) => t.id)).toEqual([5]);
    expect(profile.experience_years).toBe(0);
    expect(profile.bio).toBe('');
  });
});
