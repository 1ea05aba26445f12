// Defensive readers for backend replies: any field may be missing, null or of
// another type, and member names are looked up as own properties only.

export function ownField(record: unknown, key: string): unknown {
  if (!record || typeof record !== 'object' || Array.isArray(record)) return undefined;
  return Object.prototype.hasOwnProperty.call(record, key) ? (record as Record<string, unknown>)[key] : undefined;
}

export function asText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return '';
}

export function asNumber(value: unknown): number | undefined {
  if (typeof value === 'number' && Number.isFinite(value)) return value;
  if (typeof value === 'string' && value.trim() !== '' && Number.isFinite(Number(value))) return Number(value);
  return undefined;
}

export function asRecords(value: unknown): Record<string, unknown>[] {
  if (!Array.isArray(value)) return [];
  return value.filter((item): item is Record<string, unknown> => Boolean(item) && typeof item === 'object' && !Array.isArray(item));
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
