import {
  bannerAutoAdvances,
  bannerAtRest,
  bannerIndexAtOffset,
  bannerLinkTarget,
  libraryProgress,
  nameInitial,
  nextBannerIndex,
  shownName,
} from './homeRules';

describe('carousel index', () => {
  it('advances 0 → 1 → 2 → 0 with three banners', () => {
    const seen = [0];
    for (let tick = 0; tick < 3; tick += 1) seen.push(nextBannerIndex(seen[seen.length - 1], 3));
    expect(seen).toEqual([0, 1, 2, 0]);
    expect(nextBannerIndex(0, 0)).toBe(0);
  });

  it.each([
    [0, 300, 3, 0],
    [449, 300, 3, 1],
    [451, 300, 3, 2],
    [1200, 300, 3, 2],
    [-80, 300, 3, 0],
    [300, 0, 3, 0],
    [Number.NaN, 300, 3, 0],
  ])('a swipe resting at %d on pages %d wide of %d banners shows banner %d', (offset, width, count, index) => {
    expect(bannerIndexAtOffset(offset, width, count)).toBe(index);
  });

  it.each<[string, number, number | null]>([
    ['on the second page', 300, 1],
    ['a pixel off a page, as a scroll position rounds', 601, 2],
    ['a third of the way into a slide', 100, null],
    ['half-way between two pages', 450, null],
  ])('a list at rest %s shows banner %s', (_name, offset, expected) => {
    expect(bannerAtRest(offset, 300, 3)).toBe(expected);
  });

  it('after a swipe to the last banner the next tick goes to the first', () => {
    expect(nextBannerIndex(bannerIndexAtOffset(600, 300, 3), 3)).toBe(0);
  });

  it.each([
    [1, 300, false, false],
    [2, 0, false, false],
    [2, 300, false, true],
    [2, 300, true, false],
  ])('%d banners at width %d, user inside %s: auto-advance %s', (count, width, inside, expected) => {
    expect(bannerAutoAdvances(count, width, inside)).toBe(expected);
  });
});

describe('bannerLinkTarget', () => {
  it.each([
    ['/course/1', { kind: 'route', path: '/course/1' }],
    ['/(tabs)/courses', { kind: 'route', path: '/(tabs)/courses' }],
    ['course/1', { kind: 'route', path: '/course/1' }],
    ['  blog/3?from=banner  ', { kind: 'route', path: '/blog/3?from=banner' }],
    ['https://example.com/x', { kind: 'external', url: 'https://example.com/x' }],
    ['http://example.com', { kind: 'external', url: 'http://example.com' }],
    ['HTTPS://example.com', { kind: 'external', url: 'HTTPS://example.com' }],
    ['mailto:info@example.com', { kind: 'external', url: 'mailto:info@example.com' }],
    ['tel:+982100000000', { kind: 'external', url: 'tel:+982100000000' }],
    ['//evil.example/x', null],
    ['/\\evil.example', null],
    ['\\\\evil.example', null],
    ['https:\\\\evil.example', null],
    ['https:/evil.example', null],
    ['https:///evil.example', null],
    ['javascript:alert(1)', null],
    ['JavaScript:alert(1)', null],
    ['java\tscript:alert(1)', null],
    ['data:text/html,<script>alert(1)</script>', null],
    ['file:///etc/passwd', null],
    ['quorvane://payment-result', null],
    ['', null],
    ['   ', null],
    [null, null],
    [42, null],
  ])('%p leads to %p', (link, target) => {
    expect(bannerLinkTarget(link)).toEqual(target);
  });
});

describe('libraryProgress', () => {
  it.each([
    [{ progress: { percentage: 140 } }, 100],
    [{ progress: { percentage: -5 } }, 0],
    [{ progress: { percentage: 33.5 } }, 34],
    [{ progress: { percentage: '72' } }, 72],
    [{ progress: { percentage: 'abc' } }, 0],
    [{ progress: null }, 0],
    [{}, 0],
    [null, 0],
  ])('%p shows %d percent', (course, expected) => {
    expect(libraryProgress(course as never)).toBe(expected);
  });
});

describe('top row name', () => {
  it.each([
    [{ name: '  سارا محمدی ' }, 'سارا محمدی', 'س'],
    [{ name: '   ' }, 'کاربر کوروان', 'ک'],
    [null, 'کاربر کوروان', 'ک'],
  ])('%p reads %s with the initial %s', (user, name, initial) => {
    expect(shownName(user)).toBe(name);
    expect(nameInitial(shownName(user))).toBe(initial);
  });
});
