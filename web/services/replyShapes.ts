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

// A finite number, or numeric text that reads as one; anything else is undefined.
export function asNumber(value: unknown): number | undefined {
  if (typeof value === 'number' && Number.isFinite(value)) return value;
  if (typeof value === 'string' && value.trim() !== '') {
    const parsed = Number(value);
    if (Number.isFinite(parsed)) return parsed;
  }
  return undefined;
}

export function finiteNumberOr(value: unknown, fallback = 0): number {
  return asNumber(value) ?? fallback;
}

// Text as it stands, a finite number as its digits; anything else is empty.
export function asText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return '';
}

// A member of a record reply, looked up among its own properties only; anything
// that is not a record has no members.
export function ownField(record: unknown, key: string): unknown {
  return isRecord(record) ? ownValue(record, key) : undefined;
}

export function asRecords(value: unknown): ReplyRecord[] {
  return recordItems(value);
}

export function textField(record: unknown, key: string): string {
  return asText(ownField(record, key));
}

export function numberField(record: unknown, key: string): number | undefined {
  return asNumber(ownField(record, key));
}

// An id travels as one path segment, whatever characters it holds.
export function idSegment(id: number | string): string {
  return encodeURIComponent(String(id));
}

export const UNEXPECTED_REPLY = 'UNEXPECTED_REPLY';

// A record reply that is not an object is a failed request, not an empty record.
export function recordReply<T>(data: unknown): T {
  if (!isRecord(data)) throw new Error(UNEXPECTED_REPLY);
  return data as T;
}
