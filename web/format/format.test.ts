import { toPersianDigits } from './digits';
import { formatJalali, formatJalaliInZone } from './formatJalali';
import { formatToman } from './formatToman';

describe('toPersianDigits', () => {
  it.each([
    ['A-12', 'A-۱۲'],
    [1404, '۱۴۰۴'],
    ['0123456789', '۰۱۲۳۴۵۶۷۸۹'],
    ['٣ و 3', '٣ و ۳'],
    ['', ''],
  ])('%p -> %p', (input, expected) => {
    expect(toPersianDigits(input)).toBe(expected);
  });
});

describe('formatToman', () => {
  it.each([
    [1250000, '۱,۲۵۰,۰۰۰ تومان'],
    [2.5, '۳ تومان'],
    [-1000.4, '-۱,۰۰۰ تومان'],
    [-2.5, '-۲ تومان'],
    [0, '۰ تومان'],
    [-0.4, '۰ تومان'],
    [Number.NaN, 'NaN تومان'],
  ])('%p -> %p', (amount, expected) => {
    expect(formatToman(amount)).toBe(expected);
  });
});

describe('formatJalali', () => {
  it.each([
    [new Date(2026, 2, 21), '۱۴۰۵/۰۱/۰۱'],
    [new Date(2026, 2, 20), '۱۴۰۴/۱۲/۲۹'],
    [new Date(2026, 0, 15, 23, 59), '۱۴۰۴/۱۰/۲۵'],
  ])('local date %p -> %p', (date, expected) => {
    expect(formatJalali(date)).toBe(expected);
  });

  it('takes the calendar day of the time zone it formats in', () => {
    // 21:30 UTC on 20 March is already 21 March (Nowruz) in Tehran.
    const nearMidnight = '2026-03-20T21:30:00Z';
    expect(formatJalaliInZone(nearMidnight, 'UTC')).toBe('۱۴۰۴/۱۲/۲۹');
    expect(formatJalaliInZone(nearMidnight, 'Asia/Tehran')).toBe('۱۴۰۵/۰۱/۰۱');
  });

  it.each([[undefined], [null], [''], ['not a date'], [new Date(Number.NaN)], [new Date(-8.6e15)], [new Date(8.6e15)]])(
    'gives an empty text for %p',
    (value) => {
      expect(formatJalali(value)).toBe('');
    },
  );
});
