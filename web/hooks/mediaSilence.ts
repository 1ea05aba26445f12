// The silence rule of a media element: once it is asked to play, it must show a sign of
// life (its position moves, or data arrive) at least every SILENCE_LIMIT_MS. A source that
// never starts, and a stream that stalls half-way (the server gone, the connection held
// open without a byte), both break the rule; a slow stream that still delivers does not.
// Pure: the caller feeds the element's events and samples with a clock of its own.

export const SILENCE_LIMIT_MS = 15_000;

export type SilenceState =
  | { watching: false }
  | { watching: true; lastSign: number; position: number | null; buffered: number | null };

export type SilenceEvent =
  /** Asked to play, or the element began to. */
  | { type: 'play'; now: number }
  /** Paused, ended, failed or emptied: nothing is owed until the next play. */
  | { type: 'rest' }
  /** Bytes arrived. */
  | { type: 'data'; now: number }
  /** Where the element stands: its position and how far its buffered data reach (seconds). */
  | { type: 'sample'; now: number; position: number; buffered: number };

export const RESTING: SilenceState = { watching: false };

const moved = (before: number | null, after: number) => before !== null && Number.isFinite(after) && after !== before;

export function watchSilence(state: SilenceState, event: SilenceEvent): SilenceState {
  switch (event.type) {
    case 'rest':
      return RESTING;
    case 'play':
      // A play while already watching is the same request again: the wait goes on.
      return state.watching ? state : { watching: true, lastSign: event.now, position: null, buffered: null };
    case 'data':
      return state.watching ? { ...state, lastSign: event.now } : state;
    case 'sample': {
      if (!state.watching) return state;
      const alive = moved(state.position, event.position) || (state.buffered !== null && event.buffered > state.buffered);
      return {
        watching: true,
        lastSign: alive ? event.now : state.lastSign,
        position: event.position,
        buffered: Math.max(event.buffered, state.buffered ?? 0),
      };
    }
  }
}

/** True once a playing element has shown no sign of life for `limitMs`. */
export function isSilent(state: SilenceState, now: number, limitMs: number = SILENCE_LIMIT_MS): boolean {
  return state.watching && now - state.lastSign >= limitMs;
}

/**
 * Where the element last started moving at its own pace: a play, a seek or a new rate.
 * Wall clock in ms, position in seconds.
 */
export type PlaySpan = { at: number; position: number; rate: number };

/** What a decoder's start-up and the clock's steps may add to the way played. */
export const EARLY_END_SLACK_S = 1.5;

/**
 * Whether an end came sooner than playback could have got there. An engine that loses
 * the rest of a file (the server gone half-way) may call what it has the end and jump to
 * the last second: that end is a break, not the lesson's end.
 */
export function endedEarly(span: PlaySpan | null, now: number, position: number): boolean {
  if (!span || !Number.isFinite(position)) return false;
  const reachable = ((now - span.at) / 1000) * Math.max(span.rate, 0) + EARLY_END_SLACK_S;
  return position - span.position > reachable;
}

/** How long a seek may go unfinished, with its target already buffered, before it is asked again. */
export const STUCK_SEEK_MS = 3_000;

/**
 * Whether a seek should be asked again. WebKitGTK's media-source player can leave a seek made
 * while it is still starting up (hls.js jumps the gap before a stream's first frame) unfinished
 * for good, all of the stream buffered; the same seek asked again completes. `since` is when
 * the element was first seen seeking (ms), `buffered` whether its position lies in its data.
 */
export function seekIsStuck(since: number | null, now: number, buffered: boolean, limitMs: number = STUCK_SEEK_MS): boolean {
  return since !== null && buffered && now - since >= limitMs;
}
