import { getWebContentWidth } from './metrics';

describe('getWebContentWidth', () => {
  it.each([
    [1000, 936],
    [2000, 1120],
    [1184, 1120],
    [870, 806],
    [50, 1],
    [64, 1],
    [0, 1],
  ])('%i wide -> %i', (width, expected) => {
    expect(getWebContentWidth(width)).toBe(expected);
  });
});
