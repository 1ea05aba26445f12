import { boundedDeclaration } from './richSizes';

// Filters an inline style of server HTML down to declarations that only format
// text and boxes in place: nothing that lifts an element out of the flow or over
// the app, sizes it past the bounds of a description's sizes or costs the page its
// frames, and nothing that loads a resource or runs a binding.
const PROPERTY_NAME = /^-?[a-z][a-z-]*$/;
const ALLOWED_POSITIONS = new Set(['static', 'relative']);
const FORBIDDEN_PROPERTIES = new Set([
  'z-index',
  'behavior',
  '-moz-binding',
  // Nested blurs and blends make every frame cost seconds without a GPU.
  'filter',
  '-webkit-filter',
  'backdrop-filter',
  '-webkit-backdrop-filter',
  'mix-blend-mode',
  'background-blend-mode',
  // Scale a box and its text past every size bound: zoom as a whole, fonts level upon
  // level (math-depth), by their x-height, or as a drop capital lines high.
  'zoom',
  'math-depth',
  'font-size-adjust',
  'initial-letter',
  '-webkit-initial-letter',
]);

// Property families in every prefixed and logical spelling (-webkit-min-logical-width,
// min-block-size, -webkit-mask-image …). A minimum size beats the block's
// `max-width: 100%`, and a vertical writing mode turns a height into a width. Masks are
// drawn off screen on the CPU, as filters are.
const FORBIDDEN_PROPERTY_FAMILIES = /(?:^|-)(?:min-|mask|writing-mode$)/;

// Anything that can fetch or run something, plus escapes and comments that could hide it.
// A "!" is how a value says `!important` (in any spelling, once or twice), which would
// beat the block's own `!important` size bounds.
const FORBIDDEN_VALUE_PARTS = ['!', 'url(', 'image(', 'image-set(', 'src(', 'expression', 'behavior', 'binding', '@import', '\\', '/*', '<'];

function hasBalancedQuotes(text: string): boolean {
  return (text.match(/"/g)?.length ?? 0) % 2 === 0 && (text.match(/'/g)?.length ?? 0) % 2 === 0;
}

// The value a declaration keeps, or null when it goes.
function keptDeclaration(property: string, value: string): string | null {
  if (!PROPERTY_NAME.test(property) || FORBIDDEN_PROPERTIES.has(property) || FORBIDDEN_PROPERTY_FAMILIES.test(property)) {
    return null;
  }
  const plain = value.toLowerCase().replace(/\s+/g, '');
  if (!plain || !hasBalancedQuotes(plain)) return null;
  if (FORBIDDEN_VALUE_PARTS.some((part) => plain.includes(part))) return null;
  if (property === 'position') return ALLOWED_POSITIONS.has(plain) ? value : null;
  return boundedDeclaration(property, value);
}

// Returns the declarations worth keeping as style text, or '' when none is.
export function cleanStyleDeclarations(style: string): string {
  const kept: string[] = [];
  for (const declaration of style.split(';')) {
    const colon = declaration.indexOf(':');
    if (colon < 0) continue;
    const property = declaration.slice(0, colon).trim().toLowerCase();
    const value = declaration.slice(colon + 1).trim();
    const keptValue = keptDeclaration(property, value);
    if (keptValue !== null) kept.push(`${property}:${keptValue}`);
  }
  return kept.join(';');
}
