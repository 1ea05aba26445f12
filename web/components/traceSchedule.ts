import { Easing } from 'react-native';

/** One pass of the tab bar's ambient light traces, in milliseconds. */
export const TRACE_CYCLE_MS = 14000;

/** Opacity is drawn in steps of this size: finer steps are not visible on a 1-pixel streak. */
export const TRACE_OPACITY_STEP = 0.1;

export type TraceSide = 'left' | 'right';

export type TraceState = { y: number; opacity: number };

/** A change of one streak's drawn state, `at` milliseconds into the cycle. */
export type TraceEvent = TraceState & { at: number; side: TraceSide };

const easeInOut = Easing.inOut(Easing.ease);

function piecewise(value: number, input: number[], output: number[]): number {
  if (value <= input[0]) return output[0];
  for (let i = 1; i < input.length; i++) {
    if (value <= input[i]) {
      const span = input[i] - input[i - 1];
      const share = span === 0 ? 1 : (value - input[i - 1]) / span;
      return output[i - 1] + (output[i] - output[i - 1]) * share;
    }
  }
  return output[output.length - 1];
}

/**
 * The exact state of both streaks at `elapsed` ms into the cycle: the left one rises by
 * `travel` from the bottom-left corner in the first half, the right one falls by `travel`
 * from the top-right corner in the second, each fading in and out at the ends of its run.
 */
export function traceStateAt(elapsed: number, travel: number): Record<TraceSide, TraceState> {
  const value = easeInOut(Math.min(Math.max(elapsed / TRACE_CYCLE_MS, 0), 1));
  return {
    left: {
      y: piecewise(value, [0, 0.5, 1], [0, -travel, -travel]),
      opacity: piecewise(value, [0, 0.015, 0.485, 0.5, 1], [0, 1, 1, 0, 0]),
    },
    right: {
      y: piecewise(value, [0, 0.5, 1], [0, 0, travel]),
      opacity: piecewise(value, [0, 0.5, 0.515, 0.985, 1], [0, 0, 1, 1, 0]),
    },
  };
}

/** The state as drawn: whole device pixels and visible opacity steps. */
export function drawnState(state: TraceState, pixelRatio: number): TraceState {
  const steps = Math.round(state.opacity / TRACE_OPACITY_STEP);
  return {
    y: Math.round(state.y * pixelRatio) / pixelRatio + 0,
    opacity: Math.round(steps * TRACE_OPACITY_STEP * 100) / 100,
  };
}

/**
 * Every change of the drawn state over one cycle, in time order, sampled each millisecond.
 * The first event of each side (at 0) is its starting state. While a streak waits, it has
 * no events, so nothing needs to run.
 */
export function buildTraceSchedule(travel: number, pixelRatio: number): TraceEvent[] {
  const ratio = pixelRatio > 0 && Number.isFinite(pixelRatio) ? pixelRatio : 1;
  const events: TraceEvent[] = [];
  const last: Partial<Record<TraceSide, TraceState>> = {};
  for (let at = 0; at < TRACE_CYCLE_MS; at++) {
    const exact = traceStateAt(at, travel);
    for (const side of ['left', 'right'] as const) {
      const drawn = drawnState(exact[side], ratio);
      const previous = last[side];
      if (previous && previous.y === drawn.y && previous.opacity === drawn.opacity) continue;
      last[side] = drawn;
      events.push({ at, side, ...drawn });
    }
  }
  return events;
}

/** The drawn state of each side at `phase` ms into the cycle. */
export function scheduledStateAt(schedule: TraceEvent[], phase: number): Record<TraceSide, TraceState> {
  const state: Record<TraceSide, TraceState> = { left: { y: 0, opacity: 0 }, right: { y: 0, opacity: 0 } };
  for (const event of schedule) {
    if (event.at > phase) break;
    state[event.side] = { y: event.y, opacity: event.opacity };
  }
  return state;
}

export type TraceWriter = (side: TraceSide, state: TraceState) => void;

export type TraceClock = {
  now: () => number;
  setTimeout: (run: () => void, ms: number) => unknown;
  clearTimeout: (handle: unknown) => void;
};

/**
 * Plays the schedule from `startPhase`, writing each change when it is due and sleeping in
 * between (no per-frame work). Returns a stop function that gives the phase reached, so a
 * paused loop resumes where it stopped.
 */
export function playTraceSchedule(
  schedule: TraceEvent[],
  write: TraceWriter,
  clock: TraceClock,
  startPhase = 0,
): () => number {
  const origin = clock.now() - (((startPhase % TRACE_CYCLE_MS) + TRACE_CYCLE_MS) % TRACE_CYCLE_MS);
  const phaseNow = () => (clock.now() - origin) % TRACE_CYCLE_MS;
  let handle: unknown = null;
  let stopped = false;

  const initial = scheduledStateAt(schedule, phaseNow());
  write('left', initial.left);
  write('right', initial.right);
  let index = schedule.findIndex((event) => event.at > phaseNow());
  let cycleStart = clock.now() - phaseNow();
  if (index < 0) {
    index = 0;
    cycleStart += TRACE_CYCLE_MS;
  }

  const step = () => {
    if (stopped || schedule.length === 0) return;
    const now = clock.now();
    // A late timer (a busy page) skips to the newest state instead of replaying every step.
    const due: Partial<Record<TraceSide, TraceState>> = {};
    if (now - cycleStart >= 2 * TRACE_CYCLE_MS) {
      cycleStart += Math.floor((now - cycleStart) / TRACE_CYCLE_MS - 1) * TRACE_CYCLE_MS;
    }
    while (cycleStart + schedule[index].at <= now) {
      const event = schedule[index];
      due[event.side] = { y: event.y, opacity: event.opacity };
      index += 1;
      if (index === schedule.length) {
        index = 0;
        cycleStart += TRACE_CYCLE_MS;
      }
    }
    if (due.left) write('left', due.left);
    if (due.right) write('right', due.right);
    handle = clock.setTimeout(step, cycleStart + schedule[index].at - now);
  };
  step();

  return () => {
    stopped = true;
    if (handle !== null) clock.clearTimeout(handle);
    return phaseNow();
  };
}
