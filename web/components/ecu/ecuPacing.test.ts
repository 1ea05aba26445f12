import { MODEL_SCALE, MODEL_TILT_X, TURN_SPEED_RAD_PER_S, boundingRadius, turnAngle } from './ecuMotion';
import {
  activeMs,
  outlinePixelsPerRadian,
  startClock,
  stopClock,
  stoppedClock,
  turnFrameDue,
  turnFrameIntervalMs,
  type ActiveClock,
} from './ecuPacing';

// The model's box and the viewer's camera (position (0, 0.3, 9.55), 40° vertical view).
const BOX_MIN = [-2.655, -0.38, -2.615] as const;
const BOX_MAX = [2.655, 0.634, 2.68] as const;
const RADIUS = boundingRadius(BOX_MIN, BOX_MAX, MODEL_SCALE);
const CAMERA: [number, number, number] = [0, 0.3, 9.55];
const FOV = 40;
const DISTANCE = Math.hypot(...CAMERA);
const view = (heightPx: number, radius = RADIUS, cameraDistance = DISTANCE) => ({
  radius,
  cameraDistance,
  fovDegrees: FOV,
  heightPx,
});

describe('turnFrameIntervalMs', () => {
  it.each([
    // canvas height in device pixels → ms between drawn frames
    ['the phone-width home (188 px)', 188, RADIUS, 49.5],
    ['the desktop home at pixel ratio 2 (456 px)', 456, RADIUS, 20.4],
    ['the English home block (220 px)', 220, RADIUS, 42.3],
    ['a tiny canvas (10 px)', 10, RADIUS, 931],
    ['a model twice as large (188 px)', 188, 2 * RADIUS, 15.7],
  ])('%s: %p px high, radius %p: %p ms', (_, heightPx, radius, intervalMs) => {
    expect(turnFrameIntervalMs(view(heightPx, radius))).toBeCloseTo(intervalMs, 0);
  });

  it.each([
    ['no canvas height', view(0)],
    ['no model yet', view(188, 0)],
    ['the camera inside the model', view(188, 12)],
    ['a size that is not a number', view(NaN)],
  ])('never asks for a turn frame with %s', (_, pacing) => {
    expect(outlinePixelsPerRadian(pacing)).toBe(0);
    expect(turnFrameIntervalMs(pacing)).toBe(Infinity);
  });
});

describe('turnFrameDue', () => {
  it.each([
    [0, 50, 16.7, false],
    [40, 50, 16.7, false],
    [42, 50, 16.7, true], // the next display frame would be further past than this is short
    [50, 50, 16.7, true],
    [50, 50, NaN, true],
    [49, 50, 0, false],
    [1e6, Infinity, 16.7, false],
  ])('%p ms after the last draw, interval %p, display frame %p: %p', (since, interval, frame, due) => {
    expect(turnFrameDue(since, interval, frame)).toBe(due);
  });
});

// An independent projection of the model's box corners as the viewer places them (centred,
// scaled, tilted about x, turned about y), in device pixels.
function projectCorners(angle: number, heightPx: number): [number, number][] {
  const centre = [0, 1, 2].map((axis) => (BOX_MIN[axis] + BOX_MAX[axis]) / 2);
  const [cx, cy, cz] = CAMERA;
  const forward = [-cx / DISTANCE, -cy / DISTANCE, -cz / DISTANCE];
  const right = [1, 0, 0]; // forward × up, with the camera in the y-z plane
  const up = [
    right[1] * forward[2] - right[2] * forward[1],
    right[2] * forward[0] - right[0] * forward[2],
    right[0] * forward[1] - right[1] * forward[0],
  ];
  const focal = heightPx / 2 / Math.tan((FOV * Math.PI) / 360);
  const dot = (a: number[], b: number[]) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  const corners: [number, number][] = [];
  for (const x of [BOX_MIN[0], BOX_MAX[0]])
    for (const y of [BOX_MIN[1], BOX_MAX[1]])
      for (const z of [BOX_MIN[2], BOX_MAX[2]]) {
        const p = [(x - centre[0]) * MODEL_SCALE, (y - centre[1]) * MODEL_SCALE, (z - centre[2]) * MODEL_SCALE];
        const turned = [p[0] * Math.cos(angle) + p[2] * Math.sin(angle), p[1], -p[0] * Math.sin(angle) + p[2] * Math.cos(angle)];
        const c = Math.cos(MODEL_TILT_X);
        const s = Math.sin(MODEL_TILT_X);
        const world = [turned[0], turned[1] * c - turned[2] * s, turned[1] * s + turned[2] * c];
        const v = [world[0] - cx, world[1] - cy, world[2] - cz];
        const depth = dot(v, forward);
        corners.push([(focal * dot(v, right)) / depth, (focal * dot(v, up)) / depth]);
      }
  return corners;
}

