// Filters an inline style of server HTML down to declarations that only format
// text and boxes in place: nothing that lifts an element out of the flow or over
// the app, and nothing that loads a resource or runs a binding.
const PROPERTY_NAME = /^-?[a-z][a-z-]*$/;
const ALLOWED_POSITIONS = new Set(['static', 'relative']);
const FORBIDDEN_PROPERTIES = new Set(['z-index', 'behavior', '-moz-binding']);

// Anything that can fetch or run something, plus escapes and comments that could hide it.
const FORBIDDEN_VALUE_PARTS = ['url(', 'image(', 'image-set(', 'src(', 'expression', 'behavior', 'binding', '@import', '\\', '/*', '<'];

function hasBalancedQuotes(text: string): boolean {
  return (text.match(/"/g)?.length ?? 0) % 2 === 0 && (text.match(/'/g)?.length ?? 0) % 2 === 0;
}

function keepDeclaration(property: string, value: string): boolean {
  if (!PROPERTY_NAME.test(property) || FORBIDDEN_PROPERTIES.has(property)) return false;
  const plain = value.toLowerCase().replace(/\s+/g, '');
  if (!plain || !hasBalancedQuotes(plain)) return false;
  if (FORBIDDEN_VALUE_PARTS.some((part) => plain.includes(part))) return false;
  if (property === 'position') return ALLOWED_POSITIONS.has(plain.replace(/!important$/, ''));
  return true;
}

// Returns the declarations worth keeping as style text, or '' when none is.
export function cleanStyleDeclarations(style: string): string {
  const kept: string[] = [];
  for (const declaration of style.split(';')) {
    const colon = declaration.indexOf(':');
    if (colon < 0) continue;
    const property = declaration.slice(0, colon).trim().toLowerCase();
    const value = declaration.slice(colon + 1).trim();
    if (keepDeclaration(property, value)) kept.push(`${property}:${value}`);
  }
  return kept.join(';');
}
