// Plain text that costs the engines' line layout far more than its size, bounded where no
// author writes it and left as written everywhere else. Measured in WebKitGTK (the host's
// engine), which pays most:
// - a long run of letters without a break opportunity: its cost grows faster than its
//   length (1,000 words of 255 joined letters took 4 s, of 127 letters 0.13 s; one
//   4,000-letter word of mixed scripts 2.4 s). A run gets break opportunities as `<wbr>`
//   elements, which add no character to what is shown, selected or copied, and a very long
//   word goes into inline blocks, each a paragraph of its own for the direction algorithm;
// - a letter under tens of thousands of combining marks (one cluster to shape and place);
// - bidirectional embeddings, overrides and isolates by the thousand in one paragraph, or
//   nested without end: the controls of ordinary text stay as written;
// - direction changes by the thousand in one paragraph: the line layout of both engines
//   takes about the square of their count (80 KB of words of four "لA" 14 s, 1 MB of
//   words alternating between Persian and English 158 s, 1 MB of ordinary text with an
//   English phrase per sentence 4 s). Past a count no paragraph reaches, the text goes into
//   inline blocks, each a paragraph of its own for the direction algorithm.
// Every count runs from the start of its own block (a paragraph, a cell, an item).

// No script puts more marks on one letter (Hebrew with points and accents, Tibetan
// stacks, Vietnamese and Arabic with their vowel signs all stay well below).
export const MAX_MARKS_PER_LETTER = 8;
// A run of letters longer than this gets a break opportunity after every this many: the
// longest address or part number stays whole, and the engines' cost stays low.
export const LONGEST_UNBROKEN_RUN = 128;
// A word longer than this goes into inline blocks of at most this length.
export const LONGEST_PIECE = 1024;
// Nesting of embeddings, overrides and isolates kept in one block: a number in a quote
// inside a sentence needs two or three levels.
export const MAX_BIDI_DEPTH = 16;
// Embeddings, overrides and isolates opened in one block: a paragraph of a hundred
// telephone numbers, each in its own, stays below.
export const MAX_BIDI_OPENINGS = 128;
// Changes between letters of the two directions and digits in one block, and in each
// inline block past them: a long paragraph that quotes an English term every few words,
// or a price list with a number on each line, stays well below.
export const MAX_DIRECTION_CHANGES = 512;
// Changes of direction within one word (letters and digits between two spaces) past which
// the word goes into an inline block of its own: an address with a Persian path, a part
// number or an e-mail address in a Persian sentence holds a handful.
export const MAX_WORD_DIRECTION_CHANGES = 32;

const MARKS = /\p{M}+/gu;
// Where a line may always break: ordinary spaces and the zero-width space, not the
// spaces that exist to glue words together (U+00A0, U+2007, U+202F).
const RUN_BREAKS = /[\t\n\f\r \u1680\u2000-\u2006\u2008-\u200B\u205F\u3000]/;
const UNBROKEN_RUNS = /[^\t\n\f\r \u1680\u2000-\u2006\u2008-\u200B\u205F\u3000]+/g;
const BIDI_CONTROLS = /[\u202A-\u202E\u2066-\u2069]/;
// Digits, letters of right-to-left scripts and other letters, and the spaces a block may
// be cut at: the text between two changes of kind is one run of the direction algorithm.
// Changes within words cost the engines most (80 KB of words of 128 "لA" 38 s in WebKitGTK,
// 3 s in Chromium; each in an inline block, 0.6 s).
const RIGHT_TO_LEFT = '\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF\u{10800}-\u{10FFF}\u{1E800}-\u{1EFFF}';
const DIRECTED = new RegExp(
  `(\\p{Nd}+)|((?:(?!\\p{Nd})[${RIGHT_TO_LEFT}])+)|((?:(?![${RIGHT_TO_LEFT}])\\p{L})+)|[\\t\\n\\f\\r \\u1680\\u2000-\\u2006\\u2008-\\u200B\\u205F\\u3000]+`,
  'gu',
);
const POP_EMBEDDING = '\u202C';
const POP_ISOLATE = '\u2069';

