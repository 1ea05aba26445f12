import { resolveMediaUrl } from '@/services/media';

// What a description may load before the reader presses anything: its pictures. Media
// wait for a press (the sanitiser gives them preload "none"), SVG paints and references
// point only inside the description, and what fetches on its own goes.

// Fetch on their own: a caption file, an SVG picture.
export const LOADING_ELEMENTS = ['track', 'image'];
// Fetch on their own: a table's or cell's picture.
export const LOADING_ATTRIBUTES = ['background'];
// Attributes whose address this module judges whole (the sanitiser's own address rule
// would refuse an inline picture there).
export const JUDGED_ADDRESS_ATTRIBUTES = ['poster'];

// Lets through http(s), mail and telephone links and relative addresses only.
export const ALLOWED_URI = /^(?:(?:https?|mailto|tel):|[^a-z]|[a-z+.-]+(?:[^a-z+.\-:]|$))/i;

const HTML_NAMESPACE = 'http://www.w3.org/1999/xhtml';
const SVG_NAMESPACE = 'http://www.w3.org/2000/svg';
const MEDIA = new Set(['VIDEO', 'AUDIO']);
// A paint, marker or other CSS reference that is not `url(#id)`; the value is compacted first.
const OUTSIDE_REFERENCE = /url\((?!["']?#)/;
const SRCSET_SPACE = /[\t\n\f\r ]/;

// Browsers ignore whitespace and control characters inside a scheme.
export function compact(value: string): string {
  return value.replace(/[\u0000-\u0020\u00A0\u1680\u180E\u2000-\u2029\u205F\u3000]/g, '').toLowerCase();
}

function parentName(element: Element): string {
  return element.parentElement?.nodeName ?? '';
}

// Whether `src` on this element loads a picture or a media source that waits for a press.
function takesSource(element: Element): boolean {
  if (element.namespaceURI !== HTML_NAMESPACE) return false;
  const name = element.nodeName;
  return name === 'IMG' || MEDIA.has(name) || (name === 'SOURCE' && MEDIA.has(parentName(element)));
}

// Inline pictures of the common raster kinds; SVG and every other data: address stay out.
export const INLINE_IMAGE = /^data:image\/(?:png|jpeg|gif|webp)[;,]/;

// A video's still is a picture, and takes a picture's address: a link's rule, an inline
// raster picture, and a root-relative path on the API host.
function boundPoster(element: Element, value: string): string | null {
  if (element.namespaceURI !== HTML_NAMESPACE || element.nodeName !== 'VIDEO') return null;
  const plain = compact(value);
  if (plain.startsWith('data:')) return INLINE_IMAGE.test(plain) ? value : null;
  if (!ALLOWED_URI.test(plain)) return null;
  return value.trim().startsWith('/') ? (resolveMediaUrl(value.trim()) ?? value) : value;
}

// Whether `srcset` on this element chooses a picture.
function takesSourceSet(element: Element): boolean {
  if (element.namespaceURI !== HTML_NAMESPACE) return false;
  return element.nodeName === 'IMG' || (element.nodeName === 'SOURCE' && parentName(element) === 'PICTURE');
}

/** The addresses of a `srcset` with their descriptors, as the browser splits them. */
export function srcsetCandidates(value: string): { address: string; descriptor: string }[] {
  const candidates: { address: string; descriptor: string }[] = [];
  let at = 0;
  while (at < value.length) {
    while (at < value.length && (value[at] === ',' || SRCSET_SPACE.test(value[at]))) at += 1;
    if (at >= value.length) break;
    const start = at;
    while (at < value.length && !SRCSET_SPACE.test(value[at])) at += 1;
    let address = value.slice(start, at);
    let descriptor = '';
    if (address.endsWith(',')) address = address.replace(/,+$/, '');
    else {
      const end = value.indexOf(',', at);
      descriptor = value.slice(at, end < 0 ? value.length : end).trim();
      at = end < 0 ? value.length : end + 1;
    }
    candidates.push({ address, descriptor });
  }
  return candidates;
}

// Each address passes the rule of a link, and a root-relative one goes to the API host,
// as `src` does; null when one does not pass.
function boundSourceSet(value: string): string | null {
  const kept: string[] = [];
  for (const { address, descriptor } of srcsetCandidates(value)) {
    const plain = compact(address);
    if (plain.startsWith('data:') || !ALLOWED_URI.test(plain)) return null;
    const resolved = address.startsWith('/') ? (resolveMediaUrl(address) ?? address) : address;
    kept.push(descriptor ? `${resolved} ${descriptor}` : resolved);
  }
  return kept.length > 0 ? kept.join(', ') : null;
}

/**
 * The value an attribute of server HTML keeps so that it loads nothing by itself, or
 * null when it goes. Only the resource side is judged here; the sanitiser checks the rest.
 */
export function keptResourceValue(element: Element, attribute: string, value: string): string | null {
  if (attribute === 'src') return takesSource(element) ? value : null;
  if (attribute === 'srcset') return takesSourceSet(element) ? boundSourceSet(value) : null;
  if (attribute === 'poster') return boundPoster(element, value);
  if (element.namespaceURI === HTML_NAMESPACE) return value;
  // SVG and MathML: a reference by address (`<pattern href>`, `fill="url(…)"`) fetches
  // the document it names; only in-document ones stay. A link stays a link.
  const isLink = element.namespaceURI === SVG_NAMESPACE && element.localName === 'a';
  if ((attribute === 'href' || attribute === 'xlink:href') && !isLink) return value.trim().startsWith('#') ? value : null;
  const plain = compact(value);
  // A CSS escape can spell `url(` too.
  if (plain.includes('\\') || OUTSIDE_REFERENCE.test(plain)) return null;
  return value;
}

/**
 * A form field stays only as an editor's to-do box: a checkbox the reader sees ticked or
 * not and cannot change or focus. Every other kind goes (an image button loads its picture).
 */
export function keepOnlyToDoBoxes(element: Element): void {
  if (element.namespaceURI !== HTML_NAMESPACE || element.nodeName !== 'INPUT') return;
  if ((element.getAttribute('type') ?? '').toLowerCase() !== 'checkbox') {
    element.remove();
    return;
  }
  element.setAttribute('disabled', '');
}

/** Media start neither playing nor loading until the reader presses play. */
export function holdMedia(element: Element): void {
  if (element.namespaceURI === HTML_NAMESPACE && MEDIA.has(element.nodeName)) element.setAttribute('preload', 'none');
}
