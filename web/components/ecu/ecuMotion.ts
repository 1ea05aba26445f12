// Pure rules of the model viewer's placement and turn, kept apart from three.js.

export const TURN_SPEED_RAD_PER_S = 0.175;
export const MODEL_SCALE = 1.03;
export const MODEL_TILT_X = 0.08;
// A frame step longer than this (a stalled tab, a debugger pause) counts as this long,
// so the model never jumps by more than a small angle at once.
export const MAX_FRAME_STEP_S = 0.5;

export type Vec3 = readonly [number, number, number];

/** The offset that moves a box's centre to the origin; a component that is not finite becomes 0. */
export function centringOffset(min: Vec3, max: Vec3): [number, number, number] {
  return [0, 1, 2].map((axis) => {
    const centre = (min[axis] + max[axis]) / 2;
    return Number.isFinite(centre) && centre !== 0 ? -centre : 0;
  }) as [number, number, number];
}

/** The angle about y after one rendered frame of `deltaSeconds`. */
export function nextTurnAngle(angle: number, deltaSeconds: number, active: boolean): number {
  if (!active || !Number.isFinite(deltaSeconds) || deltaSeconds <= 0) return angle;
  return angle + TURN_SPEED_RAD_PER_S * Math.min(deltaSeconds, MAX_FRAME_STEP_S);
}
