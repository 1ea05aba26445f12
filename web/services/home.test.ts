import { api } from '@/services/api';
import { HOME_CONTENT_UNAVAILABLE, getAppBanners, getHomeContent, summarizeLibrary } from '@/services/home';

jest.mock('@/services/api', () => ({ api: { get: jest.fn() } }));

const get = api.get as jest.Mock;

type Replies = Partial<Record<'/banners/' | '/categories/' | '/courses/' | '/courses/mine/', unknown>>;

// Answers each path with its reply; a missing reply (or an Error) fails that source.
function answer(replies: Replies) {
  get.mockImplementation(async (path: keyof Replies) => {
    const reply = replies[path];
    if (reply === undefined || reply instanceof Error) throw reply ?? new Error(`no reply for ${path}`);
    return { data: reply };
  });
}

const course = (id: number, extra: Record<string, unknown> = {}) => ({ id, title: `c${id}`, ...extra });

beforeEach(() => get.mockReset());

describe('getAppBanners', () => {
  it('asks for the app placement and reads a wrapped or a bare list, dropping what is not a banner', async () => {
    answer({ '/banners/': { results: [{ id: 1, title: 'a', sub_title: null, link: 5 }, null, 'x', { title: 'no id' }] } });
    await expect(getAppBanners()).resolves.toEqual([{ id: 1, title: 'a', sub_title: '', image: '', link: '' }]);
    expect(get).toHaveBeenCalledWith('/banners/', { params: { placement: 'app' } });

    answer({ '/banners/': [{ id: 'b', title: 't', sub_title: 's', image: '/i.png', link: '/x' }] });
    await expect(getAppBanners()).resolves.toEqual([{ id: 'b', title: 't', sub_title: 's', image: '/i.png', link: '/x' }]);

    answer({ '/banners/': { detail: 'odd' } });
    await expect(getAppBanners()).resolves.toEqual([]);
  });
});

describe('summarizeLibrary', () => {
  it('counts packages apart from every other type, in-person included', () => {
    const list = [
      course(1, { course_type: 'online' }),
      course(2, { course_type: 'in_person' }),
      course(3),
      course(4, { course_type: 'package' }),
      course(5, { course_type: 'package' }),
    ];
    const summary = summarizeLibrary(list);
    expect([summary.myCourses, summary.onlineCourses, summary.packages]).toEqual([5, 3, 2]);
    expect(summary.courses.map((entry) => entry.course.id)).toEqual([1, 2, 3, 4, 5]);
  });
});

describe('getHomeContent', () => {
  const all: Replies = {
    '/banners/': { results: [{ id: 1, title: 'b' }] },
    '/categories/': { results: [{ id: 1, name: 'cat' }] },
    '/courses/': { results: Array.from({ length: 10 }, (_, i) => course(i + 1, { is_featured: i !== 2 })).concat(
      [course(99, { is_featured: 'true' })],
    ) },
    '/courses/mine/': { results: [course(7, { course_type: 'package' })] },
  };

  it('keeps at most eight featured courses in reply order and asks for the library only when signed in', async () => {
    answer(all);
    const content = await getHomeContent(true);
    expect(content.featuredCourses.map((c) => c.id)).toEqual([1, 2, 4, 5, 6, 7, 8, 9]);
    expect(content.library?.packages).toBe(1);
    expect(content.partialFailure).toBe(false);

    get.mockClear();
    const guest = await getHomeContent(false);
    expect(guest.library).toBeNull();
    expect(get.mock.calls.map((call) => call[0])).not.toContain('/courses/mine/');
  });

  it.each<[string, boolean, (keyof Replies)[], 'strip' | 'error']>([
    ['one source failing', true, ['/banners/'], 'strip'],
    ['the library failing', true, ['/courses/mine/'], 'strip'],
    ['three sources failing', true, ['/banners/', '/categories/', '/courses/'], 'strip'],
    ['all four failing', true, ['/banners/', '/categories/', '/courses/', '/courses/mine/'], 'error'],
    ['all three failing while signed out', false, ['/banners/', '/categories/', '/courses/'], 'strip'],
  ])('%s shows the %s', async (_, signedIn, failing, outcome) => {
    const replies: Replies = { ...all };
    for (const path of failing) replies[path] = new Error('down');
    answer(replies);
    if (outcome === 'error') {
      await expect(getHomeContent(signedIn)).rejects.toThrow(HOME_CONTENT_UNAVAILABLE);
      return;
    }
    const content = await getHomeContent(signedIn);
    expect(content.partialFailure).toBe(true);
    expect(content.banners.length > 0).toBe(!failing.includes('/banners/'));
    expect(content.categories.length > 0).toBe(!failing.includes('/categories/'));
    expect(content.featuredCourses.length > 0).toBe(!failing.includes('/courses/'));
    expect(content.library === null).toBe(!signedIn || failing.includes('/courses/mine/'));
  });
});
