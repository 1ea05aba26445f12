import { blockTop, measureBlocks, sectionScrollTarget } from './sectionPositions';

function placed(top: number, child?: Element): HTMLElement {
  const element = document.createElement('div');
  element.getBoundingClientRect = () => ({ top }) as DOMRect;
  if (child) element.appendChild(child);
  return element;
}

it('reads a block where it stands now, against the column that holds it', () => {
  let top = 900;
  const block = document.createElement('div');
  block.getBoundingClientRect = () => ({ top }) as DOMRect;
  placed(-300, block);
  expect(blockTop(block)).toBe(1200);
  // Content above it grew: the next reading follows, with no layout callback in between.
  top = 1000;
  expect(measureBlocks(new Map([['syllabus', block]]))).toEqual({ syllabus: 1300 });
  expect(blockTop(placed(10))).toBeUndefined();
  expect(blockTop(null)).toBeUndefined();
});

it.each([
  [1300, 1234],
  [66, 0],
  [20, 0],
  [undefined, 0],
  [Number.NaN, 0],
])('a section at %p is scrolled to at %p', (position, target) => {
  expect(sectionScrollTarget(position)).toBe(target);
});
