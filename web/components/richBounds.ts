// Bounds on what a block of server HTML may become. A few kilobytes of markup can
// make the HTML parser build hundreds of thousands of elements (unclosed formatting
// tags are re-opened in every later paragraph), and a page that lays out so many, or
// nests them hundreds deep, stops drawing. What fits is shown; the rest is cut.
export const RICH_LIMITS = { elements: 20_000, depth: 64 } as const;

// Elements the parser re-opens after a paragraph or cell closed them.
const FORMATTING = new Set(['a', 'b', 'big', 'code', 'em', 'font', 'i', 'nobr', 's', 'small', 'strike', 'strong', 'tt', 'u']);
// A tag up to its end, attributes included (they are not text).
const TAG = /<(\/?)([a-z][^\s/>]*)[^>]*>?/gi;
// Formatting opened in a table cell ends with the cell.
const CELL_BOUNDARIES = new Set(['td', 'th', 'tr', 'caption']);
const VISIBLE_TEXT = /[^\s<]/;

/**
 * Cuts markup before the point where the parser may have built more than `budget`
 * elements, so that hostile markup never gets to build its hundreds of thousands,
 * and leaves out formatting start tags beyond `maxOpen` still open ones (each costs
 * the parser work on every later paragraph, and the tree bound would flatten what
 * lies that deep anyway). The count errs high for re-opened formatting: every start
 * tag counts, and every start tag or run of text counts each formatting element still
 * open, as the parser may copy them all there. The exact bound follows on the tree.
 */
export function cutAmplifiedMarkup(
  html: string,
  budget: number = RICH_LIMITS.elements,
  maxOpen: number = RICH_LIMITS.depth,
): string {
  const open: string[] = [];
  // How much of `open` was there when each table still open began.
  const tables: number[] = [];
  let out = '';
  let copied = 0;
  let estimate = 0;
  let textFrom = 0;
  TAG.lastIndex = 0;
  for (let tag = TAG.exec(html); tag; tag = TAG.exec(html)) {
    if (open.length > 0 && VISIBLE_TEXT.test(html.slice(textFrom, tag.index))) estimate += open.length;
    textFrom = TAG.lastIndex;
    const name = tag[2].toLowerCase();
    if (name === 'table') {
      if (tag[1]) open.length = Math.min(open.length, tables.pop() ?? open.length);
      else tables.push(open.length);
    } else if (CELL_BOUNDARIES.has(name) && tables.length > 0) {
      open.length = Math.min(open.length, tables[tables.length - 1]);
    }
    if (tag[1]) {
      const at = open.lastIndexOf(name);
      if (at >= 0) open.splice(at, 1);
      continue;
    }
    // A new link (or nobr) closes the one still open, as the parser does.
    if ((name === 'a' || name === 'nobr') && open.includes(name)) open.splice(open.lastIndexOf(name), 1);
    if (FORMATTING.has(name) && open.length >= maxOpen) {
      out += html.slice(copied, tag.index);
      copied = TAG.lastIndex;
      continue;
    }
    estimate += 1;
    if (FORMATTING.has(name)) open.push(name);
    else estimate += open.length;
    if (estimate > budget) return out + html.slice(copied, tag.index);
  }
  return copied === 0 ? html : out + html.slice(copied);
}

// Raw text the reader never sees as text.
const HIDDEN_TEXT_PARENTS = new Set(['SCRIPT', 'STYLE', 'TEMPLATE', 'NOSCRIPT']);

function visibleText(element: Element): string {
  const document = element.ownerDocument;
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
    acceptNode: (node) =>
      node.nodeType === Node.ELEMENT_NODE && HIDDEN_TEXT_PARENTS.has((node as Element).nodeName)
        ? NodeFilter.FILTER_REJECT
        : NodeFilter.FILTER_ACCEPT,
  });
  let text = '';
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.nodeType === Node.TEXT_NODE) text += (node as Text).data;
  }
  return text;
}

function removeFrom(node: ChildNode | null): void {
  while (node) {
    const next = node.nextSibling;
    node.remove();
    node = next;
  }
}

/**
 * Keeps the first `limits.elements` elements under `root` in document order and cuts
 * everything after them; elements nested deeper than `limits.depth` levels give way
 * to their text. Returns whether anything was cut or flattened.
 */
export function boundRichTree(root: ParentNode, limits: { elements: number; depth: number } = RICH_LIMITS): boolean {
  let count = 0;
  let changed = false;
  // False once the element budget is spent: the caller then cuts what follows too.
  const walk = (parent: ParentNode, depth: number): boolean => {
    for (let child = parent.firstChild; child; child = child.nextSibling) {
      if (child.nodeType !== Node.ELEMENT_NODE) continue;
      if (count >= limits.elements) {
        removeFrom(child);
        changed = true;
        return false;
      }
      if (depth >= limits.depth) {
        const element = child as Element;
        const text = element.ownerDocument.createTextNode(visibleText(element));
        child.replaceWith(text);
        child = text;
        changed = true;
        continue;
      }
      count += 1;
      if (!walk(child as Element, depth + 1)) {
        removeFrom(child.nextSibling);
        return false;
      }
    }
    return true;
  };
  walk(root, 0);
  return changed;
}
