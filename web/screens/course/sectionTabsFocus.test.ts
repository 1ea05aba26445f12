import { tabDestination } from './sectionTabsFocus';

// A course page as the keyboard meets it: a control before the inline tabs, the sections
// (the summaries without a control), and the floating copy drawn after the page's content.
const PAGE = `
  <button id="back">back</button>
  <div id="page">
    <div tabindex="0" id="buy">buy</div>
    <div id="inline"><div role="tab" tabindex="0" id="inline-overview"></div><div role="tab" tabindex="-1" id="inline-summaries"></div></div>
    <div id="overview"><div tabindex="0" id="toggle">more</div></div>
    <div id="summaries"><p>text</p><div aria-hidden="true"><button id="hidden">hidden</button></div></div>
    <div id="syllabus"><a href="#link" id="link">link</a></div>
    <div id="reviews"><div tabindex="0" id="star">star</div><textarea id="comment"></textarea></div>
    <div id="floating"><div role="tab" tabindex="-1" id="floating-overview"></div><div role="tab" tabindex="-1" id="floating-summaries"></div></div>
  </div>`;

const byId = (id: string) => document.getElementById(id)!;

beforeAll(() => {
  // jsdom lays nothing out: every element counts as drawn.
  jest.spyOn(Element.prototype, 'getClientRects').mockReturnValue([{}] as unknown as DOMRectList);
  document.body.innerHTML = PAGE;
});

it.each<[string, string, boolean, string | null, string | null]>([
  // From the tabs right after a choice: into the chosen section, or on to the next one with a control.
  ['floating-summaries', 'Tab', true, 'summaries', 'link'],
  ['floating-overview', 'Tab', true, 'overview', 'toggle'],
  ['floating-overview', 'Tab', true, 'reviews', 'star'],
  ['inline-overview', 'Tab', false, 'syllabus', 'link'],
  // From the tabs with no choice just made (the active tab followed the scroll): on in the page's
  // order, from where the inline copy stands.
  ['floating-summaries', 'Tab', true, null, 'toggle'],
  ['inline-overview', 'Tab', false, null, 'toggle'],
  // Shift+Tab from the floating copy goes where it would from the inline one; from the inline
  // one the browser's order holds.
  ['floating-summaries', 'Shift+Tab', true, 'summaries', 'buy'],
  ['inline-overview', 'Shift+Tab', false, 'overview', null],
  // While the tabs float, the page around the inline copy leads into them.
  ['buy', 'Tab', true, 'reviews', 'tabs'],
  ['toggle', 'Shift+Tab', true, 'reviews', 'tabs'],
  ['buy', 'Tab', false, 'reviews', null],
  ['toggle', 'Shift+Tab', false, 'reviews', null],
  // Elsewhere the browser's order holds: Tab leaves the page after its last control.
  ['link', 'Shift+Tab', true, 'reviews', null],
  ['toggle', 'Tab', true, 'overview', null],
  ['comment', 'Tab', true, 'reviews', null],
  ['back', 'Shift+Tab', true, 'reviews', null],
])('%s, %s (floating %s, just chosen %s) goes to %s', (from, key, floating, section, expected) => {
  const target = tabDestination(byId(from), key === 'Tab', {
    inline: byId('inline'),
    floating: floating ? byId('floating') : null,
    section: section === null ? null : byId(section),
  });
  expect(target === null || target === 'tabs' ? target : target.id).toBe(expected);
});

it('takes the control before the page when the page has none before its tabs', () => {
  byId('buy').remove();
  const target = tabDestination(byId('floating-overview'), false, {
    inline: byId('inline'),
    floating: byId('floating'),
    section: byId('overview'),
  });
  expect(target).toBe(byId('back'));
  expect(tabDestination(byId('back'), true, { inline: byId('inline'), floating: byId('floating'), section: null })).toBe('tabs');
});
