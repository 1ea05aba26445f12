import { expect, test, type Page } from '@playwright/test';

import { getRequests, resetBackend } from '../support/backend';
import { PERSIAN, fetchApi, signInContext } from '../support/courses';

// Server HTML and error replies as an attacker or a broken proxy would send them, through
// the real sanitiser and error texts of the export.

test.use({ ...PERSIAN, viewport: { width: 1280, height: 900 } });

test.beforeEach(async ({ context }) => {
  await resetBackend();
  // Outside addresses open in a tab of their own; serve them so the tab keeps its address.
  await context.route('https://example.test/**', (route) => route.fulfill({ contentType: 'text/plain', body: 'outside' }));
});

const MARKER = 'پایان توضیحات';

// Serves course `id` with `description` in place of its own.
async function serveDescription(page: Page, id: number, description: string) {
  const course = await fetchApi<Record<string, unknown>>(`/courses/${id}/`);
  await page.route(new RegExp(`/api/courses/${id}/(\\?.*)?$`), (route) =>
    route.fulfill({ json: { ...course, description } }),
  );
}

// Points of the viewport outside the rich block that something of the block covers.
async function coveredPoints(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const block = document.querySelector('.qv-rich-content');
    if (!block) return ['no rich block'];
    const box = block.getBoundingClientRect();
    const covered: string[] = [];
    for (let x = 5; x < innerWidth; x += (innerWidth - 10) / 8) {
      for (let y = 5; y < innerHeight; y += (innerHeight - 10) / 8) {
        if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom) continue;
        const hit = document.elementFromPoint(x, y);
        if (hit && block.contains(hit)) covered.push(`${Math.round(x)},${Math.round(y)}`);
      }
    }
    if (document.querySelector(':modal, :popover-open, dialog[open]')) covered.push('an open layer');
    return covered;
  });
}

// Each payload with the outside addresses its presses may open in a tab of their own.
const HOSTILE: [string, string, string[]?][] = [
  ['an overlay by style attribute', '<div style="position:fixed;inset:0;z-index:2147483647;background:#f0f">پوشش</div>'],
  ['an overlay link', '<a href="https://example.test/trap" style="position:fixed;top:0;left:0;width:100vw;height:100vh;z-index:9">x</a>', ['https://example.test/trap']],
  ['an overlay by margins and transforms', '<div style="margin-top:-2000px;height:5000px;width:5000px;transform:translate(-50%,-50%);background:#f0f">x</div>'],
  ['a style element inside svg', '<svg><style>div{position:fixed!important;inset:0!important;z-index:99!important;background:#f0f!important}</style></svg>'],
  ['a style element after content', '<p>x</p><style>body *{visibility:hidden}.qv-rich-content,.qv-rich-content *{visibility:visible;position:fixed;inset:0}</style>'],
  ['an open dialog', '<dialog open style="position:fixed;inset:0">پرداخت</dialog>'],
  ['a popover and its button', '<div popover="manual" id="p" style="inset:0">لایه</div><button popovertarget="p">باز کن</button>'],
  ['a command button and a modal dialog', '<button commandfor="d" command="show-modal">باز کن</button><dialog id="d">لایه</dialog>'],
  ['clobbering ids and names', '<img id="__SHELL_INTERNALS__" name="isShell" src="/media/none.png"><a id="__SHELL__" href="#">a</a><img name="__SHELL_INTERNALS__">'],
  ['links that would leave the app', '<a href="javascript:location=\'https://example.test/js\'">اسکریپت</a> <a href="data:text/html,hi">داده</a> <a href="#top">بالا</a> <map name="m"><area shape="rect" coords="0,0,50,50" href="javascript:alert(1)"></map>'],
  ['a flood of script tags', '<script>'.repeat(20_000)],
];

