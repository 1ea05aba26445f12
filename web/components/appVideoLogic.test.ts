import { clampSeekTime, objectFitFor } from './appVideoLogic';

describe('clampSeekTime', () => {
  it.each([
    [500, 300, 300],
    [-3, 300, 0],
    [120.5, 300, 120.5],
    [40, 0, 0],
    [40, Number.POSITIVE_INFINITY, 40],
    [-2, Number.NaN, 0],
    [Number.NaN, 300, null],
  ])('seek(%p) in a video of %p s lands at %p', (time, duration, expected) => {
    expect(clampSeekTime(time, duration)).toBe(expected);
  });
});

describe('objectFitFor', () => {
  it.each([
    ['cover', 'cover'],
    ['stretch', 'fill'],
    ['none', 'none'],
    ['contain', 'contain'],
    ['center', 'contain'],
    [undefined, 'contain'],
  ])('%p fits as %p', (mode, fit) => {
    expect(objectFitFor(mode)).toBe(fit);
  });
});
