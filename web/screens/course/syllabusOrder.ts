import type { CourseSection, SessionSummary } from '@/services/courseRecords';
import { isRecord } from '@/services/replyShapes';

export type SyllabusEntry =
  | { kind: 'session'; session: SessionSummary }
  | { kind: 'node'; node: CourseSection };

const sortKey = (value: unknown) => {
  const number = Number(value);
  return Number.isFinite(number) ? number : 0;
};

/** Records of a list (non-objects dropped), sorted by `order` and then by `id`. */
export function sortByOrder<T extends { order?: unknown; id?: unknown }>(list: unknown): T[] {
  if (!Array.isArray(list)) return [];
  return (list.filter(isRecord) as T[])
    .map((item, index) => ({ item, index }))
    .sort(
      (a, b) =>
        sortKey(a.item.order) - sortKey(b.item.order) || sortKey(a.item.id) - sortKey(b.item.id) || a.index - b.index,
    )
    .map(({ item }) => item);
}

/**
 * A node's entries in display order: those that `items` names first (each once, in
 * its order; ids that match nothing are skipped), then the sessions and after them
 * the child nodes it left out, both in `order`/`id` order.
 */
export function syllabusEntries(node: Pick<CourseSection, 'children' | 'sessions' | 'items'>): SyllabusEntry[] {
  const sessions = sortByOrder<SessionSummary>(node.sessions);
  const children = sortByOrder<CourseSection>(node.children);
  const placedSessions = new Set<SessionSummary>();
  const placedChildren = new Set<CourseSection>();
  const entries: SyllabusEntry[] = [];
  for (const item of Array.isArray(node.items) ? node.items : []) {
    if (!isRecord(item)) continue;
    if (item.type === 'session') {
      const session = sessions.find((s) => s.id === item.id && !placedSessions.has(s));
      if (session) {
        placedSessions.add(session);
        entries.push({ kind: 'session', session });
      }
    } else {
      const child = children.find((c) => c.id === item.id && !placedChildren.has(c));
      if (child) {
        placedChildren.add(child);
        entries.push({ kind: 'node', node: child });
      }
    }
  }
  for (const session of sessions) if (!placedSessions.has(session)) entries.push({ kind: 'session', session });
  for (const child of children) if (!placedChildren.has(child)) entries.push({ kind: 'node', node: child });
  return entries;
}

// Mixed Persian and Latin titles keep their right-to-left order inside any line.
export function isolateRtl(title: unknown): string {
  return `\u2067\u200F${typeof title === 'string' ? title : ''}\u2069`;
}

export function nodeMetaLine(nodeType: unknown, entryCount: number, formatCount: (n: number) => string): string {
  const kind = nodeType === 'pack' ? 'پک' : 'بخش';
  return entryCount > 0 ? `${kind} · ${formatCount(entryCount)} مورد` : kind;
}