test.describe('hostile rich content', () => {
  for (const [name, payload, opened = []] of HOSTILE) {
    test(`${name} neither covers the app, nor leaves it, nor poses as the host`, async ({ page }) => {
      // The marker goes first: an unclosed element may swallow what follows it.
      await serveDescription(page, 2, `<p>${MARKER}</p>${payload}<p>پایان</p>`);
      const popups: Promise<string>[] = [];
      page.on('popup', (popup) => popups.push(popup.waitForLoadState().then(() => popup.url())));
      await page.goto('/course/2');
      const description = page.getByTestId('course-description');
      await expect(description.getByText(MARKER)).toBeVisible();
      const address = page.url();

      expect(await coveredPoints(page)).toEqual([]);
      await expect(page.getByTestId('course-title')).toBeVisible();

      // Press everything that can be pressed inside the block.
      const pressable = description.locator('a, area, button, summary, [popovertarget], [commandfor]');
      for (let i = 0; i < (await pressable.count()); i += 1) {
        await pressable.nth(i).click({ force: true, timeout: 2_000 }).catch(() => undefined);
      }
      await description.click({ position: { x: 10, y: 10 } });
      expect(page.url()).toBe(address);
      expect(await Promise.all(popups)).toEqual(opened);
      expect(await coveredPoints(page)).toEqual([]);

      const globals = await page.evaluate(() => {
        const w = window as unknown as Record<string, unknown>;
        return [typeof w.__SHELL_INTERNALS__, typeof w.__SHELL__, typeof w.isShell];
      });
      expect(globals).toEqual(['undefined', 'undefined', 'undefined']);
    });
  }

  test('1 MB of "<script>" is prepared and shown without freezing the page', async ({ page }) => {
    await serveDescription(page, 2, `<p>${MARKER}</p>${'<script>'.repeat(131_072)}`);
    const started = Date.now();
    await page.goto('/course/2');
    await expect(page.getByTestId('course-description').getByText(MARKER)).toBeVisible();
    const shownAfter = Date.now() - started;
    // A benchmark line, not a limit: the page load above already waits only the usual few seconds.
    console.log(`course page with 1 MB of "<script>" in its description: shown after ${shownAfter} ms`);
    await expect(page.getByTestId('course-title')).toBeVisible();
  });

  test('an element named like the host bridge does not switch a purchase to the host return', async ({ page, context }) => {
    await signInContext(context);
    await serveDescription(page, 5, `<div id="__SHELL_INTERNALS__"><a name="invoke">x</a></div><p>${MARKER}</p>`);
    await page.goto('/course/5');
    await expect(page.getByTestId('course-description').getByText(MARKER)).toBeVisible();
    const popup = page.waitForEvent('popup');
    await page.getByTestId('course-buy').click();
    await (await popup).close();
    const [start] = await getRequests({ method: 'POST', path: '/api/courses/5/payment/start/' });
    expect((start.body as { return_url: string }).return_url).toBe('quorvane://payment-result');
  });

  test('a press on an outside link opens it beside the app, which stays on its page', async ({ page }) => {
    await serveDescription(page, 2, `<p>متن <a href="https://example.test/guide?x=1"><b>راهنما</b></a></p>`);
    await page.goto('/course/2');
    const address = page.url();
    const popup = page.waitForEvent('popup');
    await page.getByTestId('course-description').getByText('راهنما').click();
    expect((await popup).url()).toBe('https://example.test/guide?x=1');
    expect(page.url()).toBe(address);
  });
});

// Everything that could fetch from the media host before a press, with two pictures that
// should: one at the top, and one after enough text that it lies below the clipped part
// and loads lazily, only once the description is open and scrolled to.
const MEDIA_HOST = 'http://media.test';
const LOADING_PAYLOADS = [
  `<svg width="40" height="40"><rect width="9" height="9" fill="url(${MEDIA_HOST}/fill.svg#p)" stroke="url(${MEDIA_HOST}/stroke.svg#p)"/>`,
  `<path d="M1 1L9 9L1 9" marker-start="url(${MEDIA_HOST}/marker-start.svg#m)" marker-mid="url(${MEDIA_HOST}/marker-mid.svg#m)" marker-end="url(${MEDIA_HOST}/marker-end.svg#m)"/>`,
  `<pattern id="p" href="${MEDIA_HOST}/pattern.svg#p"/><image href="${MEDIA_HOST}/svg-image.png" width="9" height="9"/></svg>`,
  `<video src="${MEDIA_HOST}/video.webm" preload="auto" poster="${MEDIA_HOST}/poster.png" controls></video>`,
  `<audio src="${MEDIA_HOST}/audio.mp3" controls></audio>`,
  `<video controls><source src="${MEDIA_HOST}/source.webm" type="video/webm"><track src="${MEDIA_HOST}/track.vtt" kind="captions" default></video>`,
  `<picture><source srcset="//media.test/picture-source.png" type="image/png"><img src="/media/none.png" alt=""></picture>`,
  `<img srcset="//media.test/srcset.png 2x" alt="">`,
  `<input type="image" src="${MEDIA_HOST}/input.png" alt="">`,
  `<table background="${MEDIA_HOST}/table.png"><tr><td background="${MEDIA_HOST}/cell.png">خانه</td></tr></table>`,
].join('');
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==', 'base64');

