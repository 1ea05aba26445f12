import { sectionTabWidth } from './CourseSectionTabs';

it.each([
  // The online page always sizes for four tabs, so a fifth scrolls.
  [1280, 5, false, 90],
  [320, 3, false, 70],
  // The in-person page shares the width, between one and six tabs.
  [1280, 8, true, 400 / 6 - 10],
  [360, 4, true, 80],
  [360, 0, true, 350],
])('width %i with %i tabs (in person: %s) gives %d', (width, count, inPerson, expected) => {
  expect(sectionTabWidth(width, count, inPerson)).toBeCloseTo(expected);
});
