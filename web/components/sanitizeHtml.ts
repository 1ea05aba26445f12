import createDOMPurify, { type DOMPurify } from 'dompurify';

import { boundRichTree, cutAmplifiedMarkup } from './richBounds';
import { cleanStyleDeclarations } from './styleDeclarations';

// The page holds the sign-in tokens and the desktop host's bridge, so server HTML
// may format text and show media but never run code, load frames, post forms, lay
// anything over the app or open a layer of its own.
const SVG_FILTER_ELEMENTS = [
  'filter',
  'feBlend',
  'feColorMatrix',
  'feComponentTransfer',
  'feComposite',
  'feConvolveMatrix',
  'feDiffuseLighting',
  'feDisplacementMap',
  'feDistantLight',
  'feDropShadow',
  'feFlood',
  'feFuncA',
  'feFuncB',
  'feFuncG',
  'feFuncR',
  'feGaussianBlur',
  'feImage',
  'feMerge',
  'feMergeNode',
  'feMorphology',
  'feOffset',
  'fePointLight',
  'feSpecularLighting',
  'feSpotLight',
  'feTile',
  'feTurbulence',
];

const FORBIDDEN_TAGS = [
  'script',
  'iframe',
  'frame',
  'frameset',
  'object',
  'embed',
  'form',
  'base',
  'meta',
  'link',
  'style',
  'dialog',
  // Without a GPU, SVG filters are drawn on the CPU on every frame, as inline ones are.
  ...SVG_FILTER_ELEMENTS,
];

const FORBIDDEN_ATTRIBUTES = [
  'popover',
  'popovertarget',
  'popovertargetaction',
  'commandfor',
  'command',
  // Media start only when the reader asks.
  'autoplay',
  'autopictureinpicture',
  // SVG references to filters, masks and clips, and blends: drawn off screen on the CPU.
  'filter',
  'mask',
  'clip-path',
  'mix-blend-mode',
];

const URL_ATTRIBUTES = new Set([
  'href',
  'src',
  'xlink:href',
  'action',
  'formaction',
  'poster',
  'background',
  'cite',
  'longdesc',
  'srcset',
]);

// Lets through http(s), mail and telephone links and relative addresses only.
const ALLOWED_URI = /^(?:(?:https?|mailto|tel):|[^a-z]|[a-z+.-]+(?:[^a-z+.\-:]|$))/i;

// Inline pictures of the common raster kinds; SVG and every other data: address stay out.
const INLINE_IMAGE = /^data:image\/(?:png|jpeg|gif|webp)[;,]/;

// Browsers ignore whitespace and control characters inside a scheme.
function compact(value: string): string {
  return value.replace(/[\u0000-\u0020\u00A0\u1680\u180E\u2000-\u2029\u205F\u3000]/g, '').toLowerCase();
}

function isInlineImage(node: Element, attribute: string, value: string): boolean {
  return attribute === 'src' && node.nodeName === 'IMG' && INLINE_IMAGE.test(value);
}

let purifier: DOMPurify | null = null;

function getPurifier(): DOMPurify | null {
  if (purifier) return purifier;
  if (typeof window === 'undefined') return null;
  const instance = createDOMPurify(window);
  instance.addHook('uponSanitizeAttribute', (node, data) => {
    if (data.attrName === 'style') {
      const kept = cleanStyleDeclarations(data.attrValue);
      if (kept) data.attrValue = kept;
      else data.keepAttr = false;
      return;
    }
    if (!URL_ATTRIBUTES.has(data.attrName)) return;
    const value = compact(data.attrValue);
    const unsafe =
      (value.startsWith('data:') && !isInlineImage(node, data.attrName, value)) ||
      (data.attrName === 'srcset' && (value.includes('data:') || value.includes('javascript:')));
    if (unsafe) {
      data.keepAttr = false;
    }
  });
  purifier = instance;
  return purifier;
}

export function sanitizeHtml(html: string): string {
  const instance = getPurifier();
  if (!instance) return '';
  // Parsed once in an inert document (nothing loads or runs there) and bounded
  // before the sanitiser walks it: the page never holds more than what fits.
  const parsed = new DOMParser().parseFromString(cutAmplifiedMarkup(html), 'text/html');
  boundRichTree(parsed.body);
  return instance.sanitize(parsed.body, {
    FORBID_TAGS: FORBIDDEN_TAGS,
    FORBID_ATTR: FORBIDDEN_ATTRIBUTES,
    ALLOWED_URI_REGEXP: ALLOWED_URI,
    ALLOW_DATA_ATTR: false,
    // Ids and names become "user-content-…", so no element can stand in for a page global.
    SANITIZE_NAMED_PROPS: true,
  });
}