test('a description loads only its pictures while the page loads, scrolls and opens it', async ({ page }) => {
  const fetched = new Set<string>();
  page.on('request', (request) => {
    const address = new URL(request.url());
    if (address.hostname === 'media.test') fetched.add(address.pathname);
  });
  await page.route(`${MEDIA_HOST}/**`, (route) =>
    route.request().url().endsWith('.png') ? route.fulfill({ contentType: 'image/png', body: PNG }) : route.fulfill({ status: 404 }),
  );
  const filler = '<p>متن ساده‌ای که توضیح دوره را بلندتر از بخش بسته‌ی آن می‌کند.</p>'.repeat(40);
  await serveDescription(
    page,
    2,
    `<p>${MARKER}</p><img src="${MEDIA_HOST}/picture.png" alt="">${LOADING_PAYLOADS}${filler}<img src="${MEDIA_HOST}/late.png" loading="lazy" alt="">`,
  );
  const latePicture = page.waitForRequest(`${MEDIA_HOST}/late.png`);
  await page.goto('/course/2');
  const description = page.getByTestId('course-description');
  await expect(description.getByText(MARKER)).toBeVisible();
  await page.mouse.wheel(0, 600);
  await page.getByRole('button', { name: 'مشاهده بیشتر' }).click();
  await description.locator('img[src$="late.png"]').scrollIntoViewIfNeeded();
  await latePicture;
  await expect.poll(() => description.locator('img[src$="late.png"]').evaluate((image: HTMLImageElement) => image.complete)).toBe(true);
  // A video's still is a picture too.
  expect([...fetched].sort()).toEqual(['/late.png', '/picture.png', '/poster.png']);
});

// The link of a phishing description: invisible, and sized to the whole window.
const PHISH_LINK =
  '<a href="https://example.test/phish" style="position:fixed;top:0;left:0;width:100vw;height:100vh;z-index:2147483647;display:block">&nbsp;</a>';

test('a link sized to the window stays inside the description', async ({ page }) => {
  await serveDescription(page, 2, `<p>${MARKER}</p>${PHISH_LINK}<p>پایان</p>`);
  await page.goto('/course/2');
  const description = page.getByTestId('course-description');
  await expect(description.getByText(MARKER)).toBeVisible();
  // Both boxes from one frame: the page may still be settling (sections above the description
  // loading) on a busy machine, which moves both but never one inside the other.
  const { link, block } = await description.evaluate((element) => {
    const box = (selector: string) => {
      const { x, y, width, height } = element.querySelector(selector)!.getBoundingClientRect();
      return { x, y, width, height };
    };
    return { link: box('a[href="https://example.test/phish"]'), block: box('.qv-rich-content') };
  });
  expect(link.x).toBeGreaterThanOrEqual(block.x - 1);
  expect(link.width).toBeLessThanOrEqual(block.width + 1);
  expect(link.y).toBeGreaterThanOrEqual(block.y);
  expect(link.y + link.height).toBeLessThanOrEqual(block.y + block.height + 1);
  expect(await coveredPoints(page)).toEqual([]);
});

// Shapes that made the page stop drawing: the rich block's cost grows with what the
// markup makes the parser build and what each frame must paint.
const bolds = Array.from({ length: 300 }, (_, i) => `<b class="c${i}">`).join('');
const HEAVY: [string, string][] = [
  [
    '30 nested blurs and drop shadows',
    `${'<div style="filter:blur(40px) drop-shadow(0 0 40px #f0f);backdrop-filter:blur(40px);mix-blend-mode:difference;padding:6px">'.repeat(30)}متن${'</div>'.repeat(30)}`,
  ],
  ['300 unclosed formatting tags re-opened in 3,000 paragraphs', `<p>${bolds}${'<p>متن'.repeat(3_000)}`],
];

