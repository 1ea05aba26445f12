import { useThree } from '@react-three/fiber';
import { useEffect, type MutableRefObject } from 'react';
import type { PerspectiveCamera } from 'three';

import { activeMs, turnFrameDue, turnFrameIntervalMs, type ActiveClock } from './ecuPacing';

/** The turn's time base, shared by the mesh that draws the angle and the pacer that asks for frames. */
export type TurnFrames = {
  clock: MutableRefObject<ActiveClock>;
  /** Active time at the last drawn frame; null before the first. */
  drawnAtMs: MutableRefObject<number | null>;
};

/**
 * Asks the canvas for a frame whenever the turn since the last drawn frame moves the model's
 * outline by about a device pixel, checked once per display frame while `running`. The first
 * check draws at once, so a model scrolled back into view shows the angle it has reached.
 */
export function TurnPacer({ running, radius, frames }: { running: boolean; radius: number | null; frames: TurnFrames }) {
  const invalidate = useThree((state) => state.invalidate);
  const camera = useThree((state) => state.camera) as PerspectiveCamera;
  const heightPx = useThree((state) => state.size.height * state.viewport.dpr);

  useEffect(() => {
    if (!running || !radius) return undefined;
    const intervalMs = turnFrameIntervalMs({
      radius,
      cameraDistance: camera.position.length(),
      fovDegrees: camera.fov,
      heightPx,
    });
    let request = 0;
    let lastTick: number | null = null;
    const tick = (time: number) => {
      request = requestAnimationFrame(tick);
      const displayFrameMs = lastTick === null ? 0 : time - lastTick;
      lastTick = time;
      const drawnAt = frames.drawnAtMs.current;
      const now = activeMs(frames.clock.current, performance.now());
      if (drawnAt === null || turnFrameDue(now - drawnAt, intervalMs, displayFrameMs)) invalidate();
    };
    invalidate();
    request = requestAnimationFrame(tick);
    return () => cancelAnimationFrame(request);
  }, [running, radius, camera, heightPx, invalidate, frames]);

  return null;
}
