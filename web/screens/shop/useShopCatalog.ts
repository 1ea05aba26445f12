import { useCallback, useEffect, useRef, useState } from 'react';

import { apiError } from '@/services/api';
import { getShopCategories, getShopProducts, getShopStatus } from '@/services/shop';
import type { ShopCategory, ShopProductSummary } from '@/services/shopRecords';
import {
  activeShopFilterCount,
  applyPriceTexts,
  categoryFromRoute,
  shopProductFilters,
  type ShopFilterState,
} from './shopFilters';

export const SHOP_SEARCH_DELAY_MS = 350;
export const SHOP_PRODUCTS_ERROR = 'دریافت محصولات فروشگاه انجام نشد.';

type ListState = { products: ShopProductSummary[]; count: number; currentPage: number; totalPages: number };
const EMPTY_LIST: ListState = { products: [], count: 0, currentPage: 1, totalPages: 1 };

/**
 * The shop tab's state: its status, the filters and the product pages. Loads are counted:
 * a reply to an older query or page never replaces or extends newer results, and each load
 * clears only its own spinner.
 */
export function useShopCatalog(categoryParam: string | undefined) {
  // null while checking, true when closed, false when open.
  const [closed, setClosed] = useState<boolean | null>(null);
  const [reloadCounter, setReloadCounter] = useState(0);
  const [typedQuery, setTypedQuery] = useState('');
  const [filters, setFilters] = useState<ShopFilterState>({ appliedQuery: '' });
  const [priceTexts, setPriceTexts] = useState({ min: '', max: '' });
  const [panelOpen, setPanelOpen] = useState(false);
  const [categories, setCategories] = useState<ShopCategory[]>([]);
  const [list, setList] = useState<ListState>(EMPTY_LIST);
  const [loading, setLoading] = useState(true);
  const [loadingMore, setLoadingMore] = useState(false);
  const [error, setError] = useState('');

  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  // Status check: on mount and each reload; only the newest check counts.
  const statusTicket = useRef(0);
  useEffect(() => {
    const ticket = ++statusTicket.current;
    setClosed(null);
    getShopStatus().then(
      (status) => {
        if (mounted.current && ticket === statusTicket.current) setClosed(status.is_closed !== false);
      },
      () => {
        if (mounted.current && ticket === statusTicket.current) setClosed(false);
      },
    );
  }, [reloadCounter]);

  useEffect(() => {
    if (closed !== false) return;
    let live = true;
    getShopCategories().then(
      (items) => live && setCategories(items),
      () => live && setCategories([]),
    );
    return () => {
      live = false;
    };
  }, [closed]);

  // One ticket per list load: a first page or a further page.
  const listTicket = useRef(0);
  const filtersRef = useRef(filters);
  filtersRef.current = filters;
  const listRef = useRef(list);
  listRef.current = list;

  const loadFirstPage = useCallback(async () => {
    const ticket = ++listTicket.current;
    setLoading(true);
    // A further page of the old query is dropped, so its spinner goes too.
    setLoadingMore(false);
    setError('');
    try {
      const page = await getShopProducts(shopProductFilters(filtersRef.current), 1);
      if (!mounted.current || ticket !== listTicket.current) return;
      setList({ products: page.results, count: page.count, currentPage: page.current_page, totalPages: page.total_pages });
    } catch (failure) {
      if (mounted.current && ticket === listTicket.current) setError(apiError(failure, SHOP_PRODUCTS_ERROR));
    } finally {
      if (mounted.current && ticket === listTicket.current) setLoading(false);
    }
  }, []);

  const loadMore = useCallback(async () => {
    const current = listRef.current;
    if (current.currentPage >= current.totalPages) return;
    const ticket = ++listTicket.current;
    setLoadingMore(true);
    setError('');
    try {
      const page = await getShopProducts(shopProductFilters(filtersRef.current), current.currentPage + 1);
      if (!mounted.current || ticket !== listTicket.current) return;
      setList((shown) => ({
        products: [...shown.products, ...page.results],
        count: page.count,
        currentPage: page.current_page,
        totalPages: page.total_pages,
      }));
    } catch (failure) {
      if (mounted.current && ticket === listTicket.current) setError(apiError(failure, SHOP_PRODUCTS_ERROR));
    } finally {
      if (mounted.current && ticket === listTicket.current) setLoadingMore(false);
    }
  }, []);

  useEffect(() => {
    if (closed !== false) return;
    void loadFirstPage();
  }, [closed, filters.appliedQuery, filters.category, filters.minPrice, filters.maxPrice, loadFirstPage]);

  useEffect(() => {
    const category = categoryFromRoute(categoryParam);
    if (category !== undefined) setFilters((f) => ({ ...f, category }));
  }, [categoryParam]);

  // Only typing starts the wait.
  const pastMount = useRef(false);
  useEffect(() => {
    if (!pastMount.current) {
      pastMount.current = true;
      return undefined;
    }
    const timer = setTimeout(() => {
      const appliedQuery = typedQuery.trim();
      setFilters((f) => (f.appliedQuery === appliedQuery ? f : { ...f, appliedQuery }));
    }, SHOP_SEARCH_DELAY_MS);
    return () => clearTimeout(timer);
  }, [typedQuery]);

  const selectCategory = useCallback((category: number | undefined) => {
    setFilters((f) => (f.category === category ? f : { ...f, category }));
  }, []);

  const applyPrices = useCallback(() => {
    const applied = applyPriceTexts(priceTexts.min, priceTexts.max);
    setPriceTexts({ min: applied.minText, max: applied.maxText });
    setFilters((f) =>
      f.minPrice === applied.min && f.maxPrice === applied.max ? f : { ...f, minPrice: applied.min, maxPrice: applied.max },
    );
    setPanelOpen(false);
  }, [priceTexts]);

  const clearFilters = useCallback(() => {
    setFilters((f) => ({ appliedQuery: f.appliedQuery }));
    setPriceTexts({ min: '', max: '' });
  }, []);

  const reload = useCallback(() => setReloadCounter((n) => n + 1), []);

  return {
    closed,
    typedQuery,
    setTypedQuery,
    filters,
    activeFilterCount: activeShopFilterCount(filters),
    priceTexts,
    setMinText: (min: string) => setPriceTexts((t) => ({ ...t, min })),
    setMaxText: (max: string) => setPriceTexts((t) => ({ ...t, max })),
    applyPrices,
    clearFilters,
    panelOpen,
    togglePanel: () => setPanelOpen((open) => !open),
    categories,
    selectCategory,
    ...list,
    loading,
    loadingMore,
    error,
    loadMore,
    reload,
  };
}
