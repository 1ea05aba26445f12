import { RICH_LIMITS, cutAmplifiedMarkup } from './richBounds';
import { sanitizeHtml } from './sanitizeHtml';

// What the sanitiser is given: each of its walks starts there.
const handed: Node[] = [];
jest.mock('dompurify', () => {
  const actual = jest.requireActual('dompurify');
  const create = actual.default ?? actual;
  return {
    __esModule: true,
    default: (window: Window) => {
      const instance = create(window);
      const sanitize = instance.sanitize.bind(instance);
      instance.sanitize = (dirty: Node, config: object) => {
        handed.push(dirty);
        return sanitize(dirty, config);
      };
      return instance;
    },
  };
});

function clean(html: string): HTMLElement {
  const body = document.createElement('div');
  body.innerHTML = sanitizeHtml(html);
  return body;
}

describe('sanitizeHtml', () => {
  it.each([
    ['a blur filter by reference', '<svg><defs><filter id="f"><feGaussianBlur stdDeviation="40"/></filter></defs><rect filter="url(#f)" width="9" height="9"/></svg>'],
    ['turbulence and a blend', '<svg><filter id="t"><feTurbulence baseFrequency="0.9"/><feBlend mode="multiply" in2="SourceGraphic"/></filter><circle filter="url(#t)" r="5"/></svg>'],
    ['a mask and a clip by reference', '<svg><mask id="m"><rect width="9" height="9"/></mask><clipPath id="c"><circle r="4"/></clipPath><rect mask="url(#m)" clip-path="url(#c)" width="9" height="9"/></svg>'],
    ['a blend and a filter as attributes', '<svg mix-blend-mode="difference"><g filter="blur(9px)"><text>x</text></g></svg>'],
    ['a filter primitive outside its filter', '<svg><feDropShadow dx="9" stdDeviation="40"/><feImage href="https://cdn.example/a.png"/><text>x</text></svg>'],
  ])('drops the SVG filters, masks, clips and blends of %s', (_name, svg) => {
    const root = clean(`<p>متن</p>${svg}`);
    expect(root.querySelector('svg')).not.toBeNull();
    const names = Array.from(root.querySelectorAll('*'), (element) => element.localName.toLowerCase());
    expect(names.filter((name) => name === 'filter' || name.startsWith('fe'))).toEqual([]);
    for (const element of Array.from(root.querySelectorAll('*'))) {
      for (const attribute of ['filter', 'mask', 'clip-path', 'mix-blend-mode']) {
        expect(element.hasAttribute(attribute)).toBe(false);
      }
    }
  });

  it.each([
    ['a doubled important flag', 'max-width:none !important !important;color:red', 'color:red'],
    ['a minimum block size under a vertical writing mode', 'writing-mode:vertical-rl;min-block-size:3000px;color:red', 'color:red'],
    ['a prefixed logical minimum width', '-webkit-min-logical-width:3000px;color:red', 'color:red'],
  ])('keeps only the harmless declarations of %s', (_name, style, kept) => {
    expect(clean(`<p style="${style}">x</p>`).querySelector('p')?.getAttribute('style')).toBe(kept);
  });

  it.each([
    ['19,999 bold words', '<b>e</b>'.repeat(19_999), 'b', 19_999],
    ['a paragraph of 12,000 formatted words', `<p>${'<b>e</b> <i>f</i> <a href="https://x.example/">g</a> '.repeat(4_000)}</p>`, 'p b, p i, p a', 12_000],
    ['9,999 paragraphs of a bold word', '<p><b>e</b></p>'.repeat(9_999), 'p > b', 9_999],
  ])('counts each element once against the budget, so %s stay whole', (_name, html, selector, kept) => {
    expect(clean(html).querySelectorAll(selector)).toHaveLength(kept);
  });

  it('keeps the first attributes of an element that has too many, with its content', () => {
    const attributes = Array.from({ length: 5_000 }, (_, i) => ` title${i}="x"`).join('');
    const root = clean(`<p class="a"${attributes}>متن <b>پررنگ</b></p><svg viewBox="0 0 9 9"${attributes}><circle r="4"/></svg>`);
    const paragraph = root.querySelector('p');
    expect(paragraph?.getAttribute('class')).toBe('a');
    expect(paragraph?.textContent).toBe('متن پررنگ');
    expect(paragraph?.attributes.length).toBeLessThanOrEqual(RICH_LIMITS.attributes);
    const svg = root.querySelector('svg');
    expect(svg?.namespaceURI).toBe('http://www.w3.org/2000/svg');
    expect(svg?.getAttribute('viewBox')).toBe('0 0 9 9');
    expect(svg?.querySelector('circle')).not.toBeNull();
  });

  it('drops templates, whose content is never shown', () => {
    expect(clean('<p>x</p><template><p title="t">hidden</p></template>').innerHTML).toBe('<p>x</p>');
  });
});

