import { clampImageScale, clampTranslation, pinchScale } from './imageZoom';

it.each([
  [0.5, 1],
  [2.5, 2.5],
  [9, 4],
  [Number.NaN, 1],
])('clamps the scale %p to %p', (value, expected) => expect(clampImageScale(value)).toBe(expected));

it.each([
  [{ x: 500, y: -500 }, 2, { x: 200, y: -150 }],
  [{ x: 50, y: 20 }, 2, { x: 50, y: 20 }],
  [{ x: 50, y: 20 }, 1, { x: 0, y: 0 }],
])('keeps %p at scale %p on a 400 × 300 canvas within the edges', (translation, scale, expected) => {
  expect(clampTranslation(translation, scale, 400, 300)).toEqual(expected);
});

it('scales a pinch by the change of distance, within 1 to 4', () => {
  expect(pinchScale(1.5, 100, 200)).toBe(3);
  expect(pinchScale(2, 100, 20)).toBe(1);
  expect(pinchScale(2, 0, 50)).toBe(2);
});
