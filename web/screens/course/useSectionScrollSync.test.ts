import { createSectionScrollSync, resolveActiveSection } from './useSectionScrollSync';

describe('programmatic scroll guard', () => {
  beforeEach(() => jest.useFakeTimers());
  afterEach(() => jest.useRealTimers());

  it('ignores positions for 500 ms from the choice, then only around where the page stood', () => {
    const sync = createSectionScrollSync();
    expect(sync.shouldIgnoreScrollForTabSync(0)).toBe(false);
    sync.startProgrammaticScroll('reviews');
    // Scroll reports during the 500 ms are ignored and do not put the timer off.
    for (const y of [100, 300, 600, 800]) {
      jest.advanceTimersByTime(120);
      expect(sync.shouldIgnoreScrollForTabSync(y)).toBe(true);
    }
    jest.advanceTimersByTime(19);
    expect(sync.shouldIgnoreScrollForTabSync(803)).toBe(true);
    jest.advanceTimersByTime(1);
    expect(jest.getTimerCount()).toBe(0);
    // Settled at the last reported 803: small jitter is still ignored ...
    expect(sync.shouldIgnoreScrollForTabSync(809)).toBe(true);
    expect(sync.shouldIgnoreScrollForTabSync(797)).toBe(true);
    // ... a real move ends the guard for good.
    expect(sync.shouldIgnoreScrollForTabSync(810)).toBe(false);
    expect(sync.shouldIgnoreScrollForTabSync(803)).toBe(false);
  });

  it('restarts the timer for a second tab and stops it on dispose', () => {
    const sync = createSectionScrollSync();
    sync.startProgrammaticScroll('overview');
    jest.advanceTimersByTime(400);
    sync.startProgrammaticScroll('syllabus');
    jest.advanceTimersByTime(400);
    expect(sync.shouldIgnoreScrollForTabSync(50)).toBe(true);
    jest.advanceTimersByTime(500);
    expect(sync.shouldIgnoreScrollForTabSync(200)).toBe(false);

    sync.startProgrammaticScroll('overview');
    sync.dispose();
    expect(jest.getTimerCount()).toBe(0);
  });
});

describe('active section', () => {
  const positions = { syllabus: 2000, overview: 400, downloads: 900, reviews: 3000, prerequisites: undefined };

  it.each([
    [0, 1000, 'overview'], // nothing passed yet
    [310, 1000, 'overview'], // 400 <= 310 + 92
    [807, 1000, 'overview'], // 900 is just past 807 + 92
    [808, 1000, 'downloads'],
    [1950, 1000, 'syllabus'],
    [2380, 1000, 'reviews'], // 3000 <= 2380 + 620
    [2820, 100, 'reviews'], // reach at least 180
    [2819, 0, 'syllabus'],
    [2810, 0, 'syllabus'],
  ])('y %i in a window %i high is %s', (y, windowHeight, expected) => {
    expect(resolveActiveSection({ y, positions, windowHeight })).toBe(expected);
  });

  it('lets the in-person registration win before the reviews', () => {
    expect(
      resolveActiveSection({
        y: 1000,
        positions: { registration: 1500, reviews: 1400 },
        windowHeight: 1000,
        endKeys: ['registration', 'reviews'],
      }),
    ).toBe('registration');
  });
});
