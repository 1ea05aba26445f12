import axios, {
  AxiosError,
  type AxiosResponse,
  type AxiosResponseHeaders,
  type AxiosResponseTransformer,
  type InternalAxiosRequestConfig,
} from 'axios';

import { contentTypeOf, isJsonType, isPageType, mediaTypeOf } from '@/services/mediaTypes';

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

// ---- whole replies ---------------------------------------------------------------

// A 2xx reply whose body is not the JSON a service reads (not JSON at all, cut short, or
// of another top-level type: a proxy's page, a dropped connection) is a failed request.
// It fails with an HTTP-client error that carries the reply's status and headers, so screens
// treat it as they treat any failed request; `apiError` gives the screen's own sentence for
// it. The body stays behind: it holds no message, and a cut sign-in reply may hold a token.
export const UNEXPECTED_REPLY = 'ERR_UNEXPECTED_REPLY';

export type Reply = Pick<AxiosResponse, 'data'> & Partial<AxiosResponse>;

export function unexpectedReply(reply: Reply): AxiosError {
  const response = typeof reply.status === 'number' ? ({ ...reply, data: null } as AxiosResponse) : undefined;
  return new AxiosError('The reply is not the JSON that was expected', UNEXPECTED_REPLY, reply.config, reply.request, response);
}

export function isUnexpectedReply(error: unknown): boolean {
  return axios.isAxiosError(error) && error.code === UNEXPECTED_REPLY;
}

/** The body of a reply that must be one record (a JSON object). */
export function recordReply<T = ReplyRecord>(reply: Reply): T {
  if (!isRecord(reply.data)) throw unexpectedReply(reply);
  return reply.data as T;
}

/**
 * The object items of a list reply: a bare list, or an object carrying it in `results`
 * (an object without a usable `results` is an empty list).
 */
export function listItems<T = ReplyRecord>(reply: Reply): T[] {
  if (!isRecord(reply.data) && !Array.isArray(reply.data)) throw unexpectedReply(reply);
  return listReply<T>(reply.data);
}

/** The body of a reply that must be a bare list (a JSON array). */
export function arrayReply(reply: Reply): unknown[] {
  if (!Array.isArray(reply.data)) throw unexpectedReply(reply);
  return reply.data;
}

/**
 * The body of a reply that may be any JSON value, undefined for an empty 204. A body the
 * client could not read as JSON (a page, cut JSON, an empty 200) is a failed request.
 */
export function jsonBody(reply: Reply): unknown {
  if (reply.status === 204) return undefined;
  if (typeof reply.data === 'string') throw unexpectedReply(reply);
  return reply.data;
}

// Replies whose body was sent as JSON and did not parse (cut short, or a page under a JSON
// type). axios leaves such a body as text, and a JSON text ("ok") is text once parsed too:
// only the reading can tell the two apart, so the client notes the first kind as it reads.
const unparsedJsonReplies = new WeakSet<object>();

const parseBody = ([] as AxiosResponseTransformer[]).concat(axios.defaults.transformResponse ?? []);

/**
 * How the API client reads every reply body: as axios does (JSON parsed, anything else left
 * as text), noting the replies sent as JSON whose body does not parse.
 */
export function readReplyBody(
  this: InternalAxiosRequestConfig,
  data: unknown,
  headers: AxiosResponseHeaders,
  status?: number,
): unknown {
  const read: unknown = parseBody.reduce((body, parse) => parse.call(this, body, headers, status), data);
  // axios hands the reply being read to its transforms as the request's `response`.
  const reply = (this as { response?: unknown }).response;
  const unparsed = typeof data === 'string' && read === data && data.trim() !== '';
  if (unparsed && isJsonType(mediaTypeOf(contentTypeOf(headers))) && reply && typeof reply === 'object') {
    unparsedJsonReplies.add(reply);
  }
  return read;
}

/**
 * The reply of a write whose body is not read: only its success counts. Every 2xx is a
 * success (an empty 200, 201 or 204, `null`, `true`, `[]`, `"ok"`, `{}`) unless its body is a
 * page (a proxy's or a captive portal's, not the server's) or was sent as JSON and does not
 * parse; those fail as a failed request, and the form keeps what the user typed.
 */
export function acknowledgedReply(reply: Reply): void {
  if (reply.status === 204) return;
  if (isPageType(mediaTypeOf(contentTypeOf(reply.headers))) || unparsedJsonReplies.has(reply)) {
    throw unexpectedReply(reply);
  }
}
