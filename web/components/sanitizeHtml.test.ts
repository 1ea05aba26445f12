import { RICH_LIMITS } from './richBounds';
import { sanitizeHtml } from './sanitizeHtml';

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
