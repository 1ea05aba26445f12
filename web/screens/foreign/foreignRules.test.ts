import { FOREIGN_COURSES, FOREIGN_SESSION_RESOURCE_ASSETS } from './content';
import {
  carouselIndexAt,
  carouselItemWidth,
  coursesInCategory,
  firstParam,
  isForeignDesktop,
  offeredKinds,
  pickKind,
  resolveLessonAddress,
  toggleCategory,
} from './foreignRules';
import { resolveLessonResources } from './resolveResources';

describe('resolveLessonAddress', () => {
  it.each([
    ['ecu-diagnostics__beginner-01', 'Main Course', 'Beginner 01'],
    ['ecu-diagnostics__diagnostic-software-from-bosch', 'Prerequisite', 'Diagnostic software from Bosch'],
  ])('finds %s', (address, section, lesson) => {
    const found = resolveLessonAddress(address);
    expect(found?.section.title).toBe(section);
    expect(found?.lesson.title).toBe(lesson);
    expect(found?.resources).toBe(FOREIGN_SESSION_RESOURCE_ASSETS[address]);
  });

  it.each([
    ['an unknown lesson', 'ecu-diagnostics__nothing'],
    ['an unknown course', 'nothing__beginner-01'],
    ['a lesson of another course', 'electrical-foundations__beginner-01'],
    ['no separator', 'ecu-diagnostics'],
    ['an empty address', ''],
    ['further pieces after the lesson id', 'ecu-diagnostics__beginner-01__extra'],
    ['an inherited key', '__proto__'],
    ['an inherited key after a real lesson', 'constructor__beginner-01'],
  ])('names nothing for %s', (_case, address) => {
    expect(resolveLessonAddress(address)).toBeNull();
  });

  it('needs a resource entry of its own, not an inherited one', () => {
    const table = Object.create({ 'ecu-diagnostics__beginner-01': { video: 'x' } });
    expect(resolveLessonAddress('ecu-diagnostics__beginner-01', FOREIGN_COURSES, table)).toBeNull();
  });
});

describe('lesson kinds', () => {
  it('offers the kinds in the entry order', () => {
    expect(offeredKinds(FOREIGN_SESSION_RESOURCE_ASSETS['ecu-diagnostics__diagnostic-software-from-bosch'])).toEqual([
      'image',
      'pdf',
    ]);
    expect(offeredKinds(FOREIGN_SESSION_RESOURCE_ASSETS['electrical-foundations__step-001'])).toEqual(['video', 'pdf']);
  });

  it.each([
    ['video', ['image', 'pdf'], 'image'],
    ['pdf', ['image', 'pdf'], 'pdf'],
    ['pdf', ['audio'], 'audio'],
    ['audio', [], 'video'],
  ] as const)('from %s with %j selects %s', (current, offered, expected) => {
    expect(pickKind(current, offered)).toBe(expected);
  });

  it('resolves texts as they are and pictures through the loader, dropping a failed one', async () => {
    const picture = { uri: '/assets/x.png', width: 1, height: 1 };
    await expect(
      resolveLessonResources({ image: picture, pdf: 'https://m/a.pdf' }, async (image) => `local:${image.uri}`),
    ).resolves.toEqual({ image: 'local:/assets/x.png', pdf: 'https://m/a.pdf' });
    await expect(
      resolveLessonResources({ image: picture, audio: 'https://m/a.mp3' }, () => Promise.reject(new Error('gone'))),
    ).resolves.toEqual({ audio: 'https://m/a.mp3' });
  });
});

describe('course list', () => {
  it.each([
    ['Car Diagnostics', 0],
    ['ECU Repair and Programming', 1],
    [null, 3],
  ])('category %s shows %i courses', (selected, count) => {
    expect(coursesInCategory(FOREIGN_COURSES, selected)).toHaveLength(count);
  });

  it('clears the selection when the selected card is pressed again', () => {
    expect(toggleCategory(null, 'A')).toBe('A');
    expect(toggleCategory('A', 'B')).toBe('B');
    expect(toggleCategory('A', 'A')).toBeNull();
  });

  it('switches to two columns at 920', () => {
    expect(isForeignDesktop(919)).toBe(false);
    expect(isForeignDesktop(920)).toBe(true);
  });
});

describe('carousel', () => {
  it('uses the window less 32 before it has measured itself', () => {
    expect(carouselItemWidth(null, 800)).toBe(768);
    expect(carouselItemWidth(null, 10)).toBe(1);
    expect(carouselItemWidth(640, 800)).toBe(640);
  });

  it('rounds a resting offset to the nearest page within the list', () => {
    expect(carouselIndexAt(0, 300, 3)).toBe(0);
    expect(carouselIndexAt(460, 300, 3)).toBe(2);
    expect(carouselIndexAt(440, 300, 3)).toBe(1);
    expect(carouselIndexAt(5000, 300, 3)).toBe(2);
  });
});

it('takes the first of a listed route parameter', () => {
  expect(firstParam(['a', 'b'])).toBe('a');
  expect(firstParam(undefined)).toBe('');
  expect(firstParam('c')).toBe('c');
});
