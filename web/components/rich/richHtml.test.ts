import { prepareRichHtml } from './richHtml';

const API_ORIGIN = 'http://127.0.0.1:8787';

describe('prepareRichHtml', () => {
  it.each([
    ['a missing input', undefined, ''],
    ['an empty input', '', ''],
    ['a script block in capitals', '<p>a</p><SCRIPT type="x">alert(1)</SCRIPT><p>b</p>', '<p>a</p><p>b</p>'],
    ['an unclosed script tag', '<p>a</p><script>alert(1)', '<p>a</p><script>alert(1)'],
    ['two blocks around text', '<script>a</script>x<script src="y"></script>z', 'xz'],
    ['a block, then an unclosed tag', '<script>a</script>x<script>b', 'x<script>b'],
    ['nested openings up to one closing', '<script>a<script>b</script>c', 'c'],
    ['an opening whose tag ends inside a later one', '<script a <script>b</script>c', 'c'],
    ['a tag that never ends', 'x<script src="a"', 'x<script src="a"'],
    ['a longer tag name', '<scripts>a</script>', '<scripts>a</script>'],
    ['a single-quoted click handler', "<img onclick='go()' src=\"x.png\">", '<img src="x.png">'],
    ['a double-quoted handler with blanks', '<a onMouseOver = "go()">x</a>', '<a>x</a>'],
    ['an unquoted click handler', '<img onclick=go() src="x.png">', '<img onclick=go() src="x.png">'],
    ['a javascript link in mixed case', '<a HREF=" JaVaScRiPt:alert(1)">x</a>', '<a HREF="#">x</a>'],
    ['a javascript src in single quotes', "<img src='javascript:x'>", "<img src='#'>"],
    ['a root-relative src', '<img src="/media/a.png">', `<img src="${API_ORIGIN}/media/a.png">`],
    ['a protocol-relative href', "<a href='//cdn.example/x'>x</a>", `<a href='${API_ORIGIN}//cdn.example/x'>x</a>`],
    ['a relative src', '<img src="media/a.png">', '<img src="media/a.png">'],
    ['an absolute href', '<a href="https://example.com/a">x</a>', '<a href="https://example.com/a">x</a>'],
  ])('%s', (_name, input, expected) => {
    expect(prepareRichHtml(input)).toBe(expected);
  });
});
