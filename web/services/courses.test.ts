import {
  buildCatalogQuery,
  buildReviewForm,
  getCatalogCourses,
  getCourse,
  getCourses,
  getSession,
  searchCourses,
  startCoursePayment,
  COURSE_SEARCH_UNAVAILABLE,
} from '@/services/courses';
import { api } from '@/services/api';
import { UNEXPECTED_REPLY } from '@/services/replyShapes';

jest.mock('@/services/api', () => ({ api: { get: jest.fn(), post: jest.fn() } }));

const get = api.get as jest.Mock;
const post = api.post as jest.Mock;

beforeEach(() => {
  get.mockReset();
  post.mockReset();
});

describe('catalogue query', () => {
  it.each([
    ['empty values and null are left out', { q: '', level: null, filter_option: ['3', '7'] }, 2, 'filter_option=3&filter_option=7&page=2'],
    ['false and 0 are sent', { free: false, n: 0 }, 1, 'free=false&n=0&page=1'],
    ['page replaces a page field and goes last', { page: 9, q: 'ecu' }, 3, 'q=ecu&page=3'],
    [
      'fields keep their order and are encoded like the client',
      { q: 'ای سی یو & co', category: '4', type: 'in_person', filter_option: [7, 3] },
      1,
      'q=%D8%A7%DB%8C+%D8%B3%DB%8C+%DB%8C%D9%88+%26+co&category=4&type=in_person&filter_option=7&filter_option=3&page=1',
    ],
  ])('%s', (_name, params, page, expected) => {
    expect(buildCatalogQuery(params, page)).toBe(expected);
  });

  it('sends the built query on the catalogue path and returns the body', async () => {
    const body = { results: [], count: 0, total_pages: 0 };
    get.mockResolvedValue({ data: body });
    await expect(getCatalogCourses({ type: 'online' })).resolves.toEqual(body);
    expect(get).toHaveBeenCalledWith('/catalog-courses/?type=online&page=1');
  });
});

describe('list unwrapping and paths', () => {
  it.each([
    ['a bare list is returned unchanged', [{ id: 1 }], [{ id: 1 }]],
    ['results is taken when present', { results: [{ id: 2 }] }, [{ id: 2 }]],
    ['a null results is an empty list', { results: null, x: 1 }, []],
    ['missing results is an empty list', { x: 1 }, []],
    ['items that are not objects are dropped', { results: [null, 3, 'x', [], { id: 4 }] }, [{ id: 4 }]],
  ])('%s', async (_name, reply, expected) => {
    get.mockResolvedValue({ data: reply });
    await expect(getCourses()).resolves.toEqual(expected);
  });

  it('a reply that is no list (a page, cut JSON) fails as a failed request does', async () => {
    get.mockResolvedValue({ data: 'oops', status: 200 });
    await expect(getCourses()).rejects.toMatchObject({ isAxiosError: true, code: UNEXPECTED_REPLY });
  });

  it('writes a route id as one encoded path segment and passes the signal', async () => {
    get.mockResolvedValue({ data: {} });
    const controller = new AbortController();
    await getCourse('12/../x?y', controller.signal);
    expect(get).toHaveBeenCalledWith('/courses/12%2F..%2Fx%3Fy/', { signal: controller.signal });
  });

  it('gives every session request its own cache buster', async () => {
    get.mockResolvedValue({ data: {} });
    await getSession(5, 9);
    await getSession(5, 9);
    const [a, b] = get.mock.calls.map((call) => call[1].params);
    expect(a.course_id).toBe(9);
    expect(a._).not.toBe(b._);
  });
});

describe('searchCourses', () => {
  function reply(byPath: Record<string, unknown>) {
    get.mockImplementation((path: string) =>
      byPath[path] instanceof Error ? Promise.reject(byPath[path]) : Promise.resolve({ data: byPath[path] }),
    );
  }

  it('sends nothing for blank queries', async () => {
    await expect(searchCourses('   ')).resolves.toEqual([]);
    await expect(searchCourses('')).resolves.toEqual([]);
    expect(get).not.toHaveBeenCalled();
  });

  it('trims, joins online then in-person and filters on the joined text', async () => {
    reply({
      '/courses/': [
        { id: 1, title: 'X', teacher: { name: 'ab c' } },
        { id: 2, title: 'Other' },
        { id: 3, title: 'Xa', teacher: { name: 'b' } }, // title end + teacher start
      ],
      '/in-person-courses/': { results: [{ id: 4, title: 'AB class', course_type: 'online' }] },
    });
    const found = await searchCourses('  Ab  ');
    expect(get).toHaveBeenCalledWith('/courses/', { params: { q: 'Ab' } });
    expect(get).toHaveBeenCalledWith('/in-person-courses/', { params: { q: 'Ab' } });
    expect(found.map((c) => [c.id, c.course_type])).toEqual([
      [1, undefined],
      [4, 'in_person'],
    ]);
    expect((await searchCourses('xa b')).map((c) => c.id)).toEqual([3]);
  });

  it('takes odd parts of the reply as empty lists', async () => {
    reply({
      '/courses/': { results: 'none' },
      '/in-person-courses/': [null, { id: 5, title: 'ecu', teacher: 7, category: { name: 12 } }],
    });
    await expect(searchCourses('ecu')).resolves.toEqual([
      { id: 5, title: 'ecu', teacher: 7, category: { name: 12 }, course_type: 'in_person' },
    ]);
  });

  it('survives one failed list and fails when both fail', async () => {
    reply({ '/courses/': [{ id: 1, title: 'ecu' }], '/in-person-courses/': new Error('x') });
    await expect(searchCourses('ecu')).resolves.toHaveLength(1);
    reply({ '/courses/': new Error('a'), '/in-person-courses/': new Error('b') });
    await expect(searchCourses('ecu')).rejects.toThrow(COURSE_SEARCH_UNAVAILABLE);
  });

  it('reads odd replies as nothing found rather than failing', async () => {
    reply({ '/courses/': [null, 'x', { id: 1, title: 'ecu' }], '/in-person-courses/': { detail: 'odd' } });
    await expect(searchCourses('ecu')).resolves.toEqual([{ id: 1, title: 'ecu' }]);
  });
});

describe('purchase and review bodies', () => {
  it('leaves an empty discount code out of the payment start', async () => {
    post.mockResolvedValue({ data: {} });
    await startCoursePayment(3, 'quorvane://payment-result');
    await startCoursePayment(3, 'r', 'OFF10');
    expect(post.mock.calls).toEqual([
      ['/courses/3/payment/start/', { return_url: 'quorvane://payment-result' }],
      ['/courses/3/payment/start/', { return_url: 'r', discount_code: 'OFF10' }],
    ]);
  });

  it('builds the review form in order, naming an unnamed file', async () => {
    const plain = await buildReviewForm(4.5, 'good');
    expect([...plain.keys()]).toEqual(['rating', 'comment']);
    expect(plain.get('rating')).toBe('4.5');
    const withFile = await buildReviewForm(5, 'c', { file: new Blob(['x']), name: null, mimeType: null });
    const part = withFile.get('attachment') as File;
    expect([...withFile.keys()]).toEqual(['rating', 'comment', 'attachment']);
    expect(part.name).toBe('review-file');
    expect(part.type).toBe('application/octet-stream');
  });
});
