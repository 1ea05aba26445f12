import { buildPageItems } from './buildPageItems';

const S = 'start-ellipsis';
const E = 'end-ellipsis';

it.each([
  [1, 10, [1, 2, E, 10]],
  [3, 10, [1, 2, 3, 4, E, 10]],
  [4, 10, [1, S, 3, 4, 5, E, 10]],
  [9, 10, [1, S, 8, 9, 10]],
  [10, 10, [1, S, 9, 10]],
  [4, 7, [1, 2, 3, 4, 5, 6, 7]],
  [1, 8, [1, 2, E, 8]],
  [1, 1, [1]],
])('page %i of %i', (page, count, expected) => {
  expect(buildPageItems(page, count)).toEqual(expected);
});
