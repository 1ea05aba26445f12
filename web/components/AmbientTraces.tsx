import { useEffect, useRef } from 'react';
import { StyleSheet, View } from 'react-native';
import { usePlaybackActive } from '@/hooks/usePlaybackActive';
import { useReducedMotion } from '@/hooks/useReducedMotion';
import { glow } from './color';
import { buildTraceSchedule, playTraceSchedule, type TraceEvent, type TraceSide, type TraceState } from './traceSchedule';

const schedules = new Map<string, TraceEvent[]>();

function scheduleFor(travel: number, pixelRatio: number): TraceEvent[] {
  const key = `${travel}@${pixelRatio}`;
  let schedule = schedules.get(key);
  if (!schedule) {
    schedule = buildTraceSchedule(travel, pixelRatio);
    schedules.set(key, schedule);
  }
  return schedule;
}

const browserClock = {
  now: () => performance.now(),
  setTimeout: (run: () => void, ms: number) => setTimeout(run, ms),
  clearTimeout: (handle: unknown) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

/**
 * Two thin streaks of light that travel along the tab bar's edges, one 14 s cycle after
 * another. Each change is written straight to the streak's element, only when it moves by a
 * whole device pixel or its opacity changes visibly: a few writes a second while a streak
 * travels, none while it waits, and none at all while the app is inactive or the user asks
 * for reduced motion. A per-frame animation here costs whole cores without a GPU.
 */
export function AmbientTraces({ color, travel }: { color: string; travel: number }) {
  const active = usePlaybackActive();
  const reducedMotion = useReducedMotion();
  const leftRef = useRef<View>(null);
  const rightRef = useRef<View>(null);
  const phase = useRef(0);

  useEffect(() => {
    const nodes: Record<TraceSide, HTMLElement | null> = {
      left: leftRef.current as unknown as HTMLElement | null,
      right: rightRef.current as unknown as HTMLElement | null,
    };
    const written: Partial<Record<TraceSide, TraceState>> = {};
    const write = (side: TraceSide, state: TraceState) => {
      const node = nodes[side];
      if (!node?.style) return;
      const before = written[side];
      if (before?.y !== state.y) node.style.transform = `translateY(${state.y}px)`;
      if (before?.opacity !== state.opacity) node.style.opacity = String(state.opacity);
      written[side] = state;
    };
    if (reducedMotion) {
      write('left', { y: 0, opacity: 0 });
      write('right', { y: 0, opacity: 0 });
      return;
    }
    if (!active) return;
    const ratio = typeof window !== 'undefined' && window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
    const stop = playTraceSchedule(scheduleFor(travel, ratio), write, browserClock, phase.current);
    return () => {
      phase.current = stop();
    };
  }, [active, reducedMotion, travel]);

  const streak = { backgroundColor: color, boxShadow: glow(color, 5) };
  return (
    <View pointerEvents="none" style={styles.traces}>
      <View ref={leftRef} testID="tab-bar-trace-left" style={[styles.streak, styles.leftStreak, streak]} />
      <View ref={rightRef} testID="tab-bar-trace-right" style={[styles.streak, styles.rightStreak, streak]} />
    </View>
  );
}

const styles = StyleSheet.create({
  traces: { position: 'absolute', top: 0, right: 0, bottom: 0, left: 0, borderRadius: 28, overflow: 'hidden' },
  streak: { position: 'absolute', width: 1, height: 18, borderRadius: 2, opacity: 0 },
  leftStreak: { left: 0, bottom: 0 },
  rightStreak: { right: 0, top: 0 },
});
