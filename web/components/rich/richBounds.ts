// Bounds on what a block of server HTML may become. A few kilobytes of markup can
// make the HTML parser build hundreds of thousands of elements (unclosed formatting
// tags are re-opened in every later paragraph), and a page that lays out so many, or
// nests them hundreds deep, stops drawing. What fits is shown; the rest is cut. No
// formatting needs more than a few attributes on one element; a hundred thousand of
// them cost the sanitiser's walk seconds.
export type RichLimits = { elements: number; depth: number; attributes: number };
export const RICH_LIMITS: Readonly<RichLimits> = { elements: 20_000, depth: 64, attributes: 64 };

// Elements the parser re-opens after a paragraph or cell closed them.
const FORMATTING = new Set(['a', 'b', 'big', 'code', 'em', 'font', 'i', 'nobr', 's', 'small', 'strike', 'strong', 'tt', 'u']);
// What the parser reads as a comment (`<!--…-->`, `<!…>`, `<?…>`, `</` before no letter),
// or a tag up to its end, attributes included (they are not text); comments come first.
const MARKUP = /<!--(?:-?>|[\s\S]*?(?:--!?>|$))|<[!?][^>]*>?|<\/(?![a-z])[^>]*>?|<(\/?)([a-z][^\s/>]*)[^>]*>?/gi;
// Formatting opened in a table cell ends with the cell.
const CELL_BOUNDARIES = new Set(['td', 'th', 'tr', 'caption']);
const VISIBLE_TEXT = /[^\s<]/;
const LESS_THAN = 0x3c;
const SLASH = 0x2f;

/**
 * Cuts markup before the point where the parser may have built more than `budget`
 * elements, so that hostile markup never gets to build its hundreds of thousands,
 * and leaves out formatting start tags beyond `maxOpen` still open ones (each costs
 * the parser work on every later paragraph, and the tree bound would flatten what
 * lies that deep anyway). Html and body start tags go too: they show nothing, and a
 * parser may add a late one's attributes to its own element one by one, each checked
 * against those already there. Comments go as well: they show nothing, and some
 * engines pay for each one the count of those before it. What is left out never joins
 * the text around it into a tag. The count errs high for re-opened formatting: every
 * start tag counts once; every other start tag counts each formatting element still
 * open, as the parser may copy them all there; and text or a formatting start tag
 * counts those that an end tag or other start tag since the last count may have
 * closed. Text right inside its formatting (`<b>x</b>`) adds nothing. The exact bound
 * follows on the tree.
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
  // How many of `open`, from the first, the parser surely still holds: the rest may be
  // copied again at the next text or start tag.
  let live = 0;
  // Copies the text before a tag or comment that is left out. A "<" or "</" just before
  // it is text to the parser (a tag name starts with a letter), but with the tag gone it
  // would open whatever follows: `<<body>body a=1>` would become `<body a=1>`. Written
  // as "&lt;" it stays text, so nothing the scan passed over can turn into a tag.
  const leaveOut = (at: number) => {
    const before = html.charCodeAt(at - 1) === SLASH && at - 2 >= copied ? at - 2 : at - 1;
    if (before >= copied && html.charCodeAt(before) === LESS_THAN) {
      out += `${html.slice(copied, before)}&lt;${html.slice(before + 1, at)}`;
    } else {
      out += html.slice(copied, at);
    }
    copied = MARKUP.lastIndex;
  };
  const reopen = () => {
    estimate += open.length - live;
    live = open.length;
  };
  MARKUP.lastIndex = 0;
  for (let tag = MARKUP.exec(html); tag; tag = MARKUP.exec(html)) {
    if (open.length > live && VISIBLE_TEXT.test(html.slice(textFrom, tag.index))) reopen();
    textFrom = MARKUP.lastIndex;
    if (tag[2] === undefined) {
      leaveOut(tag.index);
      continue;
    }
    const name = tag[2].toLowerCase();
    if (!tag[1] && (name === 'html' || name === 'body')) {
      leaveOut(tag.index);
      continue;
    }
    if (name === 'table') {
      if (tag[1]) open.length = Math.min(open.length, tables.pop() ?? open.length);
      else tables.push(open.length);
    } else if (CELL_BOUNDARIES.has(name) && tables.length > 0) {
      open.length = Math.min(open.length, tables[tables.length - 1]);
    }
    if (tag[1]) {
      const at = open.lastIndexOf(name);
      if (at >= 0) open.splice(at, 1);
      live = 0;
      continue;
    }
    // A new link (or nobr) closes the one still open, as the parser does.
    if ((name === 'a' || name === 'nobr') && open.includes(name)) {
      open.splice(open.lastIndexOf(name), 1);
      live = 0;
    }
    if (FORMATTING.has(name) && open.length >= maxOpen) {
      leaveOut(tag.index);
      continue;
    }
    estimate += 1;
    if (FORMATTING.has(name)) {
      reopen();
      open.push(name);
      live = open.length;
    } else {
      // It may close a paragraph or button holding them, or copy them all in.
      estimate += open.length;
      live = 0;
    }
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

// Removing one attribute searches and shifts the element's whole list, so emptying a
// long list one by one costs its length squared: an element over the bound is built
// anew with the first attributes, its children moved over.
function boundAttributes(element: Element, max: number): Element {
  const { attributes } = element;
  if (attributes.length <= max) return element;
  const document = element.ownerDocument;
  let copy: Element;
  try {
    copy = document.createElementNS(element.namespaceURI, element.localName);
    for (let i = 0; i < max; i += 1) copy.setAttributeNode(attributes[i].cloneNode() as Attr);
  } catch {
    // A name the parser took but the document will not make: the sanitiser would drop
    // the element and keep its content, so a bare span holds the content instead.
    copy = document.createElement('span');
  }
  while (element.firstChild) copy.appendChild(element.firstChild);
  element.replaceWith(copy);
  return copy;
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
 * to their text, and attributes beyond `limits.attributes` on one element are dropped.
 * Templates go whole: they show nothing, and their content lies outside the walk;
 * comments and processing instructions go too, so the sanitiser never visits them.
 * Returns whether anything was cut or flattened.
 */
export function boundRichTree(root: ParentNode, limits: RichLimits = RICH_LIMITS): boolean {
  let count = 0;
  let changed = false;
  // False once the element budget is spent: the caller then cuts what follows too.
  const walk = (parent: ParentNode, depth: number): boolean => {
    let next: ChildNode | null;
    for (let child = parent.firstChild; child; child = next) {
      next = child.nextSibling;
      if (child.nodeType === Node.COMMENT_NODE || child.nodeType === Node.PROCESSING_INSTRUCTION_NODE) {
        child.remove();
        continue;
      }
      if (child.nodeType !== Node.ELEMENT_NODE) continue;
      if (count >= limits.elements) {
        removeFrom(child);
        changed = true;
        return false;
      }
      let element = child as Element;
      if (element.nodeName === 'TEMPLATE') {
        element.remove();
        changed = true;
        continue;
      }
      if (depth >= limits.depth) {
        element.replaceWith(element.ownerDocument.createTextNode(visibleText(element)));
        changed = true;
        continue;
      }
      const bounded = boundAttributes(element, limits.attributes);
      if (bounded !== element) changed = true;
      element = bounded;
      count += 1;
      if (!walk(element, depth + 1)) {
        removeFrom(element.nextSibling);
        return false;
      }
    }
    return true;
  };
  walk(root, 0);
  return changed;
}
