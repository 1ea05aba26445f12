import { readerHeadingLevels } from './richHeadings';

describe('readerHeadingLevels', () => {
  it.each([
    ['a lone h3 under the page title', [3], 1, [2]],
    ['an h1 in the body under an h2 title', [1, 2, 2], 2, [3, 4, 4]],
    ['a jump on the way down closes up', [2, 4, 4, 2], 1, [2, 3, 3, 2]],
    ['a later higher rank is not skipped to', [3, 2, 3], 1, [2, 2, 3]],
    ['levels in use keep their order of rank', [2, 3, 4, 3, 2], 1, [2, 3, 4, 3, 2]],
    ['never deeper than six', [1, 2, 3, 4, 5, 6], 4, [5, 6, 6, 6, 6, 6]],
    ['no headings', [], 1, []],
  ])('%s', (_name, levels, under, expected) => {
    expect(readerHeadingLevels(levels, under)).toEqual(expected);
  });
});
