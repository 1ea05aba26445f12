// When the turning model needs a new frame. The model turns slowly: at display rate most
// frames would move its outline by a fraction of a pixel, and on a machine without a GPU each
// of them costs a full software render. A frame is drawn once the turn since the last drawn
// frame has moved the outline by about one device pixel. Pure rules, kept apart from three.js.

import { TURN_SPEED_RAD_PER_S } from './ecuMotion';

export type PacingView = {
  /** Radius of the sphere around the model as drawn (scale included), in world units. */
  radius: number;
  /** Distance from the camera to the point the model turns about, in world units. */
  cameraDistance: number;
  /** The camera's vertical field of view, in degrees. */
  fovDegrees: number;
  /** The canvas's drawing-buffer height, in device pixels. */
  heightPx: number;
};

/** The step, in device pixels, that counts as visible motion of the outline. */
export const OUTLINE_STEP_PX = 1;

/**
 * How far, in device pixels, the model's outermost projected point travels per radian of
 * turn: the projected radius of the sphere around the model. 0 when nothing can be seen
 * (no size, or the camera inside the sphere).
 */
export function outlinePixelsPerRadian({ radius, cameraDistance, fovDegrees, heightPx }: PacingView): number {
  const values = [radius, cameraDistance, fovDegrees, heightPx];
  if (!values.every(Number.isFinite) || values.some((value) => value <= 0)) return 0;
  if (cameraDistance <= radius || fovDegrees >= 180) return 0;
  const focalPx = heightPx / 2 / Math.tan((fovDegrees * Math.PI) / 360);
  return (focalPx * radius) / Math.sqrt(cameraDistance * cameraDistance - radius * radius);
}

/** Milliseconds of turning that move the outline by one device pixel; Infinity when it never moves. */
export function turnFrameIntervalMs(view: PacingView): number {
  const pixelsPerSecond = TURN_SPEED_RAD_PER_S * outlinePixelsPerRadian(view);
  return pixelsPerSecond > 0 ? (1000 * OUTLINE_STEP_PX) / pixelsPerSecond : Infinity;
}

/**
 * Whether the display frame at hand should draw: the outline has moved by a pixel since the
 * last drawn frame, or waiting for the next display frame (`displayFrameMs` from now) would
 * overshoot the pixel by more than drawing now falls short of it.
 */
export function turnFrameDue(sinceDrawnMs: number, intervalMs: number, displayFrameMs: number): boolean {
  if (!(intervalMs < Infinity) || !(sinceDrawnMs > 0)) return false;
  const frame = Number.isFinite(displayFrameMs) && displayFrameMs > 0 ? displayFrameMs : 0;
  return sinceDrawnMs >= intervalMs - frame / 2;
}

/** Time the model has spent on an active screen; the turn is a function of it alone. */
export type ActiveClock = { accumulatedMs: number; since: number | null };

export const stoppedClock = (): ActiveClock => ({ accumulatedMs: 0, since: null });

export function startClock(clock: ActiveClock, now: number): ActiveClock {
  return clock.since === null ? { accumulatedMs: clock.accumulatedMs, since: now } : clock;
}

export function stopClock(clock: ActiveClock, now: number): ActiveClock {
  return clock.since === null ? clock : { accumulatedMs: activeMs(clock, now), since: null };
}

export function activeMs(clock: ActiveClock, now: number): number {
  return clock.accumulatedMs + (clock.since === null ? 0 : Math.max(0, now - clock.since));
}
