import { isJsonType, isPageType, mediaTypeOf } from '@/services/mediaTypes';

// Whether a download reply is the file that was asked for. A filtering page, a captive portal
// or a sign-in wall answers 200 with a page or a JSON document of its own: kept as the offline
// copy, it would stand in for the lesson until the user is offline. A text is kept, since a
// stand-alone HLS playlist may be served as text/plain. The body's length is not compared with
// what the headers announce: the browser already fails a body cut short, and a compressed body
// announces its compressed length under a Content-Encoding that another origin cannot read.

export type HeaderSource = { get(name: string): string | null };

export function isFileType(headers: HeaderSource): boolean {
  const type = mediaTypeOf(headers.get('Content-Type'));
  return !isPageType(type) && !isJsonType(type);
}
