import { buildShopProductQuery } from '@/services/shop';
import { applyPriceTexts, categoryFromRoute, categoryTree, parsePriceInput } from './shopFilters';

describe('parsePriceInput', () => {
  it.each([
    ['۱۲۰۰', 1200],
    ['1,200', 1200],
    ['۱۲۰۰ تومان', 1200],
    ['۱٬۲۰۰', 1200],
    ['12.5', 125],
    ['  ۰۰۷ ', 7],
    ['0', 0],
    ['-300', 300],
    ['١٢٣', undefined], // Arabic-Indic digits are not read
    ['no digits', undefined],
    ['', undefined],
    [null, undefined],
    ['9007199254740991', 9007199254740991],
    ['9007199254740992', undefined],
  ])('%p -> %p', (text, expected) => {
    expect(parsePriceInput(text)).toBe(expected);
  });
});

describe('applyPriceTexts', () => {
  it.each([
    ['900', '100', { min: 100, max: 900, minText: '100', maxText: '900' }],
    ['۱۰۰', '۹۰۰', { min: 100, max: 900, minText: '۱۰۰', maxText: '۹۰۰' }],
    ['', 'abc', { min: undefined, max: undefined, minText: '', maxText: 'abc' }],
    ['500', '', { min: 500, max: undefined, minText: '500', maxText: '' }],
  ])('min %p, max %p', (min, max, expected) => {
    expect(applyPriceTexts(min, max)).toEqual(expected);
  });
});

describe('buildShopProductQuery', () => {
  it.each([
    [{}, 1, 'page=1'],
    [{ max_price: 9, min_price: 1, category: 3, q: 'اسکنر OBD' }, 2, `q=${encodeURIComponent('اسکنر')}+OBD&category=3&min_price=1&max_price=9&page=2`],
    [{ q: '', category: undefined, min_price: 0 }, 1, 'min_price=0&page=1'],
    [{ q: 'a&b=c' }, 1, 'q=a%26b%3Dc&page=1'],
  ])('%p page %p', (filters, page, expected) => {
    expect(buildShopProductQuery(filters, page)).toBe(expected);
  });
});

describe('categoryFromRoute', () => {
  it.each([
    ['5', 5],
    ['0', undefined],
    ['-2', undefined],
    ['2.5', undefined],
    ['abc', undefined],
    ['1e2', undefined],
    [undefined, undefined],
  ])('%p -> %p', (value, expected) => {
    expect(categoryFromRoute(value)).toBe(expected);
  });
});

describe('categoryTree', () => {
  const list = [
    { id: 1, name: 'a', parent_id: null },
    { id: 2, name: 'b', parent_id: 1 },
    { id: 3, name: 'c' },
    { id: 4, name: 'd', parent_id: 2 },
  ];
  it.each([
    [undefined, { roots: [1, 3], selected: null, children: [], parent: null }],
    [2, { roots: [1, 3], selected: 2, children: [4], parent: 1 }],
    [1, { roots: [1, 3], selected: 1, children: [2], parent: null }],
    [99, { roots: [1, 3], selected: null, children: [], parent: null }],
  ])('selected %p', (selected, expected) => {
    const tree = categoryTree(list, selected);
    expect({
      roots: tree.roots.map((c) => c.id),
      selected: tree.selected?.id ?? null,
      children: tree.children.map((c) => c.id),
      parent: tree.parent?.id ?? null,
    }).toEqual(expected);
  });
});