// Elements that start a block of their own: the counts start again inside and after them.
const BLOCKS = new Set([
  'ADDRESS', 'ARTICLE', 'ASIDE', 'BLOCKQUOTE', 'BODY', 'CAPTION', 'CENTER', 'DD', 'DETAILS', 'DIV', 'DL', 'DT',
  'FIELDSET', 'FIGCAPTION', 'FIGURE', 'FOOTER', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'HEADER', 'HGROUP', 'LEGEND',
  'LI', 'MAIN', 'MENU', 'NAV', 'OL', 'P', 'PRE', 'SECTION', 'SUMMARY', 'TABLE', 'TBODY', 'TD', 'TFOOT', 'TH',
  'THEAD', 'TR', 'UL',
]);
// Elements a line may break beside: a run of letters ends there.
const RUN_ENDS = new Set(['BR', 'HR', 'IMG', 'WBR', 'VIDEO', 'AUDIO', 'SVG', 'MATH', 'INPUT']);

/** What the text of one block carries from one of its text nodes to the next. */
export type TextFlow = {
  // Marks after the last letter, and letters since the last break opportunity.
  marks: number;
  run: number;
  // Embeddings ('e') and isolates ('i') still open, those opened in all, and the openers
  // left out whose terminators go with them.
  open: ('e' | 'i')[];
  opened: number;
  leftOutEmbeddings: number;
  leftOutIsolates: number;
  // The kind of the last digit or letter ('d', 'r', 'l'), the direction changes since the
  // block or its last piece began, and whether the block's text now goes into pieces.
  direction: 'd' | 'r' | 'l' | null;
  changes: number;
  cut: boolean;
};

export function startFlow(): TextFlow {
  return { marks: 0, run: 0, open: [], opened: 0, leftOutEmbeddings: 0, leftOutIsolates: 0, direction: null, changes: 0, cut: false };
}

// Whether the control is kept, following the direction algorithm's own matching: a
// terminator goes with its opener, one that closes nothing goes, and so does an opener
// beyond the depth or the count (with everything it would hold open).
function keepsControl(control: string, flow: TextFlow): boolean {
  if (control === POP_ISOLATE) {
    if (flow.leftOutIsolates > 0) {
      flow.leftOutIsolates -= 1;
      return false;
    }
    const at = flow.open.lastIndexOf('i');
    if (at < 0) return false;
    flow.open.length = at;
    flow.leftOutEmbeddings = 0;
    return true;
  }
  if (control === POP_EMBEDDING) {
    if (flow.leftOutIsolates > 0) return false;
    if (flow.leftOutEmbeddings > 0) {
      flow.leftOutEmbeddings -= 1;
      return false;
    }
    if (flow.open[flow.open.length - 1] !== 'e') return false;
    flow.open.pop();
    return true;
  }
  const isolate = control >= '\u2066';
  const leftOut = flow.leftOutIsolates > 0 || flow.leftOutEmbeddings > 0;
  if (leftOut || flow.open.length >= MAX_BIDI_DEPTH || flow.opened >= MAX_BIDI_OPENINGS) {
    if (isolate) flow.leftOutIsolates += 1;
    else if (flow.leftOutIsolates === 0) flow.leftOutEmbeddings += 1;
    return false;
  }
  flow.open.push(isolate ? 'i' : 'e');
  flow.opened += 1;
  return true;
}

function boundControls(text: string, flow: TextFlow): string {
  if (!BIDI_CONTROLS.test(text)) return text;
  let out = '';
  for (const character of text) {
    if (!BIDI_CONTROLS.test(character) || keepsControl(character, flow)) out += character;
  }
  return out;
}

// Keeps at most MAX_MARKS_PER_LETTER marks after each letter; marks at the start continue
// those that ended the text before.
function boundMarks(text: string, flow: TextFlow): string {
  let lastEnd = -1;
  let lastCount = 0;
  const bounded = text.replace(MARKS, (marks: string, at: number) => {
    const before = at === 0 ? flow.marks : 0;
    const room = Math.max(0, MAX_MARKS_PER_LETTER - before);
    const points = marks.length <= room ? null : Array.from(marks);
    const kept = points ? points.slice(0, room).join('') : marks;
    lastEnd = at + marks.length;
    lastCount = before + (points ? points.length : marks.length);
    return kept;
  });
  flow.marks = lastEnd === text.length ? Math.min(lastCount, MAX_MARKS_PER_LETTER) : 0;
  return bounded;
}

/**
 * The text as the block shows it: its direction controls and marks bounded, everything
 * else as written. `flow` holds what the text before in the same block left open.
 */
