import { MODEL_SCALE, TURN_SPEED_RAD_PER_S, boundingRadius, centringOffset, turnAngle } from './ecuMotion';

describe('centringOffset', () => {
  it.each([
    ['the model box', [-2.655, -0.38, -2.615], [2.655, 0.634, 2.68], [0, -0.127, -0.0325]],
    ['a box already centred', [-1, -1, -1], [1, 1, 1], [0, 0, 0]],
    ['an empty box (infinite bounds)', [Infinity, Infinity, Infinity], [-Infinity, -Infinity, -Infinity], [0, 0, 0]],
    ['a box with one bound not a number', [NaN, 0, 2], [4, 2, 4], [0, -1, -3]],
  ] as const)('moves the centre of %s to the origin', (_, min, max, expected) => {
    const offset = centringOffset(min, max);
    offset.forEach((value, axis) => expect(value).toBeCloseTo(expected[axis], 6));
  });
});

describe('turnAngle', () => {
  it.each([
    [0, 0],
    [1000, TURN_SPEED_RAD_PER_S],
    [35_904, 2 * Math.PI],
    [-5, 0],
    [NaN, 0],
  ])('after %p ms of active time is %p rad', (ms, angle) => {
    expect(turnAngle(ms)).toBeCloseTo(angle, 3);
  });
});

describe('boundingRadius', () => {
  it.each([
    ['the model box, as drawn', [-2.655, -0.38, -2.615], [2.655, 0.634, 2.68], MODEL_SCALE, 3.8967],
    ['a unit cube', [0, 0, 0], [1, 1, 1], 1, Math.sqrt(3) / 2],
    ['an empty box', [Infinity, Infinity, Infinity], [-Infinity, -Infinity, -Infinity], 1, 0],
  ] as const)('of %s', (_, min, max, scale, radius) => {
    expect(boundingRadius(min, max, scale)).toBeCloseTo(radius, 3);
  });
});
