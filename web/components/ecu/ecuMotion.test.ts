import { MAX_FRAME_STEP_S, TURN_SPEED_RAD_PER_S, centringOffset, nextTurnAngle } from './ecuMotion';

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

describe('nextTurnAngle', () => {
  it('turns 0.175 rad per second of frame time while active', () => {
    let angle = 0;
    for (let frame = 0; frame < 60; frame += 1) angle = nextTurnAngle(angle, 1 / 60, true);
    expect(angle).toBeCloseTo(TURN_SPEED_RAD_PER_S, 6);
  });

  it.each([
    ['inactive', 0.5, false, 1],
    ['a zero step', 0, true, 1],
    ['a negative step', -0.2, true, 1],
    ['a step that is not a number', NaN, true, 1],
  ])('keeps the angle for %s', (_, delta, active, angle) => {
    expect(nextTurnAngle(angle, delta, active)).toBe(angle);
  });

  it('counts a stalled frame as at most a short step', () => {
    expect(nextTurnAngle(0, 30, true)).toBeCloseTo(TURN_SPEED_RAD_PER_S * MAX_FRAME_STEP_S, 6);
  });
});
