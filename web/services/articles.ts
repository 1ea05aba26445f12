import { api } from '@/services/api';
import { idSegment, listItems, numberField, recordReply, textField } from '@/services/replyShapes';

export type Article = {
  id: string;
  title: string;
  short_description: string;
  category: string;
  image: string;
  // Left undefined when the reply lacks them; the screens choose their defaults.
  reading_time_minutes?: number;
  view_count?: number;
  content: string;
};

export function readArticle(raw: unknown): Article {
  return {
    id: textField(raw, 'id'),
    title: textField(raw, 'title'),
    short_description: textField(raw, 'short_description'),
    category: textField(raw, 'category'),
    image: textField(raw, 'image'),
    reading_time_minutes: numberField(raw, 'reading_time_minutes'),
    view_count: numberField(raw, 'view_count'),
    content: textField(raw, 'content'),
  };
}

export async function getArticles(query?: string): Promise<Article[]> {
  const reply = await api.get('/articles/', { params: query ? { q: query } : undefined });
  return listItems(reply).map(readArticle);
}

export async function getArticle(id: string, signal?: AbortSignal): Promise<Article> {
  return readArticle(recordReply(await api.get(`/articles/${idSegment(id)}/`, { signal })));
}