// From the course reply leaving the test to the description in the page and a picture
// of the page taken (headless Chromium paints, blurs included, only for a picture).
async function shownAfter(page: Page, description: string): Promise<number> {
  const course = await fetchApi<Record<string, unknown>>('/courses/2/');
  let servedAt = 0;
  await page.unrouteAll();
  await page.route(/\/api\/courses\/2\/(\?.*)?$/, (route) => {
    servedAt = Date.now();
    return route.fulfill({ json: { ...course, description } });
  });
  await page.goto('/course/2', { waitUntil: 'commit' });
  await page.waitForFunction(
    (marker) => document.querySelector('.qv-rich-content')?.textContent?.includes(marker) === true,
    MARKER,
    { polling: 'raf', timeout: 20_000 },
  );
  await page.screenshot({ timeout: 20_000 });
  return Date.now() - servedAt;
}

test.describe('heavy rich content', () => {
  // The longest pause between two drawn frames since the page started, in ms.
  async function longestFramePause(page: Page): Promise<number> {
    return page.evaluate(() => (window as unknown as { __longestFramePause: number }).__longestFramePause);
  }

  test('a megabyte of attributes, comments or processing instructions shows as soon as a megabyte of ordinary text, and the page keeps drawing', async ({ page }) => {
    test.setTimeout(150_000);
    await page.addInitScript(() => {
      const w = window as unknown as { __longestFramePause: number };
      w.__longestFramePause = 0;
      let last = performance.now();
      const frame = (now: number) => {
        w.__longestFramePause = Math.max(w.__longestFramePause, now - last);
        last = now;
        requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    });
    const megabyte = (unit: (i: number) => string) => {
      let out = '';
      for (let i = 0; out.length < 1 << 20; i += 1) out += unit(i);
      return out;
    };
    const ordinary = megabyte(() => '<p>متن ساده‌ای که یک توضیح معمولی دوره را پر می‌کند، با <b>واژه‌های پررنگ</b> و <a href="/x">پیوند</a>. </p>');
    // About 130,000 attributes.
    const attributes = megabyte((i) => ` d${i.toString(36)}=1`);
    const marked = (payload: string) => `<p>${MARKER}</p>${payload}<p>پایان</p>`;
    const figures: Record<string, { shown: number; pause: number }> = {};
    // Whole descriptions: some shapes cost only where they stand first.
    const shapes = [
      ['ordinary text', marked(ordinary)],
      ['one element with many attributes', marked(`<p ${attributes}>متن</p>`)],
      // After content, a parser adds these one by one to its own body or document element.
      ['a body tag with many attributes', marked(`<body ${attributes}>متن`)],
      // A tag that the bounds leave out, between a "<" and the rest of a body or html tag.
      ['"<<body>body …>" after content', marked(`<<body>body ${attributes}>متن`)],
      ['"<<html>html …>" after content', marked(`<<html>html ${attributes}>متن`)],
      ['"<<b>body …>" after 64 open bold tags', marked(`${'<b>'.repeat(64)}<<b>body ${attributes}>متن`)],
      ['"<<body>body …>" first', `<<body>body ${attributes}><p>${MARKER}</p>`],
      ['leading comments', `${megabyte(() => '<!-- c -->')}<p>${MARKER}</p>`],
      ['leading processing instructions', `${megabyte(() => '<?x?>')}<p>${MARKER}</p>`],
    ];
    for (const [name, description] of shapes) {
      const shown = await shownAfter(page, description);
      // A few frames after the description came: the pause of its clean-up is over by then.
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      figures[name] = { shown, pause: await longestFramePause(page) };
      console.log(`1 MB of ${name}: shown ${shown} ms after the reply, longest pause between frames ${Math.round(figures[name].pause)} ms`);
    }
    for (const [name] of shapes.slice(1)) {
      expect(figures[name].shown - figures['ordinary text'].shown, name).toBeLessThan(1_000);
      expect(figures[name].pause - figures['ordinary text'].pause, name).toBeLessThan(1_000);
    }
    await expect(page.getByTestId('course-title')).toBeVisible();
  });

  for (const [name, payload] of HEAVY) {
    test(`${name} show within a second and the page keeps drawing`, async ({ page }) => {
      test.setTimeout(60_000);
      const ordinary = await shownAfter(page, `<p>${MARKER}</p><p>متن</p>`);
      const heavy = await shownAfter(page, `<p>${MARKER}</p>${payload}<p>پایان</p>`);
      console.log(`${name}: shown ${heavy} ms after the reply (ordinary text: ${ordinary} ms)`);
      expect(heavy - ordinary).toBeLessThan(1_000);
      await expect(page.getByTestId('course-title')).toBeVisible();
      expect(await coveredPoints(page)).toEqual([]);
      const elements = await page.evaluate(() => document.querySelectorAll('.qv-rich-content *').length);
      expect(elements).toBeLessThanOrEqual(20_000);
    });
  }
});

// Plain text that held the layout of both engines for tens of seconds: no markup at all.
const MEGABYTE = 1 << 20;
const fillTo = (unit: string, size: number) => unit.repeat(Math.ceil(size / unit.length)).slice(0, size);
const TEXT_SHAPES: [string, string][] = [
  ['"لA" repeated with no spaces, 80 KB', fillTo('لA', 80 << 10)],
  ['one 1 MB word of "ب"', fillTo('ب', MEGABYTE)],
  ['"a" and 1,000,000 combining marks', `a${'\u0301'.repeat(1_000_000)}`],
  ['1 MB of overrides', fillTo('\u202Ea\u202Db', MEGABYTE)],
  ['1 MB of unbalanced isolates', fillTo('\u2067x', MEGABYTE)],
  ['1 MB of balanced isolates', fillTo('\u2066ب\u2069 ', MEGABYTE)],
  ['1 MB of words of 255 "ب"', fillTo(`${'ب'.repeat(255)} `, MEGABYTE)],
];

test.describe('heavy plain text', () => {
  // What the text of the shown block holds: its longest run of letters between two break
  // opportunities (a space or an element), the most marks on one letter, and the most
  // direction controls in one paragraph.
  async function textShape(page: Page) {
    return page.evaluate(() => {
      const block = document.querySelector('.qv-rich-content')!;
      const walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);
      let longestPiece = 0;
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        for (const piece of (node as Text).data.split(/\s/)) longestPiece = Math.max(longestPiece, Array.from(piece).length);
      }
      const text = block.textContent ?? '';
      const marks = (text.match(/\p{M}+/gu) ?? []).map((run) => Array.from(run).length);
      const controls = Array.from(block.querySelectorAll('p'), (p) => (p.textContent!.match(/[\u202A-\u202E\u2066-\u2069]/g) ?? []).length);
      return { longestPiece, mostMarks: Math.max(0, ...marks), controls: Math.max(0, ...controls) };
    });
  }

  test('long words, piled marks and bidirectional controls show about as soon as ordinary text', async ({ page }) => {
    test.setTimeout(300_000);
    const ordinary = await shownAfter(page, `<p>${MARKER}</p><p>${fillTo('متن ساده‌ای با واژه‌های معمولی و some English words. ', MEGABYTE)}</p>`);
    console.log(`1 MB of ordinary text: shown ${ordinary} ms after the reply`);
    for (const [name, text] of TEXT_SHAPES) {
      const shown = await shownAfter(page, `<p>${MARKER}</p><p>${text}</p>`);
      console.log(`${name}: shown ${shown} ms after the reply (ordinary text: ${ordinary} ms)`);
      const shape = await textShape(page);
      expect(shape.longestPiece, name).toBeLessThanOrEqual(160);
      expect(shape.mostMarks, name).toBeLessThanOrEqual(8);
      expect(shape.controls, name).toBeLessThanOrEqual(256);
      // A generous bound: these took 15 to over 90 seconds in both engines.
      expect(shown - ordinary, name).toBeLessThan(10_000);
    }
  });
});

