import { arrivalTarget, focusIsLost } from './arrivalFocus';
import { scrollToClear } from './useFocusClearOf';
import { shownRouteKey } from './useArrivalFocusOnNavigation';

describe('where the focus lands on a new view', () => {
  const page = (html: string) => {
    document.body.innerHTML = html;
    return document.body;
  };

  it.each([
    ['its marked target before its heading', '<h1>Shop</h1><p data-arrival-focus="true">Saved</p>', 'Saved'],
    ['its main heading before its controls', '<button>Back</button><div role="heading" aria-level="1">Home</div>', 'Home'],
    ['the first control when it has no heading', '<h2>Part</h2><button disabled>Off</button><button>On</button>', 'On'],
    ['nothing in a screen behind another', '<div inert><h1>Behind</h1></div><div aria-hidden="true"><button>Hidden</button></div>', null],
    ['its heading while the rest still loads', '<h1>Course</h1><div role="progressbar"></div>', 'Course'],
    ['no control while the view still loads', '<button>Back</button><div role="progressbar"></div>', null],
    ['the shown screen, whatever loads behind it', '<div inert><div role="progressbar"></div></div><h1>Cart</h1>', 'Cart'],
  ])('%s', (_, html, expected) => {
    expect(arrivalTarget(page(html))?.textContent ?? null).toBe(expected);
  });

  it('counts the focus lost on the page, on a removed control and inside a hidden screen', () => {
    page('<button id="shown">a</button><div inert><button id="behind">b</button></div>');
    (document.activeElement as HTMLElement | null)?.blur();
    expect(focusIsLost()).toBe(true);
    document.getElementById('shown')!.focus();
    expect(focusIsLost()).toBe(false);
    // jsdom focuses inside an inert subtree; the browser moves the focus off it a moment later.
    document.getElementById('behind')!.focus();
    expect(focusIsLost()).toBe(true);
  });
});

describe('the route shown', () => {
  it.each([
    [undefined, undefined],
    [{ index: 0, routes: [{ key: 'tabs' }] }, 'tabs'],
    [{ index: 1, routes: [{ key: 'tabs' }, { key: 'course-1' }] }, 'course-1'],
    [{ index: 0, routes: [{ key: 'tabs', state: { index: 2, routes: [{ key: 'a' }, { key: 'b' }, { key: 'shop' }] } }] }, 'shop'],
    // A nested navigator not started yet has no state of its own.
    [{ index: 0, routes: [{ key: 'tabs', state: { routes: [] } }] }, 'tabs'],
  ])('%j is %p', (state, key) => {
    expect(shownRouteKey(state)).toBe(key);
  });
});

describe('scrolling a focused control clear of a bar floating at the bottom', () => {
  const bar = { top: 800, bottom: 880, left: 260, right: 1020 };
  it.each([
    ['above the bar', { top: 600, bottom: 700, left: 300, right: 400 }, 0],
    ['just above, within the clearance', { top: 700, bottom: 795, left: 300, right: 400 }, 7],
    ['under the bar', { top: 780, bottom: 880, left: 300, right: 400 }, 92],
    ['beside the bar', { top: 780, bottom: 880, left: 10, right: 250 }, 0],
    ['below the window under the bar', { top: 950, bottom: 1050, left: 300, right: 400 }, 0],
    // A control taller than the room above the bar keeps its top in the window.
    ['taller than the room above the bar', { top: 40, bottom: 900, left: 300, right: 400 }, 40],
  ])('%s', (_, target, distance) => {
    expect(scrollToClear(target, bar)).toBe(distance);
  });
});
