// Sizes a description may give its elements. Nothing in a description needs an element
// taller than a couple of windows, and an engine builds whatever it is asked for, up to
// millions of pixels: a height, a margin, a font size, a line height, a MathML space. Each
// such size is kept within a bound; text keeps the height it needs.

// The host's window is 600 high; no single size of an element goes past three of them.
export const MAX_SIZE_PX = 1800;
// Font sizes stay within a large heading's.
export const MAX_FONT_PX = 64;
// Several lengths in one value (four margins, a row of grid tracks) together.
const MAX_SUM_PX = 4 * MAX_SIZE_PX;
// A line may be ten times its font high.
const MAX_LINE_HEIGHT_PX = 10 * MAX_FONT_PX;

// Pixels per unit. Font-relative units count at the largest font allowed; a percentage as
// a share of the largest size, so that more than 100 % never passes (nested percentages
// would multiply).
const ABSOLUTE_UNITS: Record<string, number> = { px: 1, pt: 4 / 3, pc: 16, in: 96, cm: 96 / 2.54, mm: 96 / 25.4, q: 96 / 101.6 };
const FONT_UNITS = new Set(['em', 'rem', 'ex', 'rex', 'ch', 'rch', 'cap', 'rcap', 'ic', 'ric']);
const LINE_UNITS = new Set(['lh', 'rlh']);
// A number with its unit; an exponent is part of the number (`1e9px`), not of the unit.
const DIMENSION = /([+-]?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?)(%|[a-z]+)?/gi;
const FUNCTION = /([a-z-]+)\(/gi;
// Functions that compute no size of their own: colours, gradients, transforms, easing, shapes.
const PLAIN_FUNCTIONS =
  /^(?:rgba?|hsla?|hwb|lab|lch|oklab|oklch|color|color-mix|light-dark|(?:repeating-)?(?:linear|radial|conic)-gradient|(?:translate|rotate|scale|skew|matrix)(?:[xyz]|3d)?|perspective|cubic-bezier|steps|linear|inset|circle|ellipse|polygon|rect|counters?|local|format)$/;

// Properties whose lengths make a box taller, in every side, longhand and logical spelling.
const SIZE_PROPERTIES =
  /^(?:height|max-height|block-size|max-block-size|vertical-align|flex|flex-basis|gap|row-gap|column-gap|grid(?:-.+)?|margin(?:-.+)?|padding(?:-.+)?|border(?!-radius|(?:-[a-z]+)*-(?:color|style)$|-collapse$)(?:-.+)?|contain-intrinsic-.+|columns|column-width|column-rule(?:-width)?)$/;

/** Whether every length in `value` is at most `max` pixels, and all of them together `sum`. */
function lengthsWithin(value: string, max: number, sum: number, unitless: number | null): boolean {
  let total = 0;
  for (const match of value.matchAll(DIMENSION)) {
    // Digits inside a word (a font name, a hex colour) are not a length.
    if (match.index > 0 && /[a-z_#-]/i.test(value[match.index - 1]) && !/[+-]/.test(match[1][0])) continue;
    const number = Math.abs(Number(match[1]));
    const unit = (match[2] ?? '').toLowerCase();
    let px: number;
    if (unit === '') {
      if (unitless === null) continue;
      px = number * unitless;
    } else if (unit === '%') px = (number * MAX_SIZE_PX) / 100;
    else if (unit in ABSOLUTE_UNITS) px = number * ABSOLUTE_UNITS[unit];
    else if (FONT_UNITS.has(unit)) px = number * MAX_FONT_PX;
    else if (LINE_UNITS.has(unit)) px = number * MAX_LINE_HEIGHT_PX;
    else continue;
    if (!(px <= max)) return false;
    total += px;
    if (total > sum) return false;
  }
  return true;
}

function onlyPlainFunctions(value: string): boolean {
  for (const match of value.matchAll(FUNCTION)) {
    if (!PLAIN_FUNCTIONS.test(match[1].toLowerCase())) return false;
  }
  return true;
}

// Functions an editor sizes with. A value computed by them, or in a unit of the window
// or of a container, cannot be bounded by reading it: the engine bounds it instead.
const MATH_FUNCTIONS = /^(?:calc|min|max|clamp)$/;
const GRID_FUNCTIONS = /^(?:repeat|minmax|fit-content)$/;
const WINDOW_LENGTH = /[\d.](?:[sld]?v|cq)(?:w|h|i|b|min|max)(?![a-z])/i;

function knownFunctions(value: string): boolean {
  for (const match of value.matchAll(FUNCTION)) {
    const name = match[1].toLowerCase();
    if (!PLAIN_FUNCTIONS.test(name) && !MATH_FUNCTIONS.test(name) && !GRID_FUNCTIONS.test(name)) return false;
  }
  return true;
}

// The value's parts at the top level: separated by spaces, commas or slashes outside
// parentheses, the separators kept with the parts.
function topLevelParts(value: string): string[] {
  const parts: string[] = [];
  let depth = 0;
  let part = '';
  for (const character of value) {
    if (character === '(') depth += 1;
    else if (character === ')') depth -= 1;
    if (depth === 0 && /[\s,/]/.test(character)) {
      if (part) parts.push(part);
      parts.push(character);
      part = '';
    } else part += character;
  }
  if (part) parts.push(part);
  return parts;
}

const COMPUTED_INSIDE = /\b(?:calc|min|max|clamp)\(|[\d.](?:[sld]?v|cq)(?:w|h|i|b|min|max)(?![a-z])/i;
const isComputed = (part: string) => /^(?:calc|min|max|clamp)\(/i.test(part) || WINDOW_LENGTH.test(part);

// `repeat(n, tracks)` as its tracks n times over, for reading; null when n is no number.
function readableRepeat(part: string): string | null {
  const repeat = /^repeat\(\s*(\d+|auto-fill|auto-fit)\s*,([\s\S]*)\)$/i.exec(part);
  if (!repeat) return null;
  const count = /^\d+$/.test(repeat[1]) ? Number(repeat[1]) : 1;
  return count > 1000 ? null : Array(count).fill(repeat[2]).join(' ');
}

/**
 * A size value with each computed part (calc(), min(), max(), clamp(), a unit of the
 * window) wrapped in min(part, `max`px) and repeated tracks read out; null when what is
 * read is past the bounds, or a part can be neither read nor wrapped.
 */
function boundedSizes(value: string, max: number, sum: number, unitless: number | null): string | null {
  let readable = '';
  let wrapped = 0;
  const out = topLevelParts(value).map((part) => {
    if (isComputed(part)) {
      wrapped += 1;
      return `min(${part}, ${max}px)`;
    }
    const repeated = /^repeat\(/i.test(part) ? readableRepeat(part) : part;
    if (repeated === null || COMPUTED_INSIDE.test(repeated)) {
      readable += ' ';
      return null;
    }
    readable += ` ${repeated}`;
    return part;
  });
  if (out.includes(null)) return null;
  return lengthsWithin(readable, max, sum - wrapped * max, unitless) ? out.join('') : null;
}

// `aspect-ratio: w / h` makes a box h/w times as tall as it is wide.
function ratioWithin(value: string): boolean {
  const numbers = value.match(/\d*\.?\d+(?:e[+-]?\d+)?/gi)?.map(Number) ?? [];
  if (numbers.length === 0) return true;
  const [width, height = 1] = numbers;
  return width > 0 && height / width <= 10;
}

// Font sizes that do not grow with nesting (`larger` and relative sizes inside `font`
// would, level by level) and stay within MAX_FONT_PX.
const KEPT_FONT_KEYWORDS = /^(?:xx-small|x-small|small|medium|large|x-large|xx-large|xxx-large|smaller|inherit|initial|unset|revert|revert-layer|math)$/;

const BOUNDED_FONT_SIZE = new RegExp(`^min\\((.+), ${MAX_FONT_PX}px\\)$`);
const NUMBER_AND_UNIT = /^\+?((?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?)(%|[a-z]+)$/;

// A font size as written when it stays within MAX_FONT_PX and, if relative, cannot grow
// level upon level; wrapped in min(size, MAX_FONT_PX) when it may not; null for `larger`
// and what is no size.
function boundedFontSize(value: string): string | null {
  const plain = value.trim().toLowerCase().replace(BOUNDED_FONT_SIZE, '$1');
  if (KEPT_FONT_KEYWORDS.test(plain)) return value;
  const wrapped = `min(${value.trim().replace(BOUNDED_FONT_SIZE, '$1')}, ${MAX_FONT_PX}px)`;
  if (isComputed(plain)) return wrapped;
  const size = NUMBER_AND_UNIT.exec(plain);
  if (!size) return null;
  const [, number, unit] = size;
  const within = unit in ABSOLUTE_UNITS ? Number(number) * ABSOLUTE_UNITS[unit] <= MAX_FONT_PX : fontWithin(plain);
  // A relative size that grows depends on its parent: the engine takes the smaller one.
  return within ? value : wrapped;
}

// A line height as written when within the bound, wrapped when computed, else null.
function boundedLineHeight(value: string): string | null {
  if (isComputed(value.trim())) return `min(${value.trim()}, ${MAX_LINE_HEIGHT_PX}px)`;
  return onlyPlainFunctions(value) && lengthsWithin(value, MAX_LINE_HEIGHT_PX, MAX_LINE_HEIGHT_PX, MAX_FONT_PX) ? value : null;
}

const FONT_SIZE_KEYWORD = /^(?:xx-small|x-small|small|medium|large|x-large|xx-large|xxx-large|smaller|larger|math)$/i;
const isFontSizePart = (part: string) =>
  FONT_SIZE_KEYWORD.test(part) || isComputed(part) || (NUMBER_AND_UNIT.test(part.toLowerCase()) && !/^\d+$/.test(part));

// A `font` shorthand with its style, weight and family as written and only its size (and
// the line height after it) bounded; a size that would grow level upon level keeps the
// parent's.
function boundedFont(value: string): string | null {
  if (!knownFunctions(value)) return null;
  const parts = topLevelParts(value.trim());
  const at = parts.findIndex(isFontSizePart);
  if (at < 0) return value;
  parts[at] = boundedFontSize(parts[at]) ?? '1em';
  let slash = at + 1;
  while (parts[slash] !== undefined && /^\s$/.test(parts[slash])) slash += 1;
  if (parts[slash] === '/') {
    let height = slash + 1;
    while (parts[height] !== undefined && /^\s$/.test(parts[height])) height += 1;
    const bounded = parts[height] === undefined ? null : boundedLineHeight(parts[height]);
    if (bounded === null) parts.splice(at + 1, height - at);
    else parts[height] = bounded;
  }
  return parts.join('');
}

// A font size (the first length of a `font` shorthand; a line height may follow it):
// relative sizes may only shrink, so that nesting them cannot grow the text, and an
// absolute one stays within MAX_FONT_PX.
function fontWithin(value: string): boolean {
  if (/\blarger\b/i.test(value)) return false;
  let sizeSeen = false;
  for (const match of value.matchAll(DIMENSION)) {
    const unit = (match[2] ?? '').toLowerCase();
    const number = Math.abs(Number(match[1]));
    const isLength = unit === '%' || unit in ABSOLUTE_UNITS || FONT_UNITS.has(unit) || LINE_UNITS.has(unit);
    if (!isLength) continue;
    if (sizeSeen) {
      if (!lengthsWithin(match[0], MAX_LINE_HEIGHT_PX, MAX_LINE_HEIGHT_PX, MAX_FONT_PX)) return false;
      continue;
    }
    sizeSeen = true;
    // The root's font is the page's own 16px: a size in rem does not grow with nesting.
    const max = unit in ABSOLUTE_UNITS ? MAX_FONT_PX / ABSOLUTE_UNITS[unit] : unit === '%' ? 100 : unit === 'rem' ? MAX_FONT_PX / 16 : 1;
    if (number > max) return false;
  }
  return true;
}

/**
 * The value an inline declaration keeps so that it makes no box taller than the bounds
 * allow, or null when it goes. Declarations of other properties pass unchanged.
 */
export function boundedDeclaration(property: string, value: string): string | null {
  if (property === 'font-size') return boundedFontSize(value);
  if (property === 'font') return boundedFont(value);
  if (property === 'line-height') return boundedLineHeight(value);
  if (property === 'aspect-ratio') return onlyPlainFunctions(value) && ratioWithin(value) ? value : null;
  if (!knownFunctions(value)) return null;
  if (!SIZE_PROPERTIES.test(property)) return value;
  // Grid lines and spans count rows, each with its gap.
  const unitless = property.startsWith('grid') ? MAX_SIZE_PX / 100 : null;
  return boundedSizes(value, MAX_SIZE_PX, MAX_SUM_PX, unitless);
}

const HTML_NAMESPACE = 'http://www.w3.org/1999/xhtml';
const MATHML_NAMESPACE = 'http://www.w3.org/1998/Math/MathML';
// Attributes an engine maps to a height, a spacing or a border of an HTML element.
const HTML_SIZE_ATTRIBUTES = new Set(['height', 'vspace', 'hspace', 'cellpadding', 'cellspacing', 'border', 'size', 'rows']);
// MathML spaces, paddings, operator sizes and rule thicknesses; a unitless number there is
// a multiple of the font.
const MATHML_SIZE_ATTRIBUTES = new Set([
  'height', 'depth', 'width', 'lspace', 'rspace', 'voffset', 'minsize', 'maxsize', 'linethickness',
  'rowspacing', 'columnspacing', 'framespacing', 'scriptminsize',
]);
// A select's or text area's rows, a rule's height: counted as lines of the largest font.
const LINE_COUNTS = new Set(['size', 'rows']);

/**
 * The value a size attribute of server HTML or MathML keeps, or null when it goes; other
 * attributes pass unchanged. A MathML font size may only shrink relative to its parent, and
 * a script level only go deeper (a negative one enlarges, level upon level).
 */
export function keptSizeAttribute(element: Element, attribute: string, value: string): string | null {
  if (element.namespaceURI === HTML_NAMESPACE) {
    if (!HTML_SIZE_ATTRIBUTES.has(attribute)) return value;
    if (LINE_COUNTS.has(attribute) && element.localName !== 'hr') {
      const lines = parseFloat(value.trim().replace(/^\+/, ''));
      return Number.isNaN(lines) || lines * MAX_FONT_PX <= MAX_SIZE_PX ? value : null;
    }
    return lengthsWithin(value, MAX_SIZE_PX, MAX_SIZE_PX, 1) ? value : null;
  }
  if (element.namespaceURI !== MATHML_NAMESPACE) return value;
  if (attribute === 'mathsize') return onlyPlainFunctions(value) && fontWithin(value) ? value : null;
  if (attribute === 'scriptlevel') return value.trim().startsWith('-') ? null : value;
  if (!MATHML_SIZE_ATTRIBUTES.has(attribute)) return value;
  return onlyPlainFunctions(value) && lengthsWithin(value, MAX_SIZE_PX, MAX_SUM_PX, MAX_FONT_PX) ? value : null;
}
