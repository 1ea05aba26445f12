// Pure rules of the model viewer's placement and turn, kept apart from three.js.

export const TURN_SPEED_RAD_PER_S = 0.175;
export const MODEL_SCALE = 1.03;
export const MODEL_TILT_X = 0.08;

export type Vec3 = readonly [number, number, number];

/** The offset that moves a box's centre to the origin; a component that is not finite becomes 0. */
export function centringOffset(min: Vec3, max: Vec3): [number, number, number] {
  return [0, 1, 2].map((axis) => {
    const centre = (min[axis] + max[axis]) / 2;
    return Number.isFinite(centre) && centre !== 0 ? -centre : 0;
  }) as [number, number, number];
}

/** The angle about y after `activeMs` of time on an active screen. */
export function turnAngle(activeMs: number): number {
  return Number.isFinite(activeMs) && activeMs > 0 ? (TURN_SPEED_RAD_PER_S * activeMs) / 1000 : 0;
}

/** Radius of the sphere around a box, a component that is not finite counting as 0 wide. */
export function boundingRadius(min: Vec3, max: Vec3, scale = 1): number {
  const squares = [0, 1, 2].map((axis) => {
    const half = (max[axis] - min[axis]) / 2;
    return Number.isFinite(half) && half > 0 ? half * half : 0;
  });
  return Math.sqrt(squares[0] + squares[1] + squares[2]) * scale;
}
