import { api } from '@/services/api';
import { encodeQueryPart } from '@/services/queryString';
import { arrayReply, jsonBody, ownField, recordReply, unexpectedReply } from '@/services/replyShapes';
import { list, readCategory, readProduct, readProductSummary, readResolution } from '@/services/shopReaders';
import type {
  ShopCategory,
  ShopProduct,
  ShopProductFilters,
  ShopProductPage,
  ShopStatus,
  VariantResolution,
} from '@/services/shopRecords';

export type * from '@/services/shopRecords';

const QUERY_ORDER = ['q', 'category', 'min_price', 'max_price'] as const;

/** The product list's query: the filter keys in a fixed order, then `page`; absent keys are left out. */
export function buildShopProductQuery(filters: ShopProductFilters = {}, page = 1): string {
  const pairs: string[] = [];
  for (const key of QUERY_ORDER) {
    const value = filters[key];
    if (value === undefined || value === null || value === '') continue;
    pairs.push(`${key}=${encodeQueryPart(String(value))}`);
  }
  pairs.push(`page=${encodeQueryPart(String(page))}`);
  return pairs.join('&');
}

const wholeOr = (value: unknown, fallback: number): number =>
  typeof value === 'number' && Number.isFinite(value) ? Math.trunc(value) : fallback;

// Any JSON reply is an answer: one without `is_closed` (an empty record, null, a list, an
// empty 204) reads as a closed shop. Only a failed call, a page among them, opens it.
export async function getShopStatus(): Promise<ShopStatus> {
  const closed = ownField(jsonBody(await api.get('/shop/status/')), 'is_closed');
  return closed === undefined ? {} : { is_closed: closed !== false };
}

export async function getShopProducts(filters: ShopProductFilters = {}, page = 1): Promise<ShopProductPage> {
  const reply = recordReply(await api.get(`/shop/products/?${buildShopProductQuery(filters, page)}`));
  const results = list(reply.results, readProductSummary);
  return {
    results,
    count: wholeOr(reply.count, results.length),
    current_page: wholeOr(reply.current_page, page),
    total_pages: Math.max(1, wholeOr(reply.total_pages, 1)),
  };
}

export async function getShopCategories(): Promise<ShopCategory[]> {
  return list(arrayReply(await api.get('/shop/categories/')), readCategory);
}

export async function getProductDetail(id: number | string, signal?: AbortSignal): Promise<ShopProduct> {
  const reply = await api.get(`/shop/products/${encodeURIComponent(String(id))}/`, { signal });
  const product = readProduct(recordReply(reply));
  if (!product) throw new Error('PRODUCT_REPLY_INVALID');
  return product;
}

export async function resolveProductVariant(productId: number, details: number[]): Promise<VariantResolution> {
  const reply = await api.post(`/shop/products/${encodeURIComponent(String(productId))}/variant/`, { details });
  const resolution = readResolution(recordReply(reply));
  if (!resolution) throw unexpectedReply(reply);
  return resolution;
}
