import type { Article } from '@/services/articles';
import { readArticle } from '@/services/articles';
import { articleCategories, articlePageMeta, cardReadingMinutes, cardViewCount, matchArticles } from './articleRules';

const article = (id: string, fields: Partial<Article>): Article => readArticle({ id, title: '', ...fields });

const LIST = [
  article('a', { title: 'Remap basics', short_description: 'fuel maps', category: 'ECU' }),
  article('b', { title: 'سنسور', short_description: 'ولتاژ مرجع ECU', category: ' ECU ' }),
  article('c', { title: 'باتری', short_description: 'نشتی جریان', category: '' }),
  article('d', { title: 'ریموت', short_description: 'کلید', category: 'Immo' }),
];

describe('article search', () => {
  it.each([
    ['', null, ['a', 'b', 'c', 'd']],
    ['  ', null, ['a', 'b', 'c', 'd']],
    ['ecu', null, ['a', 'b']], // category and short description, any letter case
    ['REMAP', null, ['a']], // title
    ['نشتی', null, ['c']], // short description
    ['immo', null, ['d']], // category alone
    ['basics fuel', null, ['a']], // fields joined with one blank
    ['هیچ', null, []],
    ['', 'ECU', ['a', 'b']], // a chosen category compares trimmed and exactly
    ['سنسور', 'ECU', ['b']],
    ['', 'ecu', []],
  ])('search %p in category %p', (search, category, ids) => {
    expect(matchArticles(LIST, search, category).map((a) => a.id)).toEqual(ids);
  });

  it('offers each trimmed, non-empty category once in order of first appearance', () => {
    expect(articleCategories(LIST)).toEqual(['ECU', 'Immo']);
  });
});

describe('reading time and view count', () => {
  it.each([
    [{ reading_time_minutes: 0, view_count: 12 }, 1, 12, '0 دقیقه مطالعه · 12 بازدید'],
    [{}, 1, 0, ' دقیقه مطالعه ·  بازدید'],
    [{ reading_time_minutes: 7, view_count: 0 }, 7, 0, '7 دقیقه مطالعه · 0 بازدید'],
    [{ reading_time_minutes: '3', view_count: 'many' }, 3, 0, '3 دقیقه مطالعه ·  بازدید'],
    [{ reading_time_minutes: null, view_count: null }, 1, 0, ' دقیقه مطالعه ·  بازدید'],
  ])('%j: cards read %p min and %p views; the page reads %p', (fields, minutes, views, pageMeta) => {
    const item = readArticle({ id: 1, ...fields });
    expect(cardReadingMinutes(item)).toBe(minutes);
    expect(cardViewCount(item)).toBe(views);
    expect(articlePageMeta(item)).toBe(pageMeta);
  });
});
