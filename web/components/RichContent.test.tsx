import { render } from '@testing-library/react';
import { RichContent } from './RichContent';

const palette = {
  textColor: '#111111',
  mutedColor: '#222222',
  borderColor: '#333333',
  surfaceColor: '#444444',
  linkColor: '#555555',
};

function renderHtml(html: string) {
  const { container } = render(<RichContent html={html} {...palette} />);
  const root = container.querySelector('.qv-rich-content');
  if (!root) throw new Error('rich content was not drawn');
  return root as HTMLElement;
}

describe('RichContent', () => {
  it.each(['', '   \n\t '])('draws nothing for %p', (html) => {
    const { container } = render(<RichContent html={html} {...palette} />);
    expect(container.innerHTML).toBe('');
  });

  it('draws the cleaned markup right to left under its scoped styles', () => {
    const root = renderHtml('<h2>عنوان</h2><p>متن <a href="/media/a.pdf">پیوند</a></p>');
    expect(root.getAttribute('dir')).toBe('rtl');
    expect(root.querySelector('h2')?.textContent).toBe('عنوان');
    expect(root.querySelector('a')?.getAttribute('href')).toBe('http://127.0.0.1:8787/media/a.pdf');
    const css = root.parentElement?.querySelector('style')?.textContent ?? '';
    expect(css).toContain('.qv-rich-content{color:#222222');
    expect(css).toContain('.qv-rich-content a{color:#555555');
  });

  // Payloads that slip past the light clean-up and must still never reach the page.
  it.each([
    ['unquoted handler', '<img src="x.png" onerror=alert(1)>'],
    ['handler after a slash', '<img/src="x.png"/onerror=alert(1)>'],
    ['svg onload', '<svg/onload=alert(1)><circle r="1"/></svg>'],
    ['entity-encoded javascript link', '<a href="&#106;avascript:alert(1)">x</a>'],
    ['tab-split javascript link', '<a href="jav&#x09;ascript:alert(1)">x</a>'],
    ['unquoted javascript link', '<a href=javascript:alert(1)>x</a>'],
    ['data link', '<a href="data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==">x</a>'],
    ['data image', '<img src="data:image/svg+xml;base64,PHN2Zy8+">'],
    ['iframe srcdoc', '<iframe srcdoc="<script>alert(1)</script>"></iframe>'],
    ['object', '<object data="https://evil.example/x.swf"></object>'],
    ['embed', '<embed src="https://evil.example/x.swf">'],
    ['form', '<form action="https://evil.example/"><button>go</button></form>'],
    ['base', '<base href="https://evil.example/">'],
    ['meta refresh', '<meta http-equiv="refresh" content="0;url=https://evil.example/">'],
    ['script split by a comment', '<scr<!-- -->ipt>alert(1)</script>'],
    ['nested script', '<scr<script>ipt>alert(1)</script>'],
    ['svg animate href', '<svg><a><animate attributeName="href" values="javascript:alert(1)"/><text>x</text></a></svg>'],
    ['math xlink', '<math><maction xlink:href="javascript:alert(1)">x</maction></math>'],
  ])('removes the active parts of %s', (_name, payload) => {
    const root = renderHtml(`<p>safe</p>${payload}`);
    expect(root.querySelector('p')?.textContent).toBe('safe');
    expect(root.querySelectorAll('script, iframe, object, embed, form, base, meta, animate')).toHaveLength(0);
    for (const element of Array.from(root.querySelectorAll('*'))) {
      for (const attribute of Array.from(element.attributes)) {
        expect(attribute.name).not.toMatch(/^on/i);
        expect(attribute.name).not.toBe('srcdoc');
        expect(attribute.value.replace(/\s/g, '')).not.toMatch(/^(javascript|data):/i);
      }
    }
  });

  it('keeps ordinary rich content intact', () => {
    const root = renderHtml(
      '<figure class="image image-style-side"><img src="https://cdn.example/a.png" alt="a"><figcaption>c</figcaption></figure>' +
        '<figure class="table"><table><tr><th>h</th><td>d</td></tr></table></figure><blockquote>q</blockquote>',
    );
    expect(root.querySelector('figure.image.image-style-side img')?.getAttribute('src')).toBe('https://cdn.example/a.png');
    expect(root.querySelector('figure.table th')?.textContent).toBe('h');
    expect(root.querySelector('blockquote')?.textContent).toBe('q');
  });

  it('reports its rendered height rounded up', () => {
    const spy = jest.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue({ height: 120.2 } as DOMRect);
    const onContentHeight = jest.fn();
    render(<RichContent html="<p>x</p>" {...palette} onContentHeight={onContentHeight} />);
    expect(onContentHeight).toHaveBeenCalledWith(121);
    spy.mockRestore();
  });
});
