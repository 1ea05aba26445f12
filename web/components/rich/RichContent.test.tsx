import { fireEvent, render } from '@testing-library/react';
import { openExternalUrl } from '@/shell';
import { RichContent } from './RichContent';
import { prepareRichHtml } from './richHtml';
import { sanitizeHtml } from './sanitizeHtml';
import { cleanStyleDeclarations } from './styleDeclarations';

jest.mock('@/shell', () => ({ openExternalUrl: jest.fn(() => Promise.resolve()) }));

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

beforeEach(() => jest.mocked(openExternalUrl).mockClear());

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

  // Ways server HTML could lay itself over the app, open a layer or pose as a page global.
  it.each([
    ['a style element', '<style>*{display:none}</style>', 'style'],
    ['a style element inside svg', '<svg><style>body{opacity:0}</style><circle r="1"/></svg>', 'style'],
    ['a style element after text', 'x<div>y</div><style>@import "https://evil.example/a.css";</style>', 'style'],
    ['an open dialog', '<dialog open>pay here</dialog>', 'dialog'],
    ['a popover', '<div popover id="p">x</div><button popovertarget="p">b</button>', '[popover], [popovertarget]'],
    ['a command button', '<button commandfor="d" command="show-modal">b</button>', '[commandfor], [command]'],
  ])('drops %s', (_name, payload, selector) => {
    const root = renderHtml(`<p>safe</p>${payload}`);
    expect(root.querySelector('p')?.textContent).toBe('safe');
    expect(root.querySelectorAll(selector)).toHaveLength(0);
  });

  it('renames ids and names so that none shadows a page global', () => {
    const root = renderHtml('<div id="__SHELL_INTERNALS__">x</div><img name="isShell" src="https://cdn.example/a.png">');
    expect(root.querySelector('div')?.id).toBe('user-content-__SHELL_INTERNALS__');
    expect(root.querySelector('img')?.getAttribute('name')).toBe('user-content-isShell');
  });

  it.each([
    ['png', 'data:image/png;base64,iVBORw0KGgo=', true],
    ['jpeg', 'data:image/jpeg;base64,/9j/4AAQ', true],
    ['gif', 'data:image/gif;base64,R0lGODlh', true],
    ['webp', 'data:image/webp;base64,UklGRg==', true],
    ['svg', 'data:image/svg+xml;base64,PHN2Zy8+', false],
    ['html', 'data:text/html,<script>alert(1)</script>', false],
    ['a png look-alike type', 'data:image/pngx;base64,AAAA', false],
  ])('keeps a %s data address on an image only when it is a raster picture', (_kind, address, kept) => {
    const root = renderHtml(`<img src="${address}"><a href="${address}">x</a><video poster="${address}"></video>`);
    expect(root.querySelector('img')?.getAttribute('src')).toBe(kept ? address : null);
    expect(root.querySelector('a')?.getAttribute('href')).toBeNull();
    // A video's still is a picture, under a picture's rule.
    expect(root.querySelector('video')?.getAttribute('poster')).toBe(kept ? address : null);
  });

  it('starts no media by itself', () => {
    const root = renderHtml(
      '<video src="https://cdn.example/a.webm" autoplay autopictureinpicture controls></video><audio src="https://cdn.example/a.mp3" autoplay></audio>',
    );
    for (const media of Array.from(root.querySelectorAll('video, audio'))) {
      expect(media.hasAttribute('autoplay')).toBe(false);
      expect(media.hasAttribute('autopictureinpicture')).toBe(false);
    }
    expect(root.querySelector('video')?.hasAttribute('controls')).toBe(true);
  });

  it('keeps every element within the width of its box', () => {
    const root = renderHtml('<p>x</p>');
    const css = root.parentElement?.querySelector('style')?.textContent ?? '';
    expect(css).toContain('.qv-rich-content *{max-width:100% !important;');
  });

  it('shows what fits of formatting tags re-opened in every paragraph', () => {
    // 300 unclosed, distinct <b> re-opened in each of 3,000 paragraphs: 900,000 elements unbounded.
    const bolds = Array.from({ length: 300 }, (_, i) => `<b class="c${i}">`).join('');
    const root = renderHtml(`<p>آغاز</p><p>${bolds}${'<p>متن'.repeat(3_000)}`);
    expect(root.querySelectorAll('*').length).toBeLessThanOrEqual(20_000);
    expect(root.querySelector('p')?.textContent).toBe('آغاز');
    expect(root.textContent).toContain('متن');
  });

  it('isolates the block so nothing inside can paint over the app', () => {
    const root = renderHtml('<p>x</p>');
    const block = root.parentElement as HTMLElement;
    expect(block.style.contain).toBe('paint');
    expect(block.style.isolation).toBe('isolate');
  });

  it.each([
    ['https', 'https://example.com/a?b=1', 'https://example.com/a?b=1'],
    ['root-relative, on the API host', '/media/a.pdf', 'http://127.0.0.1:8787/media/a.pdf'],
    ['mail', 'mailto:a@example.com', 'mailto:a@example.com'],
    ['telephone', 'tel:+982100000000', 'tel:+982100000000'],
    ['a relative address', 'media/a.pdf', null],
    ['a custom scheme', 'quorvane://payment-result?status=success', null],
    ['a fragment', '#part-2', null],
  ])('a press on a %s link never navigates the page and opens only outside addresses', (_kind, href, opened) => {
    const root = renderHtml(`<p><a href="${href}"><b>پیوند</b></a></p>`);
    const event = new MouseEvent('click', { bubbles: true, cancelable: true, button: 0 });
    root.querySelector('b')?.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
    if (opened) expect(openExternalUrl).toHaveBeenCalledWith(opened);
    else expect(openExternalUrl).not.toHaveBeenCalled();
  });

  it('leaves presses outside links alone', () => {
    const root = renderHtml('<p>متن</p>');
    expect(fireEvent.click(root.querySelector('p') as HTMLElement)).toBe(true);
    expect(openExternalUrl).not.toHaveBeenCalled();
  });
});

