import {
  LONGEST_PIECE,
  LONGEST_UNBROKEN_RUN,
  MAX_BIDI_DEPTH,
  MAX_BIDI_OPENINGS,
  MAX_DIRECTION_CHANGES,
  MAX_MARKS_PER_LETTER,
  boundText,
  boundTextNodes,
  breakPoints,
  startFlow,
} from './richText';

const ACUTE = '\u0301';
const [LRE, RLE, PDF, LRO, RLO] = ['\u202A', '\u202B', '\u202C', '\u202D', '\u202E'];
const [LRI, RLI, FSI, PDI] = ['\u2066', '\u2067', '\u2068', '\u2069'];

const graphemes = new Intl.Segmenter(undefined, { granularity: 'grapheme' });
const characterStarts = (text: string) => new Set(Array.from(graphemes.segment(text), (segment) => segment.index));

function bounded(html: string): HTMLElement {
  const root = document.createElement('div');
  root.innerHTML = html;
  boundTextNodes(root);
  return root;
}

describe('boundText', () => {
  it.each([
    ['Persian with half-spaces, vowel signs and direction marks', 'دوره‌ی «مقدماتی» برای کُدنویسی\u200F، ۱۲۰ ساعت؛ شَدّه و تنوینً.'],
    ['Hebrew with points and accents, and Vietnamese', 'בְּרֵאשִׁ֖ית בָּרָ֣א Tiếng Việt có dấu'],
    ['a telephone number in an embedding', `تلفن: ${LRE}+98 912 345 6789${PDF}`],
    ['a signed number in an isolate', `ولتاژ ${LRI}-12.5 V${PDI} است`],
    ['overrides and isolates nested a few deep', `${RLO}a${LRI}b${FSI}c${RLE}d${PDF}${PDI}${PDI}${PDF}`],
    ['a hundred numbers in embeddings', `${LRE}+98 21 1234${PDF} و `.repeat(MAX_BIDI_OPENINGS)],
  ])('leaves ordinary text as written: %s', (_name, text) => {
    expect(boundText(text)).toBe(text);
  });

  it.each([
    ['a letter under 64,000 marks', `a${ACUTE.repeat(64_000)}`, `a${ACUTE.repeat(MAX_MARKS_PER_LETTER)}`],
    ['marks of several kinds on each letter', `ب${'\u064E\u0651\u0670'.repeat(5)}پ${'\u064B'.repeat(2)}`, `ب${'\u064E\u0651\u0670'.repeat(3).slice(0, MAX_MARKS_PER_LETTER)}پ${'\u064B'.repeat(2)}`],
    ['terminators that close nothing', `${PDF}a${PDI}b${LRI}c${PDF}${PDI}${PDI}`, `ab${LRI}c${PDI}`],
    ['overrides nested without end', `${RLO}a${LRO}b`.repeat(1_000), `${`${RLO}a${LRO}b`.repeat(MAX_BIDI_DEPTH / 2)}${'ab'.repeat(1_000 - MAX_BIDI_DEPTH / 2)}`],
    ['isolates opened without end, and the terminators of those left out', `${RLI}x`.repeat(100) + PDI.repeat(100), `${`${RLI}x`.repeat(MAX_BIDI_DEPTH)}${'x'.repeat(100 - MAX_BIDI_DEPTH)}${PDI.repeat(MAX_BIDI_DEPTH)}`],
    ['thousands of balanced isolates', `${LRI}ب${PDI}`.repeat(5_000), `${`${LRI}ب${PDI}`.repeat(MAX_BIDI_OPENINGS)}${'ب'.repeat(5_000 - MAX_BIDI_OPENINGS)}`],
  ])('bounds %s', (_name, text, expected) => {
    expect(boundText(text)).toBe(expected);
  });

  it('continues marks and open controls from the text before in the same flow', () => {
    const flow = startFlow();
    expect(boundText(`${RLE}a${ACUTE.repeat(5)}`, flow)).toBe(`${RLE}a${ACUTE.repeat(5)}`);
    expect(boundText(`${ACUTE.repeat(5)}x${PDF}${PDF}`, flow)).toBe(`${ACUTE.repeat(MAX_MARKS_PER_LETTER - 5)}x${PDF}`);
  });
});

