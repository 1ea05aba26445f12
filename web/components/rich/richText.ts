// Plain text that costs the engines' line layout far more than its size: one very long
// word (the line breaker measures ever longer prefixes of it, with a cost that grows
// faster than its length), a letter under tens of thousands of combining marks (one
// cluster to shape and place), and long chains of bidirectional embeddings, overrides
// and isolates. Ordinary text has none of these and passes unchanged.

// No script puts more marks on one letter (Hebrew with points and accents, Tibetan
// stacks, Vietnamese and Arabic with their vowel signs all stay well below).
export const MAX_MARKS_PER_LETTER = 8;
// Characters of one word before it gets a break opportunity of its own: longer than any
// word of a language, and a break lands where the line ends only in longer ones.
export const LONGEST_UNBROKEN_RUN = 48;

// Invisible: lets the line break here and changes nothing else.
const BREAK_OPPORTUNITY = '\u200B';
// Embeddings, overrides and isolates with their terminators. The marks of direction
// (U+200E, U+200F, U+061C) stay: they order a single neutral and nest nothing.
const BIDI_CONTROLS = /[\u202A-\u202E\u2066-\u2069]/g;
const MARKS = /\p{M}+/gu;
const MARK = /\p{M}/u;
// Where a line may always break: ordinary spaces and the zero-width space, not the
// spaces that exist to glue words together (U+00A0, U+2007, U+202F).
const UNBROKEN_RUNS = /[^\t\n\f\r \u1680\u2000-\u2006\u2008-\u200B\u205F\u3000]+/g;
const ZERO_WIDTH_JOINER = 0x200d;
// How far a break may move to keep a character whole; past that the run is hostile anyway.
const MAX_BREAK_SHIFT = 8;

/** What the text before carries into the next text of the same description. */
export type TextCarry = { marks: number; run: number };

export function startCarry(): TextCarry {
  return { marks: 0, run: 0 };
}

function isLowSurrogate(code: number): boolean {
  return code >= 0xdc00 && code <= 0xdfff;
}

// Whether a break before `at` would split what is drawn as one character: a surrogate
// pair, a letter and its marks, an emoji sequence joined by U+200D or a skin tone, a flag
// (two regional indicators) or an emoji tag sequence.
function splitsCharacter(text: string, at: number): boolean {
  const code = text.charCodeAt(at);
  if (isLowSurrogate(code) || code === ZERO_WIDTH_JOINER || text.charCodeAt(at - 1) === ZERO_WIDTH_JOINER) return true;
  const point = text.codePointAt(at) ?? 0;
  if (MARK.test(String.fromCodePoint(point))) return true;
  const isModifier = point >= 0x1f3fb && point <= 0x1f3ff;
  const isTag = point >= 0xe0020 && point <= 0xe007f;
  const isIndicator = (value: number) => value >= 0x1f1e6 && value <= 0x1f1ff;
  return isModifier || isTag || (isIndicator(point) && isIndicator(text.codePointAt(at - 2) ?? 0));
}

// Keeps at most MAX_MARKS_PER_LETTER marks after each letter; marks at the start continue
// those that ended the text before.
function boundMarks(text: string, carry: TextCarry): string {
  let lastEnd = -1;
  let lastCount = 0;
  const bounded = text.replace(MARKS, (marks: string, at: number) => {
    const before = at === 0 ? carry.marks : 0;
    const room = Math.max(0, MAX_MARKS_PER_LETTER - before);
    const points = marks.length <= room ? null : Array.from(marks);
    const kept = points ? points.slice(0, room).join('') : marks;
    lastEnd = at + marks.length;
    lastCount = before + (points ? points.length : marks.length);
    return kept;
  });
  carry.marks = lastEnd === text.length ? Math.min(lastCount, MAX_MARKS_PER_LETTER) : 0;
  return bounded;
}

