// Zoom rules of the image viewer: scale 1 to 4, the picture never pulled past its edges.

export const MIN_IMAGE_SCALE = 1;
export const MAX_IMAGE_SCALE = 4;
export const IMAGE_SCALE_STEP = 0.5;

export type Point = { x: number; y: number };

export function clampImageScale(scale: number): number {
  if (!Number.isFinite(scale)) return MIN_IMAGE_SCALE;
  return Math.min(MAX_IMAGE_SCALE, Math.max(MIN_IMAGE_SCALE, scale));
}

export function clampTranslation(translation: Point, scale: number, width: number, height: number): Point {
  const limitX = Math.max(0, (width * (scale - 1)) / 2);
  const limitY = Math.max(0, (height * (scale - 1)) / 2);
  const clamp = (value: number, limit: number) => Math.min(limit, Math.max(-limit, value)) || 0;
  return { x: clamp(translation.x, limitX), y: clamp(translation.y, limitY) };
}

export function pinchScale(startScale: number, startDistance: number, distance: number): number {
  if (!(startDistance > 0)) return clampImageScale(startScale);
  return clampImageScale((startScale * distance) / startDistance);
}

export function distanceBetween(a: Point, b: Point): number {
  return Math.hypot(a.x - b.x, a.y - b.y);
}