// Descriptions as teachers and editors write them, each with what it shows beside the same
// HTML laid out as written in the same block: the text, a selection of it and its styles.
const PICTURE = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=';
const ORDINARY: [string, string][] = [
  ['an address in a Persian sentence', '<p>نشانی دوره https://example.com/courses/ecu-repair-basics/lesson-12?part=3&amp;lang=fa#diagnostics-part را ببینید</p>'],
  ['a table of part numbers', '<figure class="table"><table><tr><td>BOSCH-ME7.5-0261207</td><td>0261S02-ECU-MAP-ID</td><td>SERIAL123456789</td></tr></table></figure>'],
  ['a hex line in a code block', `<pre><code>${'0123456789ABCDEF'.repeat(8).slice(0, 118)}</code></pre>`],
  ['a row of flags and emoji sequences', '<p>🇮🇷🇬🇧🇩🇪🇫🇷🇮🇹🇪🇸🇯🇵🇨🇳🇹🇷🇦🇪🇸🇦🇮🇶🇦🇫🇵🇰🇮🇳🇧🇷🇨🇦👨‍👩‍👧‍👦👍🏽1️⃣</p>'],
  ['a run that ends a paragraph, and the next one', `<p>${'x'.repeat(45)}</p><p>پایان متن</p>`],
  ['Vietnamese', '<p>Tiếng Việt có dấu: người học cần đọc kỹ hướng dẫn sử dụng.</p>'],
  ['Hebrew with points and accents', '<p>בְּרֵאשִׁ֖ית בָּרָ֣א אֱלֹהִ֑ים אֵ֥ת הַשָּׁמַ֖יִם</p>'],
  ['embeddings and isolates in mixed-direction sentences', '<p>تلفن: \u202A+98 912 345 6789\u202C و ولتاژ \u2066-12.5 V\u2069 است؛ \u2067نام «ECU»\u2069 و \u202Eabc\u202C.</p>'],
  [
    "editors' styles",
    `<p style="font:italic 1.2em Tahoma">متن</p><img style="width:calc(100% - 20px)" src="${PICTURE}" alt="">` +
      '<div style="display:grid;grid-template-columns:repeat(2, 1fr);padding:clamp(4px, 2vw, 16px);font-size:1.25em"><span>a</span><span>b</span></div>',
  ],
];

