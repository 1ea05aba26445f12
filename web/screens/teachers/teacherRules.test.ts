import {
  DEFAULT_BIO,
  bioText,
  experienceText,
  figureText,
  listWaitMs,
  teacherFilterActive,
  teacherPictureHeight,
} from './teacherRules';

describe('teacher rules', () => {
  it.each([
    ['', 0],
    [' ', 320],
    ['ab', 320],
  ])('typed %p waits %d ms', (typed, wait) => {
    expect(listWaitMs(typed)).toBe(wait);
  });

  it.each([
    ['', null, false],
    ['  ', null, false],
    ['a', null, true],
    ['', '3', true],
  ])('typed %p with category %p filters: %s', (typed, category, active) => {
    expect(teacherFilterActive(typed, category)).toBe(active);
  });

  it.each([
    [{}, 210],
    [{ compact: true }, 145],
    [{ desktop: true }, 235],
    [{ desktop: true, compact: true }, 235],
    [{ featured: true }, 300],
    [{ featured: true, desktop: true }, 340],
  ])('a card %p has a picture %d high', (flags, height) => {
    expect(teacherPictureHeight(flags)).toBe(height);
  });

  it.each([
    [0, '—'],
    [undefined, '—'],
    [null, '—'],
    ['', '—'],
    [12, '۱۲'],
    ['12+', '12+'],
  ])('experience %p reads %p', (value, text) => {
    expect(experienceText(value)).toBe(text);
  });

  it('writes numbers in Persian digits with the Arabic thousands separator', () => {
    expect(figureText(3400)).toBe((3400).toLocaleString('fa-IR'));
    expect(figureText(3400)).toMatch(/^۳.۴۰۰$/);
  });

  it('falls back from bio to the short bio to the built-in text', () => {
    expect(bioText({ bio: 'b', short_bio: 's' })).toBe('b');
    expect(bioText({ bio: '', short_bio: 's' })).toBe('s');
    expect(bioText({})).toBe(DEFAULT_BIO);
  });
});