export function boundText(text: string, flow: TextFlow = startFlow()): string {
  return boundMarks(boundControls(text, flow), flow);
}

let graphemes: Intl.Segmenter | null = null;

// Longer than any character as drawn that ordinary text holds (a family emoji is 11 code units).
const LONGEST_CHARACTER = 64;

// The first boundary between characters as drawn (a flag, an emoji sequence, a letter and
// its marks are one) at or after `at`. `from` is a boundary already known: segmenting only
// from there keeps the cost to the length between the two, and pairs flags rightly.
function characterBoundary(text: string, from: number, at: number): number {
  graphemes ??= new Intl.Segmenter(undefined, { granularity: 'grapheme' });
  const window = text.slice(from, at + LONGEST_CHARACTER);
  const segment = graphemes.segment(window).containing(at - from);
  return !segment || segment.index === at - from ? at : from + segment.index + segment.segment.length;
}

/**
 * Where a run of letters needs a break opportunity: after every LONGEST_UNBROKEN_RUN
 * characters of a run longer than that, never inside a character as drawn. A run at the
 * start continues the one that ended the text before in the same block (`flow.run`).
 */
export function breakPoints(text: string, flow: TextFlow = startFlow()): number[] {
  const points: number[] = [];
  let lastEnd = -1;
  let lastLength = 0;
  UNBROKEN_RUNS.lastIndex = 0;
  for (let run = UNBROKEN_RUNS.exec(text); run; run = UNBROKEN_RUNS.exec(text)) {
    const start = run.index;
    const end = start + run[0].length;
    let since = start - (start === 0 ? flow.run : 0);
    for (let at = since + LONGEST_UNBROKEN_RUN; at < end; at = since + LONGEST_UNBROKEN_RUN) {
      const point = characterBoundary(text, Math.max(since, start), Math.max(at, start));
      if (point >= end) break;
      points.push(point);
      since = point;
    }
    lastEnd = end;
    lastLength = end - since;
  }
  flow.run = lastEnd === text.length ? lastLength : 0;
  return points;
}

/**
 * The pieces of `text`, as [start, end), that go into inline blocks of their own so that no
 * paragraph holds more than MAX_DIRECTION_CHANGES changes of direction. A block's text stays
 * as it is up to that count; past it, the text is cut at the last space before the change
 * that passes the count (at the change itself in a word without one), and every later text
 * of the block goes into pieces from its first digit or letter. A word of the text with
 * more than MAX_WORD_DIRECTION_CHANGES changes is a piece of its own. Spaces between pieces
 * stay outside them, where the line may break.
 */
export function directionPieces(text: string, flow: TextFlow = startFlow()): [number, number][] {
  const pieces: [number, number][] = [];
  let open = -1;
  let space = -1;
  let spaceEnd = -1;
  let sinceSpace = 0;
  let lastEnd = -1;
  // Where the word ends at `end`: one with many changes that starts in this text and not
  // inside a piece begun before it becomes a piece of its own.
  let word = 0;
  const endWord = (end: number) => {
    if (sinceSpace > MAX_WORD_DIRECTION_CHANGES && word >= 0 && (open < 0 || open <= word) && end > word) {
      if (open >= 0 && open < word && space > open) pieces.push([open, space]);
      pieces.push([word, end]);
      open = -1;
      flow.changes = Math.max(0, flow.changes - sinceSpace);
    }
  };
  DIRECTED.lastIndex = 0;
  for (let found = DIRECTED.exec(text); found; found = DIRECTED.exec(text)) {
    const at = found.index;
    if (!found[1] && !found[2] && !found[3]) {
      endWord(at);
      space = at;
      spaceEnd = at + found[0].length;
      sinceSpace = 0;
      word = spaceEnd;
      continue;
    }
    const kind = found[1] ? 'd' : found[2] ? 'r' : 'l';
    const changed = flow.direction !== null && flow.direction !== kind;
    flow.direction = kind;
    if (flow.cut && open < 0) {
      open = at;
      flow.changes = 0;
    }
    lastEnd = at + found[0].length;
    if (!changed) continue;
    flow.changes += 1;
    sinceSpace += 1;
    if (flow.changes <= MAX_DIRECTION_CHANGES) continue;
    const atSpace = space > open && sinceSpace <= MAX_DIRECTION_CHANGES;
    const end = atSpace ? space : at;
    if (open >= 0 && end > open) pieces.push([open, end]);
    open = atSpace ? spaceEnd : at;
    flow.changes = atSpace ? sinceSpace : 0;
    flow.cut = true;
  }
  endWord(text.length);
  if (open >= 0 && lastEnd > open) pieces.push([open, lastEnd]);
  return pieces;
}