describe('breakPoints', () => {
  it.each([
    ['an 87-character address', `نشانی https://example.com/courses/ecu-repair-basics/lesson-12?part=3&lang=fa#diagnostics-part پایان`],
    ['a run of exactly the longest length', 'ب'.repeat(LONGEST_UNBROKEN_RUN)],
    ['118 hex digits', '0123456789ABCDEF'.repeat(8).slice(0, 118)],
  ])('gives %s none', (_name, text) => {
    expect(breakPoints(text)).toEqual([]);
  });

  it.each([
    ['one long word of a single letter', 'ب'.repeat(10_000)],
    ['a long mixed-script word', 'لA'.repeat(5_000)],
    ['a long word of astral letters', '𝒜'.repeat(3_000)],
    ['a long word of letters with marks', `e${ACUTE}`.repeat(3_000)],
    ['a long row of flags', '🇮🇷🇬🇧🇩🇪'.repeat(300)],
    ['a long word of joined emoji', '👨‍👩‍👧‍👦🏴󠁧󠁢󠁳󠁣󠁴󠁿'.repeat(300)],
    ['a long word after ordinary ones', `چند واژه ${'x'.repeat(1_000)} و پایان`],
  ])('gives %s one after every few dozen characters, each between two drawn characters', (_name, text) => {
    const points = breakPoints(text);
    expect(points.length).toBeGreaterThan(0);
    const starts = characterStarts(text);
    expect(points.filter((point) => !starts.has(point))).toEqual([]);
    const pieces = [0, ...points, text.length].slice(1).map((end, i) => end - [0, ...points][i]);
    expect(Math.max(...pieces.slice(1, -1), 0)).toBeLessThanOrEqual(LONGEST_UNBROKEN_RUN + 16);
  });

  it('continues the run that ended the text before', () => {
    const flow = startFlow();
    expect(breakPoints('x'.repeat(100), flow)).toEqual([]);
    expect(breakPoints('x'.repeat(100), flow)).toEqual([LONGEST_UNBROKEN_RUN - 100]);
    expect(breakPoints(` ${'x'.repeat(100)}`, flow)).toEqual([]);
  });
});

