// Pure state of the application-wide audio player. The provider keeps it in a
// reducer and runs the two side effects it describes: the player seek named by
// `seekRequest` and the hold timer named by `holdTimer`.

export type AudioTrack = {
  uri: string;
  title: string;
  subtitle?: string;
  /** Fetch the file without cookies (a file on another platform host that allows it by CORS). */
  withoutCredentials?: boolean;
};

export type AudioState = {
  track: AudioTrack | null;
  playing: boolean;
  position: number;
  duration: number;
  // Bumped by every playAudio, so the player reloads even the same address.
  loadId: number;
  // The player reported a media error: its element holds a broken load, so the next play
  // loads the source again and resumes where the bar stands.
  failed: boolean;
  // A start or a stream that stalled (no sign of life for the silence limit) is first
  // restarted where it stood: this asks the player to load its source afresh on the same
  // element (the web view lets an element the user started play again without a new
  // gesture) and to resume at `time`.
  reload: { id: number; time: number } | null;
  // Where the automatic restart of the current stall resumed; null while one is still owed.
  // Playback that moves on from there has recovered and earns the next stall its restart.
  restartFrom: number | null;
  // The restart stalled too: the bar says so until the user plays again or closes it.
  stalled: boolean;
  // The newest position known, also while the user drags the slider.
  pendingPosition: number;
  // While a hold is on, the bar shows this instead of `position`, so that
  // progress reports from before a seek cannot drag the thumb back.
  heldPosition: number;
  holding: boolean;
  seekTarget: number | null;
  // Non-zero while a timed hold runs; a fresh number for every timer, so a
  // stale expiry cannot end a newer hold.
  holdTimer: number;
  seekRequest: { id: number; time: number } | null;
  seq: number;
};

export type AudioAction =
  | { type: 'play'; track: AudioTrack }
  | { type: 'toggle' }
  | { type: 'close' }
  | { type: 'seek'; value: unknown }
  | { type: 'holdExpired'; timer: number }
  | { type: 'loaded'; duration: unknown }
  | { type: 'progress'; currentTime: unknown }
  | { type: 'seekDone'; currentTime: unknown; seekTime: unknown }
  | { type: 'playbackState'; isPlaying: boolean; isSeeking: boolean }
  | { type: 'stopped' }
  | { type: 'failed' }
  | { type: 'silent' }
  | { type: 'dragStart'; value: unknown }
  | { type: 'dragValue'; value: unknown }
  | { type: 'dragEnd'; value: unknown };

export const SEEK_HOLD_MS = 1800;

/** How far playback must move past a restart before it counts as running again (seconds). */
export const RECOVERED_AFTER_S = 1;

export const initialAudioState: AudioState = {
  track: null,
  playing: false,
  position: 0,
  duration: 0,
  loadId: 0,
  failed: false,
  reload: null,
  restartFrom: null,
  stalled: false,
  pendingPosition: 0,
  heldPosition: 0,
  holding: false,
  seekTarget: null,
  holdTimer: 0,
  seekRequest: null,
  seq: 0,
};

function isFiniteNumber(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value);
}

/** A length the bar can use: a finite number above 0, else 0 ("missing"). */
export function usableDuration(value: unknown): number {
  return isFiniteNumber(value) && value > 0 ? value : 0;
}

function clamp(value: number, max: number): number {
  return Math.min(Math.max(value, 0), max);
}

function endHold(state: AudioState): AudioState {
  return { ...state, holding: false, seekTarget: null, holdTimer: 0 };
}

function seek(state: AudioState, raw: unknown): AudioState {
  const value = Number(raw);
  if (!Number.isFinite(value) || state.duration <= 0) return endHold(state);
  const target = clamp(value, state.duration);
  const seq = state.seq + 2;
  return {
    ...state,
    holding: true,
    pendingPosition: target,
    seekTarget: target,
    heldPosition: target,
    position: target,
    seekRequest: { id: seq - 1, time: target },
    holdTimer: seq,
    seq,
  };
}

