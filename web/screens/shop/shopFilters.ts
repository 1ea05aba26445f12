import type { ShopCategory, ShopProductFilters } from '@/services/shopRecords';

const PERSIAN_ZERO = 0x06f0;

/**
 * A price typed by the user: Persian digits count as digits, every other character is
 * dropped (so "1,200" is 1200 and "12.5" is 125); empty or unsafe gives no price.
 */
export function parsePriceInput(text: string | null | undefined): number | undefined {
  const ascii = String(text ?? '').replace(/[\u06F0-\u06F9]/g, (d) => String(d.charCodeAt(0) - PERSIAN_ZERO));
  const digits = ascii.replace(/[^0-9]/g, '');
  if (!digits) return undefined;
  const value = Number(digits);
  return Number.isSafeInteger(value) && value >= 0 ? value : undefined;
}

export type AppliedPrices = { min?: number; max?: number; minText: string; maxText: string };

/** The price filter as applied: both parsed, swapped (and written back) when min > max. */
export function applyPriceTexts(minText: string, maxText: string): AppliedPrices {
  const min = parsePriceInput(minText);
  const max = parsePriceInput(maxText);
  if (min !== undefined && max !== undefined && min > max) {
    return { min: max, max: min, minText: String(max), maxText: String(min) };
  }
  return { min, max, minText, maxText };
}

/** A category id from the route: only a whole number above 0 selects anything. */
export function categoryFromRoute(value: string | undefined): number | undefined {
  if (typeof value !== 'string' || !/^\d{1,15}$/.test(value.trim())) return undefined;
  const number = Number(value.trim());
  return number > 0 ? number : undefined;
}

export type ShopFilterState = {
  appliedQuery: string;
  category?: number;
  minPrice?: number;
  maxPrice?: number;
};

export function shopProductFilters(state: ShopFilterState): ShopProductFilters {
  const filters: ShopProductFilters = {};
  if (state.appliedQuery) filters.q = state.appliedQuery;
  if (state.category !== undefined) filters.category = state.category;
  if (state.minPrice !== undefined) filters.min_price = state.minPrice;
  if (state.maxPrice !== undefined) filters.max_price = state.maxPrice;
  return filters;
}

export function activeShopFilterCount(state: ShopFilterState): number {
  return (state.category !== undefined ? 1 : 0) + (state.minPrice !== undefined ? 1 : 0) + (state.maxPrice !== undefined ? 1 : 0);
}

export type CategoryTree = {
  roots: ShopCategory[];
  selected: ShopCategory | null;
  children: ShopCategory[];
  parent: ShopCategory | null;
};

const isRoot = (c: ShopCategory) => c.parent_id === null || c.parent_id === undefined;

export function categoryTree(list: ShopCategory[], selectedId: number | undefined): CategoryTree {
  const selected = selectedId === undefined ? null : list.find((c) => c.id === selectedId) ?? null;
  return {
    roots: list.filter(isRoot),
    selected,
    children: selectedId === undefined ? [] : list.filter((c) => c.parent_id === selectedId),
    parent: selected && !isRoot(selected) ? list.find((c) => c.id === selected.parent_id) ?? null : null,
  };
}

/** Going up: the parent, or no category when the selected one is a root. */
export function categoryAbove(tree: CategoryTree): number | undefined {
  return tree.parent ? tree.parent.id : undefined;
}