// Gives every run of text without a break opportunity one after each
// LONGEST_UNBROKEN_RUN characters; a run at the start continues the one that ended the
// text before.
function breakLongRuns(text: string, carry: TextCarry): string {
  let out = '';
  let copied = 0;
  let lastEnd = -1;
  let lastLength = 0;
  UNBROKEN_RUNS.lastIndex = 0;
  for (let run = UNBROKEN_RUNS.exec(text); run; run = UNBROKEN_RUNS.exec(text)) {
    const start = run.index;
    const end = start + run[0].length;
    const before = start === 0 ? carry.run : 0;
    let since = start - before;
    for (let at = since + LONGEST_UNBROKEN_RUN; at < end; at = since + LONGEST_UNBROKEN_RUN) {
      let breakAt = Math.max(at, start);
      for (let shift = 0; shift < MAX_BREAK_SHIFT && breakAt < end && splitsCharacter(text, breakAt); shift += 1) breakAt += 1;
      if (breakAt >= end) break;
      out += text.slice(copied, breakAt) + BREAK_OPPORTUNITY;
      copied = breakAt;
      since = breakAt;
    }
    lastEnd = end;
    lastLength = end - since;
  }
  carry.run = lastEnd === text.length ? lastLength : 0;
  return out === '' ? text : out + text.slice(copied);
}

/**
 * The text as the description shows it: without bidirectional embeddings, overrides and
 * isolates, with at most MAX_MARKS_PER_LETTER marks on a letter, and with a break
 * opportunity in every LONGEST_UNBROKEN_RUN characters of a word. `carry` holds what the
 * text before left open and is updated for the next text.
 */
export function boundText(text: string, carry: TextCarry = startCarry()): string {
  return breakLongRuns(boundMarks(text.replace(BIDI_CONTROLS, ''), carry), carry);
}

// A word this long, even with its break opportunities, still costs both engines far more
// than its size: one run to shape, and (in mixed scripts) thousands of direction changes
// in one paragraph. In blocks of their own (inline blocks, one after another) its pieces
// are shaped and ordered each on its own.
export const LONGEST_PIECE = 1024;
const LONG_WORDS = new RegExp(`[^\\t\\n\\f\\r \\u1680\\u2000-\\u200A\\u205F\\u3000]{${LONGEST_PIECE + 1},}`, 'g');

// The word cut into pieces of at most LONGEST_PIECE characters, each ending at one of
// its break opportunities.
export function wordPieces(word: string): string[] {
  const pieces: string[] = [];
  let from = 0;
  while (word.length - from > LONGEST_PIECE) {
    const cut = word.lastIndexOf(BREAK_OPPORTUNITY, from + LONGEST_PIECE);
    const end = cut > from ? cut + 1 : from + LONGEST_PIECE;
    pieces.push(word.slice(from, end));
    from = end;
  }
  pieces.push(word.slice(from));
  return pieces;
}

function splitLongWords(text: Text): void {
  const data = text.data;
  if (data.length <= LONGEST_PIECE) return;
  const document = text.ownerDocument;
  const parts = document.createDocumentFragment();
  let copied = 0;
  for (const word of data.matchAll(LONG_WORDS)) {
    parts.append(data.slice(copied, word.index));
    for (const piece of wordPieces(word[0])) {
      const block = document.createElement('span');
      block.setAttribute('style', 'display:inline-block');
      block.textContent = piece;
      parts.append(block);
    }
    copied = word.index + word[0].length;
  }
  if (copied === 0) return;
  parts.append(data.slice(copied));
  text.replaceWith(parts);
}

/**
 * Bounds every text under `root` in document order, as one flow of text; a word longer
 * than LONGEST_PIECE goes into inline blocks of that length at most.
 */
export function boundTextNodes(root: Node): void {
  const carry = startCarry();
  const walker = root.ownerDocument!.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  const long: Text[] = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node as Text;
    const bounded = boundText(text.data, carry);
    if (bounded !== text.data) text.data = bounded;
    if (bounded.length > LONGEST_PIECE) long.push(text);
  }
  long.forEach(splitLongWords);
}
