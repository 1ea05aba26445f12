export type PageItem = number | 'start-ellipsis' | 'end-ellipsis';

export function buildPageItems(page: number, pageCount: number): PageItem[] {
  if (pageCount <= 7) return Array.from({ length: Math.max(pageCount, 0) }, (_, i) => i + 1);
  const items: PageItem[] = [1];
  const from = Math.max(2, page - 1);
  const to = Math.min(pageCount - 1, page + 1);
  if (from > 2) items.push('start-ellipsis');
  for (let n = from; n <= to; n += 1) items.push(n);
  if (to < pageCount - 1) items.push('end-ellipsis');
  items.push(pageCount);
  return items;
}
