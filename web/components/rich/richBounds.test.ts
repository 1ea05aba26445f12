import { RICH_LIMITS, boundRichTree, cutAmplifiedMarkup } from './richBounds';

function parse(html: string): HTMLElement {
  return new DOMParser().parseFromString(html, 'text/html').body;
}

function depthOf(root: Element): number {
  let deepest = 0;
  const walk = (element: Element, depth: number) => {
    deepest = Math.max(deepest, depth);
    for (const child of Array.from(element.children)) walk(child, depth + 1);
  };
  walk(root, 0);
  return deepest;
}

describe('cutAmplifiedMarkup', () => {
  it.each([
    ['ordinary markup', '<p>متن <b>پررنگ</b> <a href="/x">پیوند</a></p>'.repeat(50), 400, false],
    ['a bold tag left open over many paragraphs', `<b>${'<p>x</p>'.repeat(100)}`, 400, false],
    ['60 formatting tags with attributes, nested', `${Array.from({ length: 60 }, (_, i) => `<b class="c${i}" title="t">`).join('')}x`, 100, false],
    ['tags inside text that never open', `<p>${'a &lt;b&gt; '.repeat(1_000)}</p>`, 10, false],
    ['formatting tags re-opened in every paragraph', `<p>${'<b class=a><b class=b><b class=c>'.repeat(5)}${'<p>x'.repeat(100)}`, 400, true],
    ['a flood of start tags', '<i></i>'.repeat(1_000), 400, true],
  ])('%s', (_name, html, budget, cuts) => {
    const cut = cutAmplifiedMarkup(html, budget);
    if (!cuts) expect(cut).toBe(html);
    else {
      expect(html.startsWith(cut)).toBe(true);
      expect(cut.length).toBeLessThan(html.length);
      // What is kept parses within the budget.
      expect(parse(cut).querySelectorAll('*').length).toBeLessThanOrEqual(budget);
    }
  });

  it('keeps repeated re-opening within the budget', () => {
    const bolds = Array.from({ length: 30 }, (_, i) => `<b class="c${i}">`).join('');
    const html = `<p>${bolds}${'<p>متن'.repeat(2_000)}`;
    expect(parse(html).querySelectorAll('*').length).toBeGreaterThan(60_000);
    const cut = cutAmplifiedMarkup(html, 5_000);
    expect(parse(cut).querySelectorAll('*').length).toBeLessThanOrEqual(5_000);
    expect(parse(cut).querySelectorAll('p').length).toBeGreaterThan(50);
  });
});

it.each([
  ['links left unclosed', Array.from({ length: 100 }, (_, i) => `<a href="/p/${i}">${i}`).join(' '), 'a'],
  ['bold left unclosed in every table cell', `<table><tr>${'<td><b>x'.repeat(100)}</tr></table>`, 'b'],
])('keeps every formatting tag of sloppy markup: %s', (_name, html, selector) => {
  expect(parse(cutAmplifiedMarkup(html)).querySelectorAll(selector)).toHaveLength(100);
});

it('leaves out html and body start tags, whose attributes the parser would add one by one to its own', () => {
  const attributes = Array.from({ length: 100 }, (_, i) => ` a${i}=1`).join('');
  expect(cutAmplifiedMarkup(`<BODY${attributes}>a<p>b</p><body${attributes}>c<html lang="fa"${attributes}>d</body></html>`)).toBe(
    'a<p>b</p>cd</body></html>',
  );
});

it.each([
  ['comments', '<p>a<!-- c -->b</p><!-- d --><p>c</p>', '<p>ab</p><p>c</p>'],
  ['comments closed early or oddly', '<!-->a<!--->b<!---->c<!-- x --!>d', 'abcd'],
  ['what the parser reads as comments', '<!doctype html><?x y?><!x>a</1>b</ c>', 'ab'],
  ['a comment between "<" and a name', 'a<<!-- c -->b class=x>', 'a&lt;b class=x>'],
  ['a comment left open', 'a<!-- b <p>c</p>', 'a'],
  ['nothing of a comment inside a tag', '<p title="<!-- x">a</p>', '<p title="<!-- x">a</p>'],
])('leaves out %s', (_name, html, cut) => {
  expect(cutAmplifiedMarkup(html)).toBe(cut);
});

it('never joins the text around a tag it leaves out into a tag', () => {
  // 100 italic tags, each behind a bold tag beyond the 64 open ones, then 100 paragraphs.
  const italics = Array.from({ length: 100 }, (_, i) => `<<b>i class="c${i}">`).join('');
  const body = parse(cutAmplifiedMarkup(`${'<b>'.repeat(64)}${italics}${'<p>x'.repeat(100)}`));
  expect(body.querySelectorAll('i')).toHaveLength(0);
  expect(body.textContent).toContain('<i class="c99">');
});

it('leaves out formatting tags beyond 64 open ones and keeps their text', () => {
  const html = Array.from({ length: 100 }, (_, i) => `<i class="c${i}">${i} `).join('');
  const body = parse(cutAmplifiedMarkup(html));
  expect(body.querySelectorAll('i')).toHaveLength(64);
  expect(body.textContent).toBe(parse(html).textContent);
});

describe('boundRichTree', () => {
  it('leaves a tree within the limits as it was', () => {
    const body = parse('<p>a <b>b</b></p><ul><li>c</li></ul>');
    const before = body.innerHTML;
    expect(boundRichTree(body, { ...RICH_LIMITS, elements: 5, depth: 3 })).toBe(false);
    expect(body.innerHTML).toBe(before);
  });

  it('drops comments and processing instructions, which show nothing', () => {
    const body = parse('<p>x</p>');
    body.prepend(body.ownerDocument.createComment(' a '), body.ownerDocument.createProcessingInstruction('x', 'y'));
    body.querySelector('p')?.append(body.ownerDocument.createComment(' b '));
    boundRichTree(body);
    expect(body.innerHTML).toBe('<p>x</p>');
  });

  it('keeps the first elements in document order and cuts everything after them', () => {
    const body = parse('<p>1</p><div><p>2</p><p>3</p></div><p>4</p>tail');
    expect(boundRichTree(body, { ...RICH_LIMITS, elements: 3 })).toBe(true);
    expect(body.innerHTML).toBe('<p>1</p><div><p>2</p></div>');
  });

  it('turns what lies deeper than the limit into its visible text', () => {
    const body = parse(`<p>top</p>${'<div>'.repeat(10)}deep <b>text</b><style>p{}</style><script>x()</script>${'</div>'.repeat(10)}<p>after</p>`);
    boundRichTree(body, { ...RICH_LIMITS, elements: 100, depth: 4 });
    expect(depthOf(body)).toBe(4);
    expect(body.textContent).toBe('topdeep textafter');
    expect(body.querySelectorAll('style, script')).toHaveLength(0);
  });

  it('bounds 300 distinct re-opened formatting tags in 3,000 paragraphs to 20,000 elements and 64 levels', () => {
    const bolds = Array.from({ length: 300 }, (_, i) => `<b class="c${i}">`).join('');
    const body = parse(cutAmplifiedMarkup(`<p>first</p><p>${bolds}${'<p>x'.repeat(3_000)}`));
    boundRichTree(body);
    expect(body.querySelectorAll('*').length).toBeLessThanOrEqual(20_000);
    expect(depthOf(body)).toBeLessThanOrEqual(64);
    expect(body.firstElementChild?.textContent).toBe('first');
  });
});