describe('the paced turn over ten simulated seconds', () => {
  it.each([
    ['60 Hz, phone-width home', 60, 188],
    ['60 Hz, desktop home at pixel ratio 2', 60, 456],
    ['144 Hz, desktop home', 144, 228],
    ['60 Hz, a tall canvas (400 px)', 60, 400],
  ])('%s: each drawn frame moves the outline by at most 2 px, at 0.175 rad per active second', (_, hz, heightPx) => {
    const intervalMs = turnFrameIntervalMs(view(heightPx));
    const displayFrameMs = 1000 / hz;
    let clock: ActiveClock = startClock(stoppedClock(), 0);
    let drawnAt: number | null = null;
    let lastCorners: [number, number][] | null = null;
    let drawn = 0;
    let worstStepPx = 0;
    let previousTick: number | null = null;
    // Active for 4 s, inactive (no ticks) for 3 s, active again for 6 s: ten active seconds.
    for (let tick = 0; tick * displayFrameMs <= 13_000; tick += 1) {
      const time = tick * displayFrameMs;
      if (time >= 4000 && time < 7000) {
        clock = stopClock(clock, time);
        previousTick = null;
        continue;
      }
      clock = startClock(clock, time);
      const now = activeMs(clock, time);
      // The pacer draws at once when it starts, then whenever a frame is due.
      const starting = previousTick === null;
      const sinceTick = starting ? 0 : time - previousTick!;
      previousTick = time;
      if (!starting && drawnAt !== null && !turnFrameDue(now - drawnAt, intervalMs, sinceTick)) continue;
      drawnAt = now;
      drawn += 1;
      const angle = turnAngle(now);
      expect(angle).toBeCloseTo(TURN_SPEED_RAD_PER_S * (time < 4000 ? time : time - 3000) / 1000, 9);
      const corners = projectCorners(angle, heightPx);
      if (lastCorners) {
        const step = Math.max(...corners.map(([x, y], i) => Math.hypot(x - lastCorners![i][0], y - lastCorners![i][1])));
        worstStepPx = Math.max(worstStepPx, step);
      }
      lastCorners = corners;
    }
    expect(worstStepPx).toBeLessThanOrEqual(2);
    expect(worstStepPx).toBeGreaterThan(0.3);
    // Never more often than the display, and no frame for less than half a pixel of motion.
    const displayFrames = 10_000 / displayFrameMs;
    expect(drawn).toBeLessThanOrEqual(Math.min(displayFrames, (2 * 10_000) / intervalMs) + 2);
    expect(drawn).toBeGreaterThanOrEqual(Math.min(displayFrames, 10_000 / intervalMs) * 0.7);
  });
});

describe('the active clock', () => {
  it('counts only the time between start and stop, and a second start or stop changes nothing', () => {
    let clock = startClock(stoppedClock(), 1000);
    clock = startClock(clock, 1500);
    expect(activeMs(clock, 3000)).toBe(2000);
    clock = stopClock(clock, 3000);
    clock = stopClock(clock, 9000);
    expect(activeMs(clock, 9000)).toBe(2000);
    clock = startClock(clock, 10_000);
    expect(activeMs(clock, 10_500)).toBe(2500);
    expect(activeMs(clock, 9_000)).toBe(2000); // a clock read early never runs backwards
  });
});
