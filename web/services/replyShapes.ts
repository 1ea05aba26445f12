// Readers for backend replies, which are not ours to trust: a field may be missing,
// null or of another type, a list may hold nulls, a key may name a built-in property.

export type ReplyRecord = Record<string, unknown>;

export function isRecord(value: unknown): value is ReplyRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

// The object items of a list; anything that is not a list counts as an empty one.
export function recordItems<T = ReplyRecord>(value: unknown): T[] {
  return Array.isArray(value) ? (value.filter(isRecord) as T[]) : [];
}

// A list reply either is the list or carries it in `results`.
export function listReply<T = ReplyRecord>(data: unknown): T[] {
  if (isRecord(data)) return recordItems<T>(ownValue(data, 'results'));
  return recordItems<T>(data);
}

// Looks a key up only among the table's own members, so "__proto__" or
// "constructor" from the backend never reach a built-in property.
export function ownValue<T>(table: Readonly<Record<string, T>>, key: unknown): T | undefined {
  if (typeof key !== 'string' || !Object.prototype.hasOwnProperty.call(table, key)) return undefined;
  return table[key];
}

export function textOr(value: unknown, fallback = ''): string {
  return typeof value === 'string' ? value : fallback;
}

export function finiteNumberOr(value: unknown, fallback = 0): number {
  if (typeof value === 'number' && Number.isFinite(value)) return value;
  if (typeof value === 'string' && value.trim() !== '') {
    const parsed = Number(value);
    if (Number.isFinite(parsed)) return parsed;
  }
  return fallback;
}

export const UNEXPECTED_REPLY = 'UNEXPECTED_REPLY';

// A record reply that is not an object is a failed request, not an empty record.
export function recordReply<T>(data: unknown): T {
  if (!isRecord(data)) throw new Error(UNEXPECTED_REPLY);
  return data as T;
}
