import { sidewaysScrollToShow } from './focusedItemInView';

describe('sidewaysScrollToShow', () => {
  const view = { left: 16, right: 784 };
  it.each([
    ['an item that shows whole', { left: 40, right: 280 }, 0],
    ['an item filling the view exactly', { left: 16, right: 784 }, 0],
    ['an item peeking in at the left edge', { left: -212, right: 28 }, -228],
    ['an item wholly left of the view', { left: -500, right: -260 }, -516],
    ['an item cut at the right edge', { left: 700, right: 940 }, 156],
    ['an item wider than the view, cut at the right: its start shows', { left: 100, right: 1000 }, 84],
    ['an item wider than the view, cut at the left: its start shows', { left: -300, right: 900 }, -316],
  ])('%s', (_case, item, expected) => {
    expect(sidewaysScrollToShow(item, view)).toBe(expected);
  });
});
