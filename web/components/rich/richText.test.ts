import { LONGEST_PIECE, LONGEST_UNBROKEN_RUN, MAX_MARKS_PER_LETTER, boundText, boundTextNodes, startCarry } from './richText';

const BREAK = '\u200B';
const ACUTE = '\u0301';

// The longest piece between two break opportunities (spaces or inserted ones), in code points.
function longestPiece(text: string): number {
  return Math.max(...text.split(/[\s\u200B]/).map((piece) => Array.from(piece).length));
}

describe('boundText', () => {
  it.each([
    ['Persian with half-spaces, vowel signs and direction marks', 'دوره‌ی «مقدماتی» برای کُدنویسی\u200F، ۱۲۰ ساعت؛ شَدّه و تنوینً.'],
    ['English with punctuation and a long word', 'Antidisestablishmentarianism, e.g. "quoted" (and more) — fine!'],
    ['mixed scripts with an address', 'آموزش ECU در https://example.com/courses/ecu-repair-basics بخوانید'],
    ['Hebrew with points and accents, and Vietnamese', 'בְּרֵאשִׁ֖ית בָּרָ֣א Tiếng Việt có dấu'],
    ['emoji with skin tones, joiners, keycaps and flags', '👍🏽 👨‍👩‍👧‍👦 1️⃣ 🇮🇷🇬🇧 🏴󠁧󠁢󠁳󠁣󠁴󠁿'],
    ['a word of exactly the longest run', 'ب'.repeat(LONGEST_UNBROKEN_RUN)],
  ])('leaves ordinary text unchanged: %s', (_name, text) => {
    expect(boundText(text)).toBe(text);
  });

  it.each([
    ['one long word of a single letter', 'ب'.repeat(10_000)],
    ['a long mixed-script word', 'لA'.repeat(5_000)],
    ['a long word of astral letters', '𝒜'.repeat(3_000)],
    ['a long word of letters with marks', `e${ACUTE}`.repeat(3_000)],
    ['a long word of joined emoji', '👨‍👩‍👧‍👦'.repeat(500)],
    ['a long word after ordinary ones', `چند واژه ${'x'.repeat(1_000)} و پایان`],
  ])('gives %s a break opportunity every few dozen characters, keeping characters whole', (_name, text) => {
    const bounded = boundText(text);
    expect(bounded.replaceAll(BREAK, '')).toBe(text);
    expect(longestPiece(bounded)).toBeLessThanOrEqual(LONGEST_UNBROKEN_RUN + 8);
    // A break never lands inside a surrogate pair, before a mark or around a joiner.
    expect(bounded).not.toMatch(/\u200B(?:[\uDC00-\uDFFF]|\p{M}|\u200D)|\u200D\u200B/u);
  });

  it.each([
    ['a letter under 64,000 marks', `a${ACUTE.repeat(64_000)}`, `a${ACUTE.repeat(MAX_MARKS_PER_LETTER)}`],
    ['marks of several kinds on each letter', `ب${'\u064E\u0651\u0670'.repeat(5)}پ${'\u064B'.repeat(2)}`, `ب${'\u064E\u0651\u0670'.repeat(3).slice(0, MAX_MARKS_PER_LETTER)}پ${'\u064B'.repeat(2)}`],
    ['overrides', '\u202Ea\u202Db'.repeat(3), 'ababab'],
    ['embeddings and their end', '\u202Bx\u202Ay\u202C', 'xy'],
    ['unbalanced isolates', '\u2067x\u2066y\u2068z\u2069', 'xyz'],
  ])('bounds %s', (_name, text, expected) => {
    expect(boundText(text)).toBe(expected);
  });

  it('counts marks and word length across the texts of one flow', () => {
    const carry = startCarry();
    expect(boundText(`a${ACUTE.repeat(5)}`, carry)).toBe(`a${ACUTE.repeat(5)}`);
    expect(boundText(ACUTE.repeat(5), carry)).toBe(ACUTE.repeat(MAX_MARKS_PER_LETTER - 5));
    const half = 'x'.repeat(LONGEST_UNBROKEN_RUN - 10);
    const next = startCarry();
    expect(boundText(half, next)).toBe(half);
    expect(boundText(half, next)).toBe(`${'x'.repeat(10)}${BREAK}${'x'.repeat(LONGEST_UNBROKEN_RUN - 20)}`);
    // A space ends the run.
    expect(boundText(` ${half}`, next)).toBe(` ${half}`);
  });
});

describe('boundTextNodes', () => {
  it('bounds a word split over many elements as one word, and leaves the markup alone', () => {
    const root = document.createElement('div');
    root.innerHTML = `<p>${'<b>بببببببببب</b><i>AAAAAAAAAA</i>'.repeat(50)}</p><p>متن ساده</p>`;
    const before = root.querySelectorAll('*').length;
    boundTextNodes(root);
    expect(root.querySelectorAll('*').length).toBe(before);
    expect(root.querySelector('p')!.textContent!.replaceAll(BREAK, '')).toBe('ببببببببببAAAAAAAAAA'.repeat(50));
    expect(longestPiece(root.querySelector('p')!.textContent!)).toBeLessThanOrEqual(LONGEST_UNBROKEN_RUN + 8);
    expect(root.querySelectorAll('p')[1].textContent).toBe('متن ساده');
  });

  it('puts a word longer than a piece into inline blocks cut at its break opportunities, and leaves long text of words alone', () => {
    const root = document.createElement('div');
    const words = 'متن ساده و English words '.repeat(200);
    root.innerHTML = `<p>پیش از آن ${'لA'.repeat(5_000)} و پس از آن</p><p>${words}</p>`;
    boundTextNodes(root);
    const [first, second] = Array.from(root.querySelectorAll('p'));
    const blocks = Array.from(first.querySelectorAll('span'));
    expect(blocks.length).toBeGreaterThan(9);
    for (const block of blocks) {
      expect(block.getAttribute('style')).toBe('display:inline-block');
      expect(block.textContent!.length).toBeLessThanOrEqual(LONGEST_PIECE);
      expect(block.textContent).not.toMatch(/^[\uDC00-\uDFFF\p{M}]/u);
    }
    expect(first.textContent!.replaceAll(BREAK, '')).toBe(`پیش از آن ${'لA'.repeat(5_000)} و پس از آن`);
    expect(second.innerHTML).toBe(words);
  });
});
