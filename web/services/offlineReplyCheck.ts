// Whether a download reply is the file that was asked for. A filtering page or a captive
// portal answers 200 with a page of its own, and a proxy may hand over part of a file: kept
// as the offline copy, either would stand in for the lesson until the user is offline.

export type HeaderSource = { get(name: string): string | null };

// Media files never come as a page, a text or a JSON document; those are someone's answer.
export function isPageType(contentType: string | null): boolean {
  const type = (contentType ?? '').split(';')[0].trim().toLowerCase();
  return (
    type === 'text/html' ||
    type === 'application/xhtml+xml' ||
    type === 'text/plain' ||
    type === 'application/json' ||
    type.endsWith('+json')
  );
}

export function isFileType(headers: HeaderSource): boolean {
  return !isPageType(headers.get('Content-Type'));
}

const WHOLE = /^\s*(\d+)\s*$/;
const RANGE_TOTAL = /^\s*bytes\s+(?:\d+-\d+|\*)\/(\d+)\s*$/i;

/**
 * The lengths a reply announces for the whole file: its `Content-Length` and the total of
 * its `Content-Range`, each when given. A compressed body is counted after decoding, so
 * with a content coding the announced lengths say nothing about what arrived.
 */
export function announcedLengths(headers: HeaderSource): number[] {
  const coding = (headers.get('Content-Encoding') ?? '').trim().toLowerCase();
  if (coding && coding !== 'identity') return [];
  const lengths: number[] = [];
  const length = WHOLE.exec(headers.get('Content-Length') ?? '');
  if (length) lengths.push(Number(length[1]));
  const total = RANGE_TOTAL.exec(headers.get('Content-Range') ?? '');
  if (total) lengths.push(Number(total[1]));
  return lengths;
}

/** Whether `received` bytes are the whole file the reply announced (any length when it announced none). */
export function isWholeReply(headers: HeaderSource, received: number): boolean {
  return announcedLengths(headers).every((length) => length === received);
}
