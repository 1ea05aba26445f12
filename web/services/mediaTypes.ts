// What a reply's Content-Type says it is, read the same way by the API client's checks and
// the offline downloads: the media type alone, lower-cased, without parameters.

/** The Content-Type of reply headers, whether a Headers-like object or a plain record. */
export function contentTypeOf(headers: unknown): unknown {
  if (!headers || typeof headers !== 'object') return undefined;
  const get = (headers as { get?: unknown }).get;
  if (typeof get === 'function') return get.call(headers, 'content-type');
  const name = Object.keys(headers).find((key) => key.toLowerCase() === 'content-type');
  return name === undefined ? undefined : (headers as Record<string, unknown>)[name];
}

/** "text/html" for "Text/HTML; charset=utf-8"; the empty text when there is no type. */
export function mediaTypeOf(contentType: unknown): string {
  return typeof contentType === 'string' ? contentType.split(';')[0].trim().toLowerCase() : '';
}

/** A page: what a filtering proxy, a captive portal or a sign-in wall answers. */
export function isPageType(type: string): boolean {
  return type === 'text/html' || type === 'application/xhtml+xml';
}

export function isJsonType(type: string): boolean {
  return type === 'application/json' || type.endsWith('+json');
}
