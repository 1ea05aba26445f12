import { hoursText } from './inPersonSections';

describe('teaching hours', () => {
  it.each([
    [12, '12'],
    [12.5, '12.5'],
    [1500, '1500'],
    [0, '0'],
    ['  8  ', '8'],
    [null, '—'],
    [undefined, '—'],
    ['', '—'],
    [Number.NaN, '—'],
    [{}, '—'],
  ])('%p shows %p', (value, shown) => {
    expect(hoursText(value)).toBe(shown);
  });
});
