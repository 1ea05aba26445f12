import {
  buildTraceSchedule,
  playTraceSchedule,
  scheduledStateAt,
  TRACE_CYCLE_MS,
  TRACE_OPACITY_STEP,
  traceStateAt,
  type TraceEvent,
  type TraceSide,
  type TraceState,
} from './traceSchedule';

const SIDES: TraceSide[] = ['left', 'right'];

describe('trace schedule', () => {
  it.each([
    [54, 1],
    [46, 2],
    [54, 1.5],
  ])('over one cycle (travel %p, pixel ratio %p) moves by whole device pixels and follows the curve', (travel, ratio) => {
    const schedule = buildTraceSchedule(travel, ratio);
    for (const side of SIDES) {
      const events = schedule.filter((event) => event.side === side);
      for (let i = 1; i < events.length; i++) {
        const moved = Math.abs(events[i].y - events[i - 1].y) * ratio;
        expect(Math.abs(moved - Math.round(moved))).toBeLessThan(1e-9);
        expect(moved).toBeLessThanOrEqual(1 + 1e-9);
      }
      for (const event of events) expect(Math.abs(event.y * ratio - Math.round(event.y * ratio))).toBeLessThan(1e-9);
    }
    // What is on screen at any moment stays within half a device pixel and half an opacity step of the curve.
    for (let at = 0; at < TRACE_CYCLE_MS; at += 7) {
      const drawn = scheduledStateAt(schedule, at);
      const exact = traceStateAt(at, travel);
      for (const side of SIDES) {
        expect(Math.abs(drawn[side].y - exact[side].y)).toBeLessThanOrEqual(0.5 / ratio + 1e-9);
        expect(Math.abs(drawn[side].opacity - exact[side].opacity)).toBeLessThanOrEqual(TRACE_OPACITY_STEP / 2 + 1e-9);
      }
    }
    // A few changes a second, not one per frame (60 × 14 = 840).
    expect(schedule.length).toBeLessThan(travel * ratio * 2 + 60);
  });

  it('runs the left streak up in the first half and the right one down in the second', () => {
    const table: [number, TraceSide, TraceState][] = [
      [0, 'left', { y: 0, opacity: 0 }],
      [0, 'right', { y: 0, opacity: 0 }],
      // The eased value at a quarter of the cycle is about 0.157, at three quarters about 0.843.
      [3500, 'left', { y: -17, opacity: 1 }],
      [3500, 'right', { y: 0, opacity: 0 }],
      [7000, 'left', { y: -54, opacity: 0 }],
      [10500, 'right', { y: 37, opacity: 1 }],
      [10500, 'left', { y: -54, opacity: 0 }],
      [13999, 'right', { y: 54, opacity: 0 }],
    ];
    const schedule = buildTraceSchedule(54, 1);
    for (const [at, side, expected] of table) {
      expect({ at, side, ...scheduledStateAt(schedule, at)[side] }).toEqual({ at, side, ...expected });
    }
  });
});

function fakeClock() {
  let now = 1000;
  let timer: { run: () => void; at: number } | null = null;
  return {
    clock: {
      now: () => now,
      setTimeout: (run: () => void, ms: number) => {
        timer = { run, at: now + ms };
        return timer;
      },
      clearTimeout: (handle: unknown) => {
        if (handle === timer) timer = null;
      },
    },
    // Runs due timers up to `until`; `late` delays each timer by that much.
    advance(by: number, late = 0) {
      const until = now + by;
      while (timer && timer.at + late <= until) {
        const due: { run: () => void; at: number } = timer;
        timer = null;
        now = due.at + late;
        due.run();
      }
      now = Math.max(now, until);
    },
    get now() {
      return now;
    },
    pending: () => timer !== null,
  };
}

describe('playing the schedule', () => {
  const schedule = buildTraceSchedule(54, 1);
  const record = () => {
    const writes: (TraceEvent & { t: number })[] = [];
    return { writes, writer: (t: () => number) => (side: TraceSide, state: TraceState) => writes.push({ side, at: 0, t: t(), ...state }) };
  };

  it('writes each change when it is due and sleeps in between', () => {
    const fake = fakeClock();
    const { writes, writer } = record();
    playTraceSchedule(schedule, writer(() => fake.now - 1000), fake.clock);
    fake.advance(TRACE_CYCLE_MS);
    // The starting state, every later change at its time, then the next cycle's start.
    const expected = [
      ...schedule.filter((event) => event.at === 0),
      ...schedule.filter((event) => event.at > 0),
      ...schedule.filter((event) => event.at === 0).map((event) => ({ ...event, at: TRACE_CYCLE_MS })),
    ];
    expect(writes.map(({ side, y, opacity, t }) => ({ side, y, opacity, at: t }))).toEqual(
      expected.map(({ side, y, opacity, at }) => ({ side, y, opacity, at })),
    );
  });

  it('stops writing when stopped and resumes from the phase it reached', () => {
    const fake = fakeClock();
    const first = record();
    const stop = playTraceSchedule(schedule, first.writer(() => fake.now), fake.clock);
    fake.advance(3000);
    const phase = stop();
    expect(phase).toBe(3000);
    const count = first.writes.length;
    fake.advance(5000);
    expect(first.writes.length).toBe(count);
    expect(fake.pending()).toBe(false);

    const resumed = record();
    playTraceSchedule(schedule, resumed.writer(() => fake.now), fake.clock, phase);
    expect(resumed.writes.slice(0, 2)).toMatchObject([
      { side: 'left', ...scheduledStateAt(schedule, 3000).left },
      { side: 'right', ...scheduledStateAt(schedule, 3000).right },
    ]);
  });

  it('writes only the newest state after a late timer', () => {
    const fake = fakeClock();
    const { writes, writer } = record();
    playTraceSchedule(schedule, writer(() => fake.now), fake.clock, 3000);
    writes.length = 0;
    fake.advance(2000, 1500);
    const perTimer = new Map<number, number>();
    for (const write of writes) perTimer.set(write.t, (perTimer.get(write.t) ?? 0) + 1);
    expect(Math.max(...perTimer.values())).toBeLessThanOrEqual(2);
  });
});
