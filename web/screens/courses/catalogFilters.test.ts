import {
  activeFilterCount,
  buildCatalogParams,
  catalogFiltersReducer as reduce,
  CatalogFilterAction,
  CatalogFilters,
  INITIAL_CATALOG_FILTERS,
} from './catalogFilters';
import { buildCatalogQuery } from '@/services/courses';

jest.mock('@/services/api', () => ({ api: {} }));

function run(actions: CatalogFilterAction[], from: CatalogFilters = INITIAL_CATALOG_FILTERS) {
  return actions.reduce(reduce, from);
}

const onPage3 = { ...INITIAL_CATALOG_FILTERS, page: 3 };

describe('filter actions', () => {
  it.each<[string, CatalogFilterAction, Partial<CatalogFilters>]>([
    ['type segment', { type: 'setCourseType', value: 'in_person' }, { type: 'in_person' }],
    ['category', { type: 'setCategory', value: '4' }, { category: '4' }],
    ['level', { type: 'setLevel', value: 'advanced' }, { level: 'advanced' }],
    ['price', { type: 'setPrice', value: 'free' }, { price: 'free' }],
    ['option', { type: 'toggleOption', id: 7 }, { selectedOptions: ['7'] }],
  ])('%s changes its value and goes to page 1 in one step', (_name, action, expected) => {
    expect(reduce(onPage3, action)).toEqual({ ...onPage3, ...expected, page: 1 });
  });

  it.each<[string, CatalogFilterAction]>([
    ['same type', { type: 'setCourseType', value: 'all' }],
    ['same category (none)', { type: 'setCategory', value: null }],
    ['same level', { type: 'setLevel', value: '' }],
    ['same price', { type: 'setPrice', value: '' }],
    ['reset with nothing set', { type: 'resetFilters' }],
    ['same page', { type: 'setPage', page: 1 }],
    ['unchanged applied query', { type: 'applyQuery' }],
  ])('%s on page 1 returns the same state, so nothing is requested', (_name, action) => {
    expect(reduce(INITIAL_CATALOG_FILTERS, action)).toBe(INITIAL_CATALOG_FILTERS);
  });

  it('typing alone changes no request field; applying trims and goes to page 1', () => {
    const typed = run([{ type: 'typeQuery', text: '  ecu ' }], onPage3);
    expect(buildCatalogParams(typed)).toEqual({});
    expect(typed.page).toBe(3);
    const applied = reduce(typed, { type: 'applyQuery' });
    expect(applied).toMatchObject({ appliedQuery: 'ecu', page: 1 });
    expect(reduce({ ...applied, typedQuery: 'ecu  ' }, { type: 'applyQuery' })).toEqual({
      ...applied,
      typedQuery: 'ecu  ',
    });
  });

  it('toggles options in selection order and reset clears level, price and options only', () => {
    const chosen = run([
      { type: 'setCourseType', value: 'online' },
      { type: 'setLevel', value: 'beginner' },
      { type: 'toggleOption', id: 7 },
      { type: 'toggleOption', id: 3 },
      { type: 'toggleOption', id: 9 },
      { type: 'toggleOption', id: 7 },
      { type: 'setPage', page: 2 },
    ]);
    expect(chosen.selectedOptions).toEqual(['3', '9']);
    expect(activeFilterCount(chosen)).toBe(3);
    const reset = reduce(chosen, { type: 'resetFilters' });
    expect(reset).toEqual({ ...chosen, level: '', price: '', selectedOptions: [], page: 1 });
    expect(activeFilterCount(reset)).toBe(0);
  });
});

it('builds the catalogue query in the backend order', () => {
  const filters = run([
    { type: 'toggleOption', id: 7 },
    { type: 'toggleOption', id: 3 },
    { type: 'setPrice', value: 'paid' },
    { type: 'setLevel', value: 'beginner' },
    { type: 'setCourseType', value: 'in_person' },
    { type: 'setCategory', value: '2' },
    { type: 'typeQuery', text: ' ecu ' },
    { type: 'applyQuery' },
  ]);
  expect(buildCatalogQuery(buildCatalogParams(filters), filters.page)).toBe(
    'q=ecu&category=2&type=in_person&level=beginner&price=paid&filter_option=7&filter_option=3&page=1',
  );
  expect(buildCatalogQuery(buildCatalogParams(INITIAL_CATALOG_FILTERS), 1)).toBe('page=1');
});
