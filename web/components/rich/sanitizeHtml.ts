import createDOMPurify, { type DOMPurify } from 'dompurify';

import { boundRichTree, cutAmplifiedMarkup } from './richBounds';
import {
  ALLOWED_URI,
  INLINE_IMAGE,
  JUDGED_ADDRESS_ATTRIBUTES,
  LOADING_ATTRIBUTES,
  LOADING_ELEMENTS,
  compact,
  holdMedia,
  keepOnlyToDoBoxes,
  keptResourceValue,
} from './richResources';
import { keptSizeAttribute } from './richSizes';
import { boundTextNodes } from './richText';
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
  ...LOADING_ELEMENTS,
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
  ...LOADING_ATTRIBUTES,
];

const URL_ATTRIBUTES = new Set([
  'href',
  'src',
  'xlink:href',
  'action',
  'formaction',
  'cite',
  'longdesc',
  'srcset',
]);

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
    const resource = keptResourceValue(node, data.attrName, data.attrValue);
    const kept = resource === null ? null : keptSizeAttribute(node, data.attrName, resource);
    if (kept === null) {
      data.keepAttr = false;
      return;
    }
    data.attrValue = kept;
    if (!URL_ATTRIBUTES.has(data.attrName)) return;
    const value = compact(kept);
    if (value.startsWith('data:') && !isInlineImage(node, data.attrName, value)) data.keepAttr = false;
  });
  instance.addHook('afterSanitizeAttributes', (node) => {
    holdMedia(node);
    keepOnlyToDoBoxes(node);
  });
  purifier = instance;
  return purifier;
}

export function sanitizeHtml(html: string): string {
  const instance = getPurifier();
  if (!instance) return '';
  // Parsed once into the body of an inert document (nothing loads or runs there) and
  // bounded before the sanitiser walks it: the page never holds more than what fits.
  // Parsed as the body's content, markup starts inside a body that is already there:
  // comments before the first element stay in it at the cost of text (on the document
  // node each one cost a search of all before it), and html and body tags give the
  // body no attributes.
  const body = document.implementation.createHTMLDocument('').body;
  body.innerHTML = cutAmplifiedMarkup(html);
  boundRichTree(body);
  boundTextNodes(body);
  return instance.sanitize(body, {
    FORBID_TAGS: FORBIDDEN_TAGS,
    FORBID_ATTR: FORBIDDEN_ATTRIBUTES,
    ALLOWED_URI_REGEXP: ALLOWED_URI,
    ALLOW_DATA_ATTR: false,
    ADD_URI_SAFE_ATTR: JUDGED_ADDRESS_ATTRIBUTES,
    // Ids and names become "user-content-…", so no element can stand in for a page global.
    SANITIZE_NAMED_PROPS: true,
  });
}
