import type { Article } from '@/services/articles';

export const ARTICLE_GRID_MIN_WIDTH = 920;
export const DEFAULT_ARTICLE_CATEGORY = 'مقاله آموزشی';

// Distinct trimmed categories in order of first appearance; empty ones dropped.
export function articleCategories(articles: readonly Article[]): string[] {
  const seen = new Set<string>();
  for (const article of articles) {
    const category = article.category.trim();
    if (category) seen.add(category);
  }
  return [...seen];
}

function lower(text: string): string {
  return text.toLocaleLowerCase('fa-IR');
}

// Title, short description and category, case-insensitively; a chosen category must match exactly.
export function matchArticles(articles: readonly Article[], search: string, category: string | null): Article[] {
  const needle = lower(search.trim());
  return articles.filter((article) => {
    if (category !== null && article.category.trim() !== category) return false;
    if (!needle) return true;
    const haystack = lower([article.title, article.short_description, article.category].filter(Boolean).join(' '));
    return haystack.includes(needle);
  });
}

// The cards never claim less than a minute of reading, and an unknown view count reads 0.
export function cardReadingMinutes(article: Pick<Article, 'reading_time_minutes'>): number {
  const minutes = article.reading_time_minutes;
  return typeof minutes === 'number' && minutes > 1 ? minutes : 1;
}

export function cardViewCount(article: Pick<Article, 'view_count'>): number {
  return typeof article.view_count === 'number' ? article.view_count : 0;
}

// The article page shows both values as they come; a missing one leaves its place empty.
export function articlePageMeta(article: Pick<Article, 'reading_time_minutes' | 'view_count'>): string {
  const show = (value: number | undefined) => (value === undefined ? '' : String(value));
  return `${show(article.reading_time_minutes)} دقیقه مطالعه · ${show(article.view_count)} بازدید`;
}

export function categoryLabel(article: Pick<Article, 'category'>): string {
  return article.category || DEFAULT_ARTICLE_CATEGORY;
}