describe('sanitizeHtml on tags that a left-out tag would join', () => {
  const bolds = '<b>'.repeat(64);
  // Each shows the text the browser shows for it: a late body or html tag shows nothing.
  it.each([
    ['a body tag', '<p>x</p><<body>body a1=1 a2=2>y', 'x<body a1=1 a2=2>y'],
    ['an html tag', '<p>x</p><<html>html a1=1 a2=2>y', 'x<html a1=1 a2=2>y'],
    ['a bold tag beyond 64 open ones', `<p>x</p>${bolds}<<b>body a1=1 a2=2>y`, 'x<body a1=1 a2=2>y'],
    ['body tags inside each other', '<p>x</p><<<body>body>body a1=1>y', 'x<<body>body a1=1>y'],
    ['an html tag then a body tag', '<p>x</p><<html><body>body a1=1>y', 'x<body a1=1>y'],
    ['bold, html and body tags in a row', `<p>x</p>${bolds}<<b><html><<body>body>html a1=1>y`, 'x<<body>html a1=1>y'],
    ['a join right at the start', '<<body>body a1=1 a2=2>y', '<body a1=1 a2=2>y'],
  ])('leaves out %s without joining the text around it into a tag', (_name, html, text) => {
    expect(clean(html).textContent).toBe(text);
    // Nothing is left for a second cut: no tag was rebuilt.
    const cut = cutAmplifiedMarkup(html);
    expect(cutAmplifiedMarkup(cut)).toBe(cut);
  });

  it('hands the sanitiser a body and a document element without attributes of their own', () => {
    const attributes = Array.from({ length: 100 }, (_, i) => ` a${i}=1`).join('');
    for (const html of [
      `<body${attributes}>متن`,
      `<<body>body${attributes}>متن`,
      `<html${attributes}><body${attributes}>متن`,
      `<p>متن</p><<html>html${attributes}>متن`,
    ]) {
      handed.length = 0;
      expect(clean(html).textContent).toContain('متن');
      const [root] = handed as Element[];
      expect(root.attributes).toHaveLength(0);
      expect(root.ownerDocument.documentElement.attributes).toHaveLength(0);
    }
  });
});