describe('cleanStyleDeclarations', () => {
  it.each([
    ['formatting only', 'color: red; font-weight:700', 'color:red;font-weight:700'],
    ['position relative and static', 'position:relative;position: STATIC', 'position:relative;position:STATIC'],
    ['position fixed, absolute or sticky', 'position:fixed;position:absolute;position:sticky;color:red', 'color:red'],
    ['a stacking order', 'z-index:2147483647;color:red', 'color:red'],
    ['loads and bindings', 'background:url(https://x/a.png);background-image:image-set("a.png" 1x);behavior:url(x.htc);-moz-binding:url(x);width:expression(alert(1))', ''],
    ['escapes and comments hiding a word', 'background:u\\72l(x);color:/**/red;color:blue', 'color:blue'],
    ['an import in a value', 'font-family:@import', ''],
    ['an escaped property name', 'pos\\ition:fixed', ''],
    ['an unbalanced quote', 'font-family:"a;color:red', 'color:red'],
    [
      'sizes by the window: widths as written, heights within the bound',
      'width:100vw;height:100VH;min-height:50dvh;inline-size:calc(1em + 2svi);max-width:1e2vmax;block-size:10cqh;margin:0 auto',
      'width:100vw;height:min(100VH, 1800px);inline-size:calc(1em + 2svi);max-width:1e2vmax;block-size:min(10cqh, 1800px);margin:0 auto',
    ],
    ['sizes by the box and words that merely hold a "v"', 'width:50%;height:20em;font-family:Vazirmatn,vivid', 'width:50%;height:20em;font-family:Vazirmatn,vivid'],
    [
      'minimum sizes in every spelling, which would beat the box',
      'min-width:5000px;min-inline-size:300px;min-height:2em;min-block-size:3000px;-webkit-min-logical-width:3000px;-webkit-min-logical-height:9px;-moz-min-inline-size:9px;MIN-WIDTH:9px;color:red',
      'color:red',
    ],
    ['a writing mode, which turns a height into a width', 'writing-mode:vertical-rl;-webkit-writing-mode:vertical-lr;-ms-writing-mode:tb-rl;color:red', 'color:red'],
    ['masks', 'mask:linear-gradient(red,blue);-webkit-mask-image:linear-gradient(red,blue);mask-composite:add;-webkit-mask-box-image-slice:9;color:red', 'color:red'],
    ['filters and blends', 'filter:blur(40px) drop-shadow(0 0 9px red);-webkit-filter:blur(1px);backdrop-filter:blur(9px);-webkit-backdrop-filter:blur(9px);mix-blend-mode:difference;background-blend-mode:screen;color:red', 'color:red'],
    [
      'an important flag in any spelling or count, which would beat the block\'s bounds',
      'max-width:5000px !important;max-width:none !important !important;width:9px!IMPORTANT;height:9px ! important;color:red ! IMPORTANT;margin:0 auto',
      'margin:0 auto',
    ],
    ['zoom, and what scales text past every bound', 'zoom:10000;ZOOM:5;math-depth:-50;font-size-adjust:100;initial-letter:100;color:red', 'color:red'],
    [
      'heights, spacings and borders past the bound of a size',
      'height:10000000px;max-height:1e9px;margin-top:1e6px;padding:0 0 100em;border-bottom:5000px solid red;border-spacing:0 2000px;vertical-align:-1e5px;row-gap:9999px;grid-template-rows:1000px 1000px 1000px 1000px 1000px 1000px 1000px 1000px;contain-intrinsic-height:1e7px;flex-basis:200%;line-height:1000;line-height:1000px;color:red',
      'color:red',
    ],
    [
      'sizes that are computed (bounded by the engine), read from an attribute or repeated',
      'height:calc(1px * 1e7);margin:max(1px, 1e9px);padding:clamp(1px, 1e9px, 1e9px);height:attr(title px);grid-template-rows:repeat(1000, 1000px);grid-row:span 100000;aspect-ratio:1/10000;color:red',
      'height:min(calc(1px * 1e7), 1800px);margin:min(max(1px, 1e9px), 1800px);padding:min(clamp(1px, 1e9px, 1e9px), 1800px);color:red',
    ],
    [
      'font sizes past a large heading\'s, or growing level upon level',
      'font-size:1e9px;font-size:1.5em;font-size:300%;font-size:larger;font:700 1e9px/2 serif;font:bold 2em serif;font:italic 12px/1e6px Georgia;color:red',
      'font-size:min(1e9px, 64px);font-size:min(1.5em, 64px);font-size:min(300%, 64px);font:700 min(1e9px, 64px)/2 serif;font:bold min(2em, 64px) serif;font:italic 12px Georgia;color:red',
    ],
    [
      'computed sizes, grid tracks and sizes by the window, as editors write them',
      'width:calc(100% - 20px);font:1.2em Tahoma;grid-template-columns:repeat(2, 1fr);padding:clamp(4px, 2vw, 16px);font-size:clamp(1rem, 2vw, 2rem);grid-template-rows:repeat(3, minmax(40px, auto));max-width:min(90vw, 600px);line-height:calc(1em + 6px)',
      'width:calc(100% - 20px);font:min(1.2em, 64px) Tahoma;grid-template-columns:repeat(2, 1fr);padding:min(clamp(4px, 2vw, 16px), 1800px);font-size:min(clamp(1rem, 2vw, 2rem), 64px);grid-template-rows:repeat(3, minmax(40px, auto));max-width:min(90vw, 600px);line-height:min(calc(1em + 6px), 640px)',
    ],
    [
      'ordinary sizes, as editors write them',
      'height:300px;margin:1em 0;padding:8px 12px;border:1px solid hsl(0, 0%, 80%);line-height:1.8;aspect-ratio:1200/800;border-radius:9999px;font-size:18px;font-size:0.8em;font-size:x-large;font:italic bold 12px/30px Georgia, serif;text-indent:-9999px;grid-row:1 / 3',
      'height:300px;margin:1em 0;padding:8px 12px;border:1px solid hsl(0, 0%, 80%);line-height:1.8;aspect-ratio:1200/800;border-radius:9999px;font-size:18px;font-size:0.8em;font-size:x-large;font:italic bold 12px/30px Georgia, serif;text-indent:-9999px;grid-row:1 / 3',
    ],
  ])('%s', (_name, style, expected) => {
    expect(cleanStyleDeclarations(style)).toBe(expected);
  });
});