// The text with a `<wbr>` at each of `points`; a run longer than LONGEST_PIECE goes into
// inline blocks of at most that length, cut at its points.
function withBreaks(text: string, points: number[], document: Document): DocumentFragment {
  const parts = document.createDocumentFragment();
  let copied = 0;
  let next = 0;
  UNBROKEN_RUNS.lastIndex = 0;
  for (let run = UNBROKEN_RUNS.exec(text); run && next < points.length; run = UNBROKEN_RUNS.exec(text)) {
    const start = run.index;
    const end = start + run[0].length;
    const bounds = [start];
    while (next < points.length && points[next] < end) bounds.push(points[next++]);
    if (bounds.length === 1) continue;
    bounds.push(end);
    parts.append(text.slice(copied, start));
    const inBlocks = end - start > LONGEST_PIECE;
    let holder: ParentNode = parts;
    let held = 0;
    for (let i = 0; i + 1 < bounds.length; i += 1) {
      const length = bounds[i + 1] - bounds[i];
      if (inBlocks && (holder === parts || held + length > LONGEST_PIECE)) {
        const block = document.createElement('span');
        block.setAttribute('style', 'display:inline-block');
        parts.append(block);
        holder = block;
        held = 0;
      } else if (i > 0) {
        holder.append(document.createElement('wbr'));
      }
      if (length > 0) holder.append(text.slice(bounds[i], bounds[i + 1]));
      held += length;
    }
    copied = end;
  }
  parts.append(text.slice(copied));
  return parts;
}

// The text with its pieces in inline blocks, and a `<wbr>` or inline blocks at `points`.
function withPieces(text: string, points: number[], pieces: [number, number][], document: Document): DocumentFragment {
  const parts = document.createDocumentFragment();
  let next = 0;
  const part = (from: number, to: number) => {
    const own: number[] = [];
    // A point at the start of a piece has its break already.
    while (next < points.length && (points[next] < from || (from > 0 && points[next] === from))) next += 1;
    for (; next < points.length && points[next] < to; next += 1) own.push(points[next] - from);
    return withBreaks(text.slice(from, to), own, document);
  };
  let copied = 0;
  for (const [start, end] of pieces) {
    parts.append(part(copied, start));
    const block = document.createElement('span');
    block.setAttribute('style', 'display:inline-block');
    block.append(part(start, end));
    parts.append(block);
    copied = end;
  }
  parts.append(part(copied, text.length));
  return parts;
}

function blockOf(node: Node, root: Node): Node {
  let parent = node.parentNode;
  while (parent && parent !== root && !BLOCKS.has((parent as Element).nodeName.toUpperCase())) parent = parent.parentNode;
  return parent ?? root;
}

/**
 * Bounds every text under `root` in document order, each block as one flow of text: the
 * runs of letters across its elements count together, and its direction controls match
 * across them. Nothing is added to the text: break opportunities are `<wbr>` elements, and
 * pieces of it go into inline blocks.
 */
export function boundTextNodes(root: Node): void {
  const document = root.ownerDocument!;
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
  let flow = startFlow();
  let block: Node | null = null;
  const broken: [Text, number[], [number, number][]][] = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.nodeType === Node.ELEMENT_NODE) {
      if (RUN_ENDS.has((node as Element).nodeName.toUpperCase())) flow.run = 0;
      continue;
    }
    const text = node as Text;
    const own = blockOf(text, root);
    if (own !== block) {
      block = own;
      flow = startFlow();
    }
    const bounded = boundText(text.data, flow);
    if (bounded !== text.data) text.data = bounded;
    const points = breakPoints(bounded, flow);
    const pieces = directionPieces(bounded, flow);
    if (points.length > 0 || pieces.length > 0) broken.push([text, points, pieces]);
  }
  for (const [text, points, pieces] of broken) text.replaceWith(withPieces(text.data, points, pieces, document));
}