describe('sanitizeHtml on what a description may load before a press', () => {
  const media = 'https://media.test';
  it.each([
    ['a fill by an outside url()', `<svg><rect fill="url(${media}/a.svg#p)"/></svg>`, 'rect', 'fill', null],
    ['a stroke by an outside url()', `<svg><rect stroke="url('${media}/a.svg#p')"/></svg>`, 'rect', 'stroke', null],
    ['a start marker', `<svg><path marker-start="url(${media}/m.svg#m)"/></svg>`, 'path', 'marker-start', null],
    ['a middle marker', `<svg><path marker-mid="url(${media}/m.svg#m)"/></svg>`, 'path', 'marker-mid', null],
    ['an end marker', `<svg><path marker-end="URL( ${media}/m.svg#m )"/></svg>`, 'path', 'marker-end', null],
    ['a url() spelled with a CSS escape', `<svg><rect fill="\\75 rl(${media}/a.svg#p)"/></svg>`, 'rect', 'fill', null],
    ['a fill by an in-document url()', '<svg><rect fill="url(#p)"/></svg>', 'rect', 'fill', 'url(#p)'],
    ['a pattern by address', `<svg><pattern href="${media}/p.svg#p"/></svg>`, 'pattern', 'href', null],
    ['a gradient by an xlink address', `<svg><linearGradient xlink:href="${media}/g.svg#g"/></svg>`, 'linearGradient', 'xlink:href', null],
    ['a text path by an in-document reference', '<svg><textPath href="#p">x</textPath></svg>', 'textPath', 'href', '#p'],
    ['an SVG link, which waits for a press', `<svg><a href="${media}/page"><text>x</text></a></svg>`, 'a', 'href', `${media}/page`],
    ['a table background', `<table background="${media}/t.png"><tr><td>x</td></tr></table>`, 'table', 'background', null],
    ['a cell background', `<table><tr><td background="${media}/t.png">x</td></tr></table>`, 'td', 'background', null],
    ['a video still, which is a picture', `<video poster="${media}/p.png" controls></video>`, 'video', 'poster', `${media}/p.png`],
    ['a root-relative video still, on the API host', '<video poster="/media/p.png" controls></video>', 'video', 'poster', 'http://127.0.0.1:8787/media/p.png'],
    ['a video still by a script address', '<video poster="java&#x09;script:alert(1)" controls></video>', 'video', 'poster', null],
    ['a video still by an SVG data address', '<video poster="data:image/svg+xml;base64,PHN2Zy8+" controls></video>', 'video', 'poster', null],
    ['a still on a sound', `<audio poster="${media}/p.png" controls></audio>`, 'audio', 'poster', null],
    ['a video that asks to preload', `<video src="${media}/v.webm" preload="auto" controls></video>`, 'video', 'preload', 'none'],
    ['a sound', `<audio src="${media}/a.mp3" autoplay controls></audio>`, 'audio', 'preload', 'none'],
    ['a video by its sources', `<video controls><source src="${media}/v.webm" type="video/webm"></video>`, 'video', 'preload', 'none'],
    ['a srcset outside a picture', `<video><source srcset="${media}/a.png"></video>`, 'source', 'srcset', null],
    ['a srcset of a protocol-relative picture', '<img srcset="//media.test/b.png 2x">', 'img', 'srcset', 'http://127.0.0.1:8787//media.test/b.png 2x'],
    ['a srcset holding another scheme', `<img srcset="${media}/a.png 1x, ftp://media.test/b.png 2x">`, 'img', 'srcset', null],
    ['a picture source by a root-relative srcset', '<picture><source srcset="/media/a.webp" type="image/webp"><img src="/media/a.png"></picture>', 'source', 'srcset', 'http://127.0.0.1:8787/media/a.webp'],
    ['a MathML glyph picture', `<math><mglyph src="${media}/g.png"></mglyph></math>`, 'mglyph', 'src', null],
    ['a picture, which loads', `<img src="${media}/a.png" srcset="${media}/a.png 1x, ${media}/b.png 2x">`, 'img', 'srcset', `${media}/a.png 1x, ${media}/b.png 2x`],
  ])('%s', (_name, html, selector, attribute, kept) => {
    const element = clean(`<p>متن</p>${html}`).querySelector(selector);
    expect(element).not.toBeNull();
    expect(element?.getAttribute(attribute)).toBe(kept);
  });

  it('keeps the media and their sources, to load at a press, and a picture', () => {
    const root = clean(`<video controls><source src="${media}/v.webm"></video><audio src="${media}/a.mp3"></audio><img src="${media}/a.png">`);
    expect(root.querySelector('source')?.getAttribute('src')).toBe(`${media}/v.webm`);
    expect(root.querySelector('audio')?.getAttribute('src')).toBe(`${media}/a.mp3`);
    expect(root.querySelector('img')?.getAttribute('src')).toBe(`${media}/a.png`);
  });

  it.each([
    ['a caption track', `<video controls><track src="${media}/t.vtt" default></video>`, 'track'],
    ['an image button', `<input type="image" src="${media}/b.png">`, 'input'],
    ['text fields, buttons and hidden fields', '<input type="text" value="x"><input><input type="submit"><input type="hidden" name="a"><input type="check box">', 'input'],
    ['an SVG picture', `<svg><image href="${media}/a.png" width="9" height="9"/></svg>`, 'image'],
  ])('drops %s', (_name, html, selector) => {
    const root = clean(`<p>متن</p>${html}`);
    expect(root.querySelector('p')?.textContent).toBe('متن');
    expect(root.querySelector(selector)).toBeNull();
  });

  it('keeps an editor\'s to-do boxes, ticked or not, which the reader can neither change nor focus', () => {
    const root = clean(
      '<ul class="todo-list"><li><label><input type="checkbox" disabled="disabled" checked="checked"><span>انجام شد</span></label></li>' +
        '<li><label><input type="CheckBox" autofocus><span>مانده</span></label></li></ul>',
    );
    const boxes = Array.from(root.querySelectorAll('input'));
    expect(boxes.map((box) => [box.type, box.disabled, box.checked, box.hasAttribute('autofocus')])).toEqual([
      ['checkbox', true, true, false],
      ['checkbox', true, false, false],
    ]);
    expect(root.textContent).toBe('انجام شدمانده');
  });
});