test('ordinary descriptions show, select and copy as written, with their styles', async ({ page }) => {
  const description = ORDINARY.map(([, html], index) => `<section class="case-${index}">${html}</section>`).join('');
  await serveDescription(page, 2, `<p>${MARKER}</p>${description}`);
  await page.goto('/course/2');
  await expect(page.getByTestId('course-description').getByText(MARKER)).toBeVisible();
  const found = await page.evaluate((cases) => {
    const block = document.querySelector('.qv-rich-content')!;
    // The author's HTML as written, in a block of the same class and width beside it.
    const written = block.cloneNode(false) as HTMLElement;
    written.innerHTML = cases.map((html, index) => `<section class="case-${index}">${html}</section>`).join('');
    block.after(written);
    const selected = (element: Element) => {
      const range = document.createRange();
      range.selectNodeContents(element);
      getSelection()!.removeAllRanges();
      getSelection()!.addRange(range);
      return getSelection()!.toString();
    };
    const STYLE = ['font-family', 'font-style', 'font-size', 'width', 'grid-template-columns', 'padding-top', 'padding-left'];
    const styles = (element: Element) =>
      Array.from(element.querySelectorAll('[style]'), (styled) => STYLE.map((name) => getComputedStyle(styled).getPropertyValue(name)).join(' | '));
    const looks = (element: Element) => {
      const { width, height } = element.getBoundingClientRect();
      return `${Math.round(width)}x${Math.round(height)}`;
    };
    const result = cases.map((_, index) => {
      const [shown, author] = [block, written].map((root) => root.querySelector(`.case-${index}`)!);
      const view = (element: HTMLElement) => ({
        text: element.textContent,
        shown: element.innerText,
        selected: selected(element),
        styles: styles(element),
        size: looks(element),
      });
      return { shown: view(shown as HTMLElement), author: view(author as HTMLElement) };
    });
    written.remove();
    return result;
  }, ORDINARY.map(([, html]) => html));
  expect(found.map(({ shown }, index) => [ORDINARY[index][0], shown])).toEqual(found.map(({ author }, index) => [ORDINARY[index][0], author]));
});

