import createDOMPurify, { type DOMPurify } from 'dompurify';

// The page holds the sign-in tokens and the desktop host's bridge, so server HTML
// may format text and show media but never run code, load frames or post forms.
const FORBIDDEN_TAGS = ['script', 'iframe', 'frame', 'frameset', 'object', 'embed', 'form', 'base', 'meta', 'link'];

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

// Browsers ignore whitespace and control characters inside a scheme.
function compact(value: string): string {
  return value.replace(/[\u0000-\u0020\u00A0\u1680\u180E\u2000-\u2029\u205F\u3000]/g, '').toLowerCase();
}

let purifier: DOMPurify | null = null;

function getPurifier(): DOMPurify | null {
  if (purifier) return purifier;
  if (typeof window === 'undefined') return null;
  const instance = createDOMPurify(window);
  instance.addHook('uponSanitizeAttribute', (_node, data) => {
    if (!URL_ATTRIBUTES.has(data.attrName)) return;
    const value = compact(data.attrValue);
    const unsafe =
      value.startsWith('data:') ||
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
  return instance.sanitize(html, {
    FORBID_TAGS: FORBIDDEN_TAGS,
    ALLOWED_URI_REGEXP: ALLOWED_URI,
    ALLOW_DATA_ATTR: false,
  });
}