describe('sanitizeHtml on sizes', () => {
  it.each([
    ['a table, a row and a cell taller than the window many times', '<table height="10000000" cellpadding="100000" cellspacing="1e6" border="100000"><tr height="1e7"><td height="10000000%" vspace="1e6">x</td></tr></table>', 'table, tr, td', ['height', 'cellpadding', 'cellspacing', 'border', 'vspace'], []],
    ['a list box and a text area of a million rows, a rule a million pixels high', '<select size="1000000"><option>x</option></select><textarea rows="+1000000">x</textarea><hr size="1e6">', 'select, textarea, hr', ['size', 'rows'], []],
    ['a MathML space and padding', '<math><mspace height="100000px" depth="100000px" width="10px"></mspace><mpadded height="+1000000%" voffset="1e6em"><mi>x</mi></mpadded><mo minsize="1e6px" lspace="0.2em">(</mo></math>', 'mspace, mpadded, mo', ['height', 'depth', 'voffset', 'minsize'], ['width', 'lspace']],
    ['MathML fonts that grow level upon level', '<math><mstyle mathsize="4em" scriptlevel="-50"><mstyle mathsize="1000%"><mi mathsize="1e9px">x</mi></mstyle></mstyle></math>', 'mstyle, mi', ['mathsize', 'scriptlevel'], []],
    ['ordinary sizes', '<table height="200" cellpadding="4" border="1"><tr><td height="40">x</td></tr></table><textarea rows="4">x</textarea><math><mspace width="1em" height="1ex"></mspace><mstyle mathsize="0.8em" scriptlevel="+1"><mi>x</mi></mstyle></math>', 'table, td, textarea, mspace, mstyle', [], ['height', 'cellpadding', 'border', 'rows', 'width', 'mathsize', 'scriptlevel']],
  ])('bounds %s', (_name, html, selector, dropped, kept) => {
    const elements = Array.from(clean(`<p>متن</p>${html}`).querySelectorAll(selector));
    expect(elements.length).toBeGreaterThan(0);
    const present = new Set(elements.flatMap((element) => element.getAttributeNames()));
    for (const attribute of dropped) expect([attribute, present.has(attribute)]).toEqual([attribute, false]);
    for (const attribute of kept) expect([attribute, present.has(attribute)]).toEqual([attribute, true]);
  });
});
