import {
  endedEarly, isSilent, RESTING, seekIsStuck, SILENCE_LIMIT_MS, watchSilence, type PlaySpan, type SilenceEvent,
} from './mediaSilence';

const play = (now: number): SilenceEvent => ({ type: 'play', now });
const data = (now: number): SilenceEvent => ({ type: 'data', now });
const rest: SilenceEvent = { type: 'rest' };
const sample = (now: number, position: number, buffered = 0): SilenceEvent => ({ type: 'sample', now, position, buffered });

function silentAt(events: SilenceEvent[], now: number): boolean {
  return isSilent(events.reduce(watchSilence, RESTING), now);
}

describe('the silence rule', () => {
  it.each<[string, SilenceEvent[], number, boolean]>([
    ['an element never asked to play is never silent', [sample(0, 0)], 60_000, false],
    ['a source that never starts is silent 15 s after the request', [play(1_000), sample(2_000, 0), sample(15_000, 0)], 16_000, true],
    ['... but not a moment before', [play(1_000), sample(2_000, 0)], 15_999, false],
    ['playback that moves is alive', [play(0), sample(1_000, 0), sample(14_000, 0.4), sample(28_000, 6)], 28_500, false],
    ['a stall after the position last moved', [play(0), sample(1_000, 0), sample(3_000, 1.7), sample(17_000, 1.7)], 18_000, true],
    ['a slow stream that still delivers bytes', [play(0), data(10_000), data(20_000), data(30_000)], 40_000, false],
    ['a slow stream whose buffer still grows', [play(0), sample(1_000, 1, 1), sample(14_000, 1, 1.5), sample(27_000, 1, 2)], 29_000, false],
    ['a buffer that shrinks is no sign of life', [play(0), sample(1_000, 1, 3), sample(2_000, 1, 2)], 16_000, true],
    ['data stopping is silence counted from the last byte', [play(0), data(5_000)], 20_000, true],
    ['a pause rests the rule', [play(0), rest], 60_000, false],
    ['a new play after a pause starts a fresh wait', [play(0), rest, play(50_000)], 60_000, false],
    ['a repeated play does not restart the wait', [play(0), play(10_000)], 15_000, true],
    ['data before any play count for nothing', [data(0), play(1_000)], 16_000, true],
    ['the first sample only sets where the element stands', [play(0), sample(14_000, 3)], 15_000, true],
  ])('%s', (_name, events, now, expected) => {
    expect(silentAt(events, now)).toBe(expected);
  });

  it('waits 15 s by default and takes another limit', () => {
    const state = watchSilence(RESTING, play(0));
    expect(SILENCE_LIMIT_MS).toBe(15_000);
    expect(isSilent(state, 15_000)).toBe(true);
    expect(isSilent(state, 4_000, 5_000)).toBe(false);
    expect(isSilent(state, 5_000, 5_000)).toBe(true);
  });
});

describe('an early end', () => {
  it.each<[string, PlaySpan | null, number, number, boolean]>([
    ['a five-second lesson played through in five seconds', { at: 0, position: 0, rate: 1 }, 5_050, 5, false],
    ['the same end reached one second after the start', { at: 0, position: 0, rate: 1 }, 1_100, 5, true],
    ['at twice the speed, two and a half seconds are enough', { at: 0, position: 0, rate: 2 }, 2_600, 5, false],
    ['a seek near the end leaves little to play', { at: 10_000, position: 4.2, rate: 1 }, 10_900, 5, false],
    ['within the slack', { at: 0, position: 0, rate: 1 }, 3_600, 5, false],
    ['nothing known about the start', null, 100, 5, false],
    ['no position', { at: 0, position: 0, rate: 1 }, 100, Number.NaN, false],
  ])('%s', (_name, span, now, position, expected) => {
    expect(endedEarly(span, now, position)).toBe(expected);
  });
});

describe('a stuck seek', () => {
  it.each<[string, number | null, number, boolean, boolean]>([
    ['not seeking', null, 10_000, true, false],
    ['a seek just begun', 1_000, 2_000, true, false],
    ['a seek unfinished for 3 s with its target buffered', 1_000, 4_000, true, true],
    ['a seek that waits for data is no engine fault', 1_000, 60_000, false, false],
  ])('%s', (_name, since, now, buffered, expected) => {
    expect(seekIsStuck(since, now, buffered)).toBe(expected);
  });
});
