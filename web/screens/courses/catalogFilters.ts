import type { QueryParams } from '@/services/courses';

export type CatalogType = 'all' | 'online' | 'package' | 'in_person';
export type CatalogLevel = '' | 'beginner' | 'intermediate' | 'advanced';
export type CatalogPrice = '' | 'free' | 'paid';

export interface CatalogFilters {
  typedQuery: string;
  appliedQuery: string;
  category: string | null;
  type: CatalogType;
  level: CatalogLevel;
  price: CatalogPrice;
  selectedOptions: string[];
  page: number;
}

export const INITIAL_CATALOG_FILTERS: CatalogFilters = {
  typedQuery: '',
  appliedQuery: '',
  category: null,
  type: 'all',
  level: '',
  price: '',
  selectedOptions: [],
  page: 1,
};

export type CatalogFilterAction =
  | { type: 'typeQuery'; text: string }
  | { type: 'applyQuery' }
  | { type: 'setCourseType'; value: CatalogType }
  | { type: 'setCategory'; value: string | null }
  | { type: 'setLevel'; value: CatalogLevel }
  | { type: 'setPrice'; value: CatalogPrice }
  | { type: 'toggleOption'; id: string | number }
  | { type: 'resetFilters' }
  | { type: 'setPage'; page: number };

function withChanges(state: CatalogFilters, changes: Partial<CatalogFilters>): CatalogFilters {
  const keys = Object.keys(changes) as (keyof CatalogFilters)[];
  const changed = keys.some((key) => !Object.is(state[key], changes[key]));
  // Returning the same object lets React skip the render, so an action that
  // changes nothing sends no request.
  return changed ? { ...state, ...changes } : state;
}

/** Every filter action goes back to page 1 in the same step, so it costs one request. */
export function catalogFiltersReducer(
  state: CatalogFilters,
  action: CatalogFilterAction,
): CatalogFilters {
  switch (action.type) {
    case 'typeQuery':
      return withChanges(state, { typedQuery: action.text });
    case 'applyQuery':
      return withChanges(state, { appliedQuery: state.typedQuery.trim(), page: 1 });
    case 'setCourseType':
      return withChanges(state, { type: action.value, page: 1 });
    case 'setCategory':
      return withChanges(state, { category: action.value, page: 1 });
    case 'setLevel':
      return withChanges(state, { level: action.value, page: 1 });
    case 'setPrice':
      return withChanges(state, { price: action.value, page: 1 });
    case 'toggleOption': {
      const id = String(action.id);
      const selectedOptions = state.selectedOptions.includes(id)
        ? state.selectedOptions.filter((item) => item !== id)
        : [...state.selectedOptions, id];
      return { ...state, selectedOptions, page: 1 };
    }
    case 'resetFilters': {
      const nothingToClear = !state.level && !state.price && state.selectedOptions.length === 0;
      if (nothingToClear) return withChanges(state, { page: 1 });
      return { ...state, level: '', price: '', selectedOptions: [], page: 1 };
    }
    case 'setPage':
      return withChanges(state, { page: Math.max(1, Math.floor(action.page)) });
    default:
      return state;
  }
}

/** Query fields of the catalogue request, in the order the backend log expects them. */
export function buildCatalogParams(filters: CatalogFilters): QueryParams {
  const params: QueryParams = {};
  if (filters.appliedQuery) params.q = filters.appliedQuery;
  if (filters.category) params.category = filters.category;
  if (filters.type !== 'all') params.type = filters.type;
  if (filters.level) params.level = filters.level;
  if (filters.price) params.price = filters.price;
  if (filters.selectedOptions.length > 0) params.filter_option = filters.selectedOptions;
  return params;
}

export function activeFilterCount(filters: CatalogFilters): number {
  return (filters.level ? 1 : 0) + (filters.price ? 1 : 0) + filters.selectedOptions.length;
}

export const TYPE_OPTIONS: { value: CatalogType; label: string; icon: string }[] = [
  { value: 'all', label: 'همه', icon: 'grid-outline' },
  { value: 'online', label: 'آنلاین', icon: 'play-circle-outline' },
  { value: 'package', label: 'پکیج', icon: 'albums-outline' },
  { value: 'in_person', label: 'حضوری', icon: 'people-outline' },
];

export const LEVEL_OPTIONS: { value: CatalogLevel; label: string }[] = [
  { value: '', label: 'همه سطوح' },
  { value: 'beginner', label: 'مقدماتی' },
  { value: 'intermediate', label: 'متوسط' },
  { value: 'advanced', label: 'پیشرفته' },
];

export const PRICE_OPTIONS: { value: CatalogPrice; label: string }[] = [
  { value: '', label: 'همه قیمتها' },
  { value: 'free', label: 'رایگان' },
  { value: 'paid', label: 'غیر رایگان' },
];