// Descriptions as teachers and editors write them: what is shown is what they wrote.
const FLAGS = '🇮🇷🇬🇧🇩🇪🇫🇷🇮🇹🇪🇸🇯🇵🇨🇳🇹🇷🇦🇪🇸🇦🇮🇶🇦🇫🇵🇰🇮🇳🇧🇷🇨🇦';
const ORDINARY: [string, string][] = [
  ['an address in a Persian sentence', '<p>نشانی دوره https://example.com/courses/ecu-repair-basics/lesson-12?part=3&amp;lang=fa#diagnostics-part را ببینید</p>'],
  ['a table of part numbers', '<figure class="table"><table><tr><td>BOSCH-ME7.5-0261207</td><td>0261S02-ECU-MAP-ID</td><td>SERIAL123456789</td></tr></table></figure>'],
  ['a hex line in a code block', `<pre><code>${'0123456789ABCDEF'.repeat(8).slice(0, 118)}</code></pre>`],
  ['a row of flags and emoji sequences', `<p>${FLAGS}👨‍👩‍👧‍👦👍🏽🏴󠁧󠁢󠁳󠁣󠁴󠁿1️⃣</p>`],
  ['a run that ends a paragraph, and the next one', `<p>${'x'.repeat(45)}</p><p>پایان متن</p>`],
  ['Vietnamese', '<p>Tiếng Việt có dấu: người học cần đọc kỹ hướng dẫn sử dụng.</p>'],
  ['Hebrew with points and accents', '<p>בְּרֵאשִׁ֖ית בָּרָ֣א אֱלֹהִ֑ים אֵ֥ת הַשָּׁמַ֖יִם</p>'],
  ['embeddings and isolates in mixed-direction sentences', '<p>تلفن: \u202A+98 912 345 6789\u202C و ولتاژ \u2066-12.5 V\u2069 است؛ \u2067نام «ECU»\u2069 و \u202Eabc\u202C.</p>'],
];

describe('ordinary descriptions', () => {
  it.each(ORDINARY)('%s keep every character and element as written', (_name, html) => {
    const author = document.createElement('div');
    author.innerHTML = html;
    const shown = document.createElement('div');
    shown.innerHTML = sanitizeHtml(prepareRichHtml(html));
    expect(shown.textContent).toBe(author.textContent);
    expect(shown.innerHTML).toBe(author.innerHTML);
  });

  it('keep editors\' styles, a size bounded only by the engine', () => {
    const shown = document.createElement('div');
    shown.innerHTML = sanitizeHtml(
      '<p style="font:italic 1.2em Tahoma">متن</p><img style="width:calc(100% - 20px)" src="https://cdn.example/a.png">' +
        '<div style="display:grid;grid-template-columns:repeat(2, 1fr);padding:clamp(4px, 2vw, 16px)"><span>a</span><span>b</span></div>',
    );
    expect(Array.from(shown.querySelectorAll('[style]'), (element) => element.getAttribute('style'))).toEqual([
      'font:italic min(1.2em, 64px) Tahoma',
      'width:calc(100% - 20px)',
      'display:grid;grid-template-columns:repeat(2, 1fr);padding:min(clamp(4px, 2vw, 16px), 1800px)',
    ]);
  });
});
