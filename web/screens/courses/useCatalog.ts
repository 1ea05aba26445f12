import { useCallback, useEffect, useReducer, useRef, useState } from 'react';

import {
  getCatalogCourses,
  getCatalogFilters,
  getCategories,
  type CatalogFilterGroup,
  type CourseCategory,
  type CourseSummary,
} from '@/services/courses';
import {
  buildCatalogParams,
  catalogFiltersReducer,
  INITIAL_CATALOG_FILTERS,
} from './catalogFilters';

export const SEARCH_DELAY_MS = 350;
export const CATALOG_ERROR_TEXT = 'ارتباط با سرور برقرار نشد. اتصال اینترنت را بررسی کنید.';

interface CatalogResult {
  courses: CourseSummary[];
  count: number;
  pageCount: number;
}

/** The catalogue's filters, its requests and what came back; only the newest reply counts. */
export function useCatalog(categoryParam: string | undefined) {
  const [filters, dispatch] = useReducer(catalogFiltersReducer, INITIAL_CATALOG_FILTERS);
  const [result, setResult] = useState<CatalogResult>({ courses: [], count: 0, pageCount: 1 });
  const [firstLoad, setFirstLoad] = useState(true);
  const [loading, setLoading] = useState(false);
  const [refreshing, setRefreshing] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [categories, setCategories] = useState<CourseCategory[]>([]);
  const [filterGroups, setFilterGroups] = useState<CatalogFilterGroup[]>([]);

  const requestCounter = useRef(0);
  const filtersRef = useRef(filters);
  filtersRef.current = filters;

  const requestCatalog = useCallback(async () => {
    const current = filtersRef.current;
    requestCounter.current += 1;
    const ticket = requestCounter.current;
    setLoading(true);
    setError(null);
    try {
      const page = await getCatalogCourses(buildCatalogParams(current), current.page);
      if (ticket !== requestCounter.current) return;
      setResult({
        courses: Array.isArray(page?.results) ? page.results : [],
        count: page?.count ?? 0,
        pageCount: Math.max(1, page?.total_pages || 0),
      });
    } catch {
      if (ticket !== requestCounter.current) return;
      setError(CATALOG_ERROR_TEXT);
    } finally {
      if (ticket === requestCounter.current) {
        setFirstLoad(false);
        setLoading(false);
      }
    }
  }, []);

  const loadCategories = useCallback(
    () =>
      getCategories().then(
        (list) => setCategories(Array.isArray(list) ? list : []),
        () => setCategories([]),
      ),
    [],
  );
  const loadFilterGroups = useCallback(
    () =>
      getCatalogFilters().then(
        (list) => setFilterGroups(Array.isArray(list) ? list : []),
        () => setFilterGroups([]),
      ),
    [],
  );

  // One request per change of a request field; the reducer keeps the state object
  // when an action changes nothing, so such an action requests nothing.
  useEffect(() => {
    void requestCatalog();
  }, [
    requestCatalog,
    filters.category,
    filters.type,
    filters.appliedQuery,
    filters.level,
    filters.page,
    filters.price,
    filters.selectedOptions,
  ]);

  // Declared after the request effect: a first mount with a category asks for the
  // plain catalogue first, and that reply is then dropped by the counter.
  useEffect(() => {
    if (categoryParam) dispatch({ type: 'setCategory', value: String(categoryParam) });
  }, [categoryParam]);

  useEffect(() => {
    void loadCategories();
    void loadFilterGroups();
  }, [loadCategories, loadFilterGroups]);

  // Only typing starts the wait: a timer left from mounting would put a page the
  // user has just picked back to 1.
  const pastMount = useRef(false);
  useEffect(() => {
    if (!pastMount.current) {
      pastMount.current = true;
      return undefined;
    }
    const timer = setTimeout(() => dispatch({ type: 'applyQuery' }), SEARCH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [filters.typedQuery]);

  const refresh = useCallback(() => {
    setRefreshing(true);
    void Promise.allSettled([requestCatalog(), loadCategories(), loadFilterGroups()]).then(() =>
      setRefreshing(false),
    );
  }, [requestCatalog, loadCategories, loadFilterGroups]);

  return {
    filters,
    dispatch,
    ...result,
    firstLoad,
    loading,
    refreshing,
    error,
    categories,
    filterGroups,
    requestCatalog,
    refresh,
  };
}
