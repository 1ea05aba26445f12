// Placeholder until the shop's product showcase lands; like it, it draws nothing for no products.
import type { RelatedProduct } from '@/services/courseRecords';

export function ProductShowcase(_props: { products?: RelatedProduct[] | null; title?: string }) {
  return null;
}