describe('boundTextNodes', () => {
  it('adds no character: a long run gets <wbr> elements and a very long word inline blocks', () => {
    const long = 'لA'.repeat(5_000);
    const root = bounded(`<p>پیش از آن ${long} و پس از آن</p><p>${'متن ساده و English words '.repeat(200)}</p>`);
    const [first, second] = Array.from(root.querySelectorAll('p'));
    expect(first.textContent).toBe(`پیش از آن ${long} و پس از آن`);
    expect(first.querySelectorAll('wbr').length).toBeGreaterThan(50);
    const blocks = Array.from(first.querySelectorAll('span'));
    expect(blocks.length).toBeGreaterThan(9);
    for (const block of blocks) {
      expect(block.getAttribute('style')).toBe('display:inline-block');
      expect(block.textContent!.length).toBeLessThanOrEqual(LONGEST_PIECE);
    }
    expect(second.innerHTML).toBe('متن ساده و English words '.repeat(200));
  });

  it('counts a run across the elements of its block, and from the start of each block, cell and line', () => {
    const half = 'x'.repeat(LONGEST_UNBROKEN_RUN - 10);
    const root = bounded(
      `<p id="one">${'<b>بببببببببب</b><i>AAAAAAAAAA</i>'.repeat(50)}</p>` +
        `<p id="cut">${half}</p><p id="next">${half}</p>` +
        `<table><tr><td id="cell">${half}</td><td id="cell2">${half}</td></tr></table>` +
        `<p id="lines">${half}<br>${half}</p><div id="rows">${half}<p>${half}</p>${half}</div>`,
    );
    expect(root.querySelector('#one')!.textContent).toBe('ببببببببببAAAAAAAAAA'.repeat(50));
    expect(root.querySelector('#one')!.querySelectorAll('wbr').length).toBeGreaterThanOrEqual(7);
    expect(root.querySelectorAll('#cut wbr, #next wbr, #cell wbr, #cell2 wbr, #lines wbr, #rows wbr')).toHaveLength(0);
  });

  it('matches direction controls across the elements of a block, and from the start of each block', () => {
    const root = bounded(`<p><b>${RLE}x</b>${PDF}${PDF}</p><p>${PDF}y</p>`);
    expect(Array.from(root.querySelectorAll('p'), (p) => p.textContent)).toEqual([`${RLE}x${PDF}`, 'y']);
  });

  // Changes between digits, right-to-left letters and other letters in a text of its own.
  const changes = (text: string) =>
    (text.match(/\p{Nd}+|(?:(?!\p{Nd})[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF])+|(?:(?![\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF])\p{L})+/gu) ?? [])
      .map((run) => (/\p{Nd}/u.test(run) ? 'd' : /[\u0590-\u08FF\uFB1D-\uFDFF\uFE70-\uFEFF]/.test(run) ? 'r' : 'l'))
      .filter((kind, i, kinds) => i > 0 && kind !== kinds[i - 1]).length;
  // What a paragraph lays out itself: its text without that of its inline blocks.
  const outside = (block: Element) => {
    const copy = block.cloneNode(true) as Element;
    copy.querySelectorAll('span').forEach((span) => span.replaceWith(' '));
    return copy.textContent!;
  };

  it('leaves a long paragraph of ordinary mixed-direction text as written', () => {
    const sentences = [
      'برای دیدن جزئیات به https://example.com/courses/دوره-ecu/درس-12?lang=fa مراجعه کنید.',
      'قطعه‌ی BOSCH-ME7.5-0261207 با شماره‌ی 0261S02-ECU-MAP-ID و سریال SERIAL123456789 جایگزین شد.',
      'ولتاژ تغذیه 12.5 V و جریان 3 A است؛ دمای کار بین -40 تا 125 درجه.',
      'در این جلسه با Arduino Uno و زبان C++ کار می‌کنیم، و رایانامه‌ی ما info@example.ir است.',
      'قیمت دوره ۱۲۰٬۰۰۰ تومان برای ۲۴ جلسه‌ی ۹۰ دقیقه‌ای است.',
    ].join(' ');
    const paragraph = Array.from({ length: 8 }, () => sentences).join(' ');
    expect(changes(paragraph)).toBeLessThan(MAX_DIRECTION_CHANGES);
    const root = bounded(`<p>${paragraph}</p><div>${sentences.split(' ').join('<br>')}</div>`);
    expect(root.innerHTML).toBe(`<p>${paragraph}</p><div>${sentences.split(' ').join('<br>')}</div>`);
  });

  it.each([
    ['words of 128 letters alternating between two scripts', `${'لA'.repeat(64)} `.repeat(640)],
    ['words of 4 letters alternating between two scripts', 'لAلA '.repeat(16_000)],
    ['words alternating between two scripts', 'ل A '.repeat(20_000)],
    ['a word of 10,000 letters alternating between two scripts', 'لA'.repeat(5_000)],
  ])('puts %s into inline blocks, each laying out few direction changes', (_name, text) => {
    const root = bounded(`<p>پیش از آن ${text} و پس از آن</p>`);
    const paragraph = root.querySelector('p')!;
    expect(paragraph.textContent).toBe(`پیش از آن ${text} و پس از آن`);
    const blocks = Array.from(paragraph.querySelectorAll(':scope > span'));
    expect(blocks.length).toBeGreaterThan(9);
    expect(changes(outside(paragraph))).toBeLessThanOrEqual(MAX_DIRECTION_CHANGES);
    for (const block of blocks) {
      expect(block.getAttribute('style')).toBe('display:inline-block');
      expect(changes(outside(block))).toBeLessThanOrEqual(MAX_DIRECTION_CHANGES);
    }
  });
});