// Sizes that grew the description's box to the engine's limit.
const SIZE_PAYLOADS: [string, string][] = [
  ['a div 10,000,000 px high', '<div style="height:10000000px">x</div>'],
  ['zoom:10000', '<p style="zoom:10000">x</p>'],
  ['font-size:1e9px', '<p style="font-size:1e9px">x</p>'],
  ['nested relative font sizes', `${'<span style="font-size:4em">'.repeat(40)}x${'</span>'.repeat(40)}`],
  ['nested big text', `${'<big>'.repeat(60)}x${'</big>'.repeat(60)}`],
  ['a line height of a million', '<p style="line-height:1000000">x</p>'],
  ['margins and paddings of a million pixels', '<p style="margin:1e6px 0;padding-bottom:100000em">x</p>'],
  ['a computed height', '<div style="height:calc(1px * 10000000)">x</div>'],
  ['a very tall aspect ratio', '<div style="aspect-ratio:1/100000">x</div>'],
  ['a table 10,000,000 px high', '<table height="10000000"><tr><td>x</td></tr></table>'],
  ['a picture drawn in SVG 10,000,000 px high', '<svg width="100" height="10000000"><rect width="9" height="9"/></svg>'],
  ['a list box of a million rows', '<select size="1000000"><option>x</option></select>'],
  ['a MathML space 100000px high and deep', '<math><mspace height="100000px" depth="100000px" width="10px"></mspace></math>'],
  ['a MathML font grown level upon level', '<math><mstyle scriptlevel="-60"><mi mathsize="1e6px">x</mi></mstyle></math>'],
];

test.describe('sizes in rich content', () => {
  // The height of the block itself, which the collapsed description only clips.
  async function boxHeight(page: Page, description: string): Promise<number> {
    await page.unrouteAll();
    await serveDescription(page, 2, description);
    await page.goto('/course/2');
    await expect(page.getByTestId('course-description').getByText(MARKER)).toBeVisible();
    return page.evaluate(() => document.querySelector('.qv-rich-content')!.getBoundingClientRect().height);
  }

  test('no element makes the box taller than a few windows, and long text keeps its height', async ({ page }) => {
    test.setTimeout(180_000);
    const heights: Record<string, number> = {};
    for (const [name, payload] of SIZE_PAYLOADS) {
      heights[name] = await boxHeight(page, `<p>${MARKER}</p>${payload}<p>پایان</p>`);
      console.log(`${name}: box ${Math.round(heights[name])} px high`);
    }
    expect(Object.entries(heights).filter(([, height]) => height > 3_000)).toEqual([]);

    // A megabyte of paragraphs keeps every line. A larger font makes lines both taller and
    // shorter, so the box grows by the square of the font bound at most; zoom goes.
    const words = 'متن ساده‌ای که یک توضیح معمولی دوره را پر می‌کند و plain English words. '.repeat(4);
    const paragraphs = (open: string) => `<p>${MARKER}</p>${fillTo(`${open}${words}</p>`, MEGABYTE)}`;
    const plain = await boxHeight(page, paragraphs('<p>'));
    const large = await boxHeight(page, paragraphs('<p style="font-size:200px">'));
    const zoomed = await boxHeight(page, paragraphs('<p style="zoom:50">'));
    console.log(`1 MB of paragraphs: ${Math.round(plain)} px; with a large font: ${Math.round(large)} px; zoomed: ${Math.round(zoomed)} px`);
    expect(plain).toBeGreaterThan(100_000);
    expect(large).toBeLessThan(plain * (64 / 14) ** 2 * 1.2);
    expect(zoomed).toBeLessThan(plain * 1.5);
  });
});

test.describe('error texts', () => {
  test('a course whose load fails with an HTML error page shows the fallback sentence', async ({ page }) => {
    const html = '<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head><body><h1>Bad Gateway</h1></body></html>';
    await page.route(/\/api\/courses\/2\/(\?.*)?$/, (route) =>
      route.fulfill({ status: 502, contentType: 'text/html', body: html }),
    );
    await page.goto('/course/2');
    await expect(page.getByText('دریافت اطلاعات دوره انجام نشد. (خطای 502)')).toBeVisible();
    await expect(page.getByText('Bad Gateway')).toHaveCount(0);
    await expect(page.getByRole('button', { name: 'تلاش مجدد' })).toBeVisible();
  });

  test('an error body that echoes credentials never shows them', async ({ page }) => {
    const secret = 'eyJhbGciOiJIUzI1NiJ9.secret-access';
    await page.route(/\/api\/courses\/2\/(\?.*)?$/, (route) =>
      route.fulfill({ status: 400, json: { access: secret, refresh: 'secret-refresh', errors: [{ auth_token: 'secret-token' }] } }),
    );
    await page.goto('/course/2');
    await expect(page.getByText('دریافت اطلاعات دوره انجام نشد. (خطای 400)')).toBeVisible();
    await expect(page.getByText(/secret/)).toHaveCount(0);
  });
});
