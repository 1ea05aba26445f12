import { arrivalTarget, focusIsLost, requestArrivalFocus } from './arrivalFocus';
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

describe('moving the focus onto a new view', () => {
  const settle = () => new Promise((resolve) => setTimeout(resolve, 60));
  const focused = () => document.activeElement?.textContent;

  it('waits while the pressed control goes, lands on the new heading, and hands it to a marked target', async () => {
    document.body.innerHTML = '<div id="old"><h1>Sign in</h1><button id="go">Go</button></div>';
    document.getElementById('go')!.focus();
    requestArrivalFocus(document.activeElement);
    await settle();
    // The old screen is still shown with its control focused: nothing moves yet.
    expect(focused()).toBe('Go');
    document.getElementById('old')!.remove();
    document.body.insertAdjacentHTML('beforeend', '<main><h1>Home</h1><button>Card</button></main>');
    await settle();
    expect(focused()).toBe('Home');
    expect(document.activeElement?.getAttribute('tabindex')).toBe('-1');
    document.querySelector('main')!.insertAdjacentHTML('beforeend', '<p data-arrival-focus="true">Saved</p>');
    await settle();
    expect(focused()).toBe('Saved');
  });

  it('stops once the user moves the focus', async () => {
    document.body.innerHTML = '<h1>Home</h1><button id="card">Card</button>';
    (document.activeElement as HTMLElement | null)?.blur();
    requestArrivalFocus();
    await settle();
    expect(focused()).toBe('Home');
    document.getElementById('card')!.focus();
    document.body.insertAdjacentHTML('beforeend', '<p data-arrival-focus="true">Later</p>');
    await settle();
    expect(focused()).toBe('Card');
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