function load(state: AudioState, track: AudioTrack): AudioState {
  return {
    ...endHold(state),
    track,
    playing: true,
    position: 0,
    duration: 0,
    pendingPosition: 0,
    heldPosition: 0,
    seekRequest: null,
    loadId: state.loadId + 1,
    failed: false,
    reload: null,
    restartFrom: null,
    stalled: false,
  };
}

// Load the same source again and resume where the bar stands.
function restart(state: AudioState): AudioState {
  const known = isFiniteNumber(state.position) ? Math.max(state.position, 0) : 0;
  const at = state.duration > 0 ? Math.min(known, state.duration) : known;
  const seq = state.seq + 1;
  return {
    ...endHold(state),
    playing: true,
    stalled: false,
    failed: false,
    position: at,
    pendingPosition: at,
    restartFrom: at,
    reload: { id: seq, time: at },
    seq,
  };
}

export function audioReducer(state: AudioState, action: AudioAction): AudioState {
  switch (action.type) {
    case 'play':
      return load(state, action.track);
    case 'toggle':
      // Playing again after a stall or a media error is the user's own restart, from where it stopped.
      if (!state.playing && (state.stalled || state.failed) && state.track) return restart(state);
      return { ...state, playing: !state.playing };
    case 'close':
      return {
        ...endHold(state),
        track: null,
        playing: false,
        failed: false,
        reload: null,
        restartFrom: null,
        stalled: false,
        position: 0,
        duration: 0,
        pendingPosition: 0,
        heldPosition: 0,
        seekRequest: null,
      };
    case 'seek':
      return seek(state, action.value);
    case 'holdExpired':
      return state.holding && state.holdTimer === action.timer ? endHold(state) : state;
    case 'loaded':
      return { ...state, duration: usableDuration(action.duration) };
    case 'progress': {
      if (!isFiniteNumber(action.currentTime) || state.holding) return state;
      const recovered = state.restartFrom !== null && action.currentTime - state.restartFrom >= RECOVERED_AFTER_S;
      return {
        ...state,
        pendingPosition: action.currentTime,
        position: action.currentTime,
        restartFrom: recovered ? null : state.restartFrom,
      };
    }
    case 'seekDone': {
      const value = isFiniteNumber(action.currentTime)
        ? action.currentTime
        : isFiniteNumber(action.seekTime)
          ? action.seekTime
          : (state.seekTarget ?? 0);
      const next = isFiniteNumber(value)
        ? { ...state, pendingPosition: value, position: value, heldPosition: value }
        : state;
      return endHold(next);
    }
    case 'playbackState':
      if (action.isSeeking || state.holding) return state;
      return { ...state, playing: action.isPlaying };
    case 'stopped':
      return { ...state, playing: false };
    case 'failed':
      return { ...state, playing: false, failed: true };
    case 'silent':
      // Never paused in silence: restarted once, and told when that stalls too.
      if (!state.track) return state;
      if (state.restartFrom === null) return restart(state);
      return { ...endHold(state), playing: false, stalled: true };
    case 'dragStart': {
      if (state.duration <= 0) return endHold(state);
      const from = isFiniteNumber(action.value) ? action.value : state.position;
      return {
        ...state,
        holdTimer: 0,
        holding: true,
        seekTarget: null,
        // Freeze the shown time where it is now; progress is ignored until the drag ends.
        heldPosition: shownPosition(state),
        pendingPosition: clamp(from, state.duration),
      };
    }
    case 'dragValue':
      if (!state.holding || state.duration <= 0 || !isFiniteNumber(action.value)) return state;
      return { ...state, pendingPosition: clamp(action.value, state.duration) };
    case 'dragEnd':
      if (state.duration <= 0) return endHold(state);
      return seek(
        state,
        isFiniteNumber(action.value) ? clamp(action.value, state.duration) : state.pendingPosition,
      );
  }
}

/** The position the bar shows: finite, within [0, duration] (or [0, 1] without a length). */
export function shownPosition(state: AudioState): number {
  const raw = state.holding ? state.heldPosition : state.position;
  const value = isFiniteNumber(raw) ? raw : 0;
  return clamp(value, state.duration > 0 ? state.duration : 1);
}
