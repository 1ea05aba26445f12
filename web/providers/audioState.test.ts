import { audioReducer, initialAudioState, shownPosition, type AudioAction, type AudioState } from './audioState';

const track = { uri: 'http://127.0.0.1:8787/media/a.mp3', title: 'درس اول' };

function run(...actions: AudioAction[]): AudioState {
  return actions.reduce(audioReducer, initialAudioState);
}

const at = (currentTime: number): AudioAction => ({ type: 'progress', currentTime });

const loaded600: AudioAction[] = [
  { type: 'play', track },
  { type: 'loaded', duration: 600 },
];

describe('audioReducer', () => {
  it('restarts the same track: position 0, no length, playing, reloaded', () => {
    const before = run(...loaded600, { type: 'progress', currentTime: 120 }, { type: 'toggle' });
    const after = audioReducer(before, { type: 'play', track });
    expect(after).toMatchObject({ track, playing: true, position: 0, duration: 0, holding: false });
    expect(after.loadId).toBe(before.loadId + 1);
  });

  it.each([
    [-5, 0],
    [10000, 600],
    [42.5, 42.5],
    ['30', 30],
  ])('seekAudio(%p) on a 600 s track moves to %p and holds', (value, target) => {
    const state = run(...loaded600, { type: 'seek', value });
    expect(state).toMatchObject({ position: target, holding: true, seekTarget: target });
    expect(state.seekRequest?.time).toBe(target);
    expect(state.holdTimer).not.toBe(0);
  });

  it.each([
    ['before the length is known', [{ type: 'play', track } as AudioAction], 50],
    ['with a value that is not a number', loaded600, Number.NaN],
    ['with an infinite value', loaded600, Number.POSITIVE_INFINITY],
  ])('a seek %s does nothing', (_name, setup, value) => {
    const state = run(...setup, { type: 'seek', value });
    expect(state).toMatchObject({ position: 0, holding: false, seekRequest: null });
  });

  it('ignores progress during a hold and counts it again once the hold expires', () => {
    const held = run(...loaded600, { type: 'progress', currentTime: 10 }, { type: 'seek', value: 300 });
    const stale = audioReducer(held, { type: 'progress', currentTime: 11 });
    expect(stale.position).toBe(300);
    expect(shownPosition(stale)).toBe(300);

    const expired = audioReducer(stale, { type: 'holdExpired', timer: held.holdTimer });
    const counted = audioReducer(expired, { type: 'progress', currentTime: 301 });
    expect(counted.position).toBe(301);
  });

  it('keeps a newer hold when an older timer expires', () => {
    const first = run(...loaded600, { type: 'seek', value: 100 });
    const second = audioReducer(first, { type: 'seek', value: 200 });
    const afterOldTimer = audioReducer(second, { type: 'holdExpired', timer: first.holdTimer });
    expect(afterOldTimer.holding).toBe(true);
  });

  it.each([
    ['the current time', 305, 300, 305],
    ['the seek time when the current time is missing', Number.NaN, 299, 299],
    ['the seek target when both are missing', undefined, Number.NaN, 300],
  ])('a finished seek takes %s and ends the hold', (_name, currentTime, seekTime, expected) => {
    const state = run(...loaded600, { type: 'seek', value: 300 }, { type: 'seekDone', currentTime, seekTime });
    expect(state).toMatchObject({ position: expected, holding: false, holdTimer: 0 });
  });

  it('ignores playing-state reports while seeking or holding', () => {
    const playing = run(...loaded600);
    expect(audioReducer(playing, { type: 'playbackState', isPlaying: false, isSeeking: true }).playing).toBe(true);
    const held = audioReducer(playing, { type: 'seek', value: 30 });
    expect(audioReducer(held, { type: 'playbackState', isPlaying: false, isSeeking: false }).playing).toBe(true);
    expect(audioReducer(playing, { type: 'playbackState', isPlaying: false, isSeeking: false }).playing).toBe(false);
  });

  it('pauses at the end of the media but keeps the track and its position', () => {
    const state = run(...loaded600, { type: 'progress', currentTime: 600 }, { type: 'stopped' });
    expect(state).toMatchObject({ track, playing: false, position: 600, duration: 600 });
  });

  it('plays a failed track again from where it stood: the same load, asked to load again and resume there', () => {
    const failed = run(...loaded600, { type: 'progress', currentTime: 12 }, { type: 'failed' });
    expect(failed).toMatchObject({ track, playing: false, position: 12 });
    const retried = audioReducer(failed, { type: 'toggle' });
    expect(retried).toMatchObject({ track, playing: true, failed: false, position: 12, duration: 600, loadId: failed.loadId });
    expect(retried.reload).toEqual({ id: expect.any(Number), time: 12 });
    // Recovered once it plays on: pausing and playing it again resumes without a reload.
    const again = run(...loaded600, at(12), { type: 'failed' }, { type: 'toggle' }, at(14), { type: 'toggle' }, { type: 'toggle' });
    expect(again).toMatchObject({ playing: true, position: 14, reload: retried.reload });

    const ended = run(...loaded600, at(600), { type: 'stopped' }, { type: 'toggle' });
    expect(ended).toMatchObject({ playing: true, position: 600, loadId: 1, reload: null });
  });

  it.each<[string, AudioAction[], number]>([
    ['before anything played', [{ type: 'play', track }], 0],
    ['before the length is known', [{ type: 'play', track }, at(3)], 3],
    ['during a seek hold', [...loaded600, at(12), { type: 'seek', value: 300 }], 300],
  ])('a media error %s is played again from where the bar stands', (_name, setup, from) => {
    const state = run(...setup, { type: 'failed' }, { type: 'toggle' });
    expect(state).toMatchObject({ playing: true, failed: false, holding: false, position: from, reload: { time: from } });
  });

  describe('a stall (no sign of life for the silence limit)', () => {
    const silent: AudioAction = { type: 'silent' };

    it('first restarts the same load where it stood, still playing, with no message', () => {
      const before = run(...loaded600, at(0.06));
      const state = audioReducer(before, silent);
      expect(state).toMatchObject({ playing: true, stalled: false, position: 0.06, duration: 600, restartFrom: 0.06 });
      expect(state.reload).toEqual({ id: expect.any(Number), time: 0.06 });
      // The same element, not a new one: a fresh element would need a fresh gesture to play.
      expect(state.loadId).toBe(before.loadId);
    });

    const started = [...loaded600, at(0.06)];
    it.each<[string, AudioAction[], { playing: boolean; stalled: boolean }]>([
      ['a restart that stalls too is told and stops', [...started, silent, silent], { playing: false, stalled: true }],
      ['a restart that barely moves has not recovered', [...started, silent, at(0.5), silent], { playing: false, stalled: true }],
      ['playback that ran on after the restart earns the next stall a restart', [...started, silent, at(1.2), at(40), silent], { playing: true, stalled: false }],
      ['a start stall before the length is known is restarted too', [{ type: 'play', track }, silent], { playing: true, stalled: false }],
    ])('%s', (_name, actions, expected) => {
      expect(run(...actions)).toMatchObject(expected);
    });

    it('a press on play after the message restarts from where it stopped; the next stall is told at once', () => {
      const told = run(...loaded600, at(7), silent, silent);
      const pressed = audioReducer(told, { type: 'toggle' });
      expect(pressed).toMatchObject({ playing: true, stalled: false, position: 7, loadId: told.loadId });
      expect(pressed.reload).toMatchObject({ time: 7 });
      expect(pressed.reload?.id).not.toBe(told.reload?.id);
      expect(audioReducer(pressed, silent)).toMatchObject({ playing: false, stalled: true });
    });

    it.each<[string, AudioAction]>([
      ['another track', { type: 'play', track }],
      ['closing the bar', { type: 'close' }],
    ])('%s clears the message and the spent restart', (_name, action) => {
      const state = run(...loaded600, silent, silent, action);
      expect(state).toMatchObject({ stalled: false, restartFrom: null, reload: null });
    });

    it('does nothing without a track', () => {
      expect(run(silent)).toBe(initialAudioState);
    });
  });

  it('closes: no track, not playing, everything back to 0', () => {
    const state = run(...loaded600, { type: 'seek', value: 100 }, { type: 'close' });
    expect(state).toMatchObject({ track: null, playing: false, position: 0, duration: 0, holding: false });
  });

  it.each([
    [0, 0],
    [-3, 0],
    [Number.NaN, 0],
    [5000, 1],
  ])('without a length the shown position %p is clamped to [0, 1] -> %p', (position, shown) => {
    const state = { ...run({ type: 'play', track }), position };
    expect(shownPosition(state)).toBe(shown);
  });

  it.each([
    ['NaN', Number.NaN],
    ['0', 0],
    ['negative', -1],
    ['infinite', Number.POSITIVE_INFINITY],
  ])('a reported length of %s counts as missing', (_name, duration) => {
    expect(run({ type: 'play', track }, { type: 'loaded', duration }).duration).toBe(0);
  });

  describe('slider drag', () => {
    const playingAt100 = [...loaded600, { type: 'progress', currentTime: 100 } as AudioAction];

    it('freezes the shown time during the drag and seeks to the final value', () => {
      let state = run(...playingAt100, { type: 'dragStart', value: 100 });
      expect(state).toMatchObject({ holding: true, holdTimer: 0, seekTarget: null });
      state = audioReducer(state, { type: 'dragValue', value: 250 });
      state = audioReducer(state, { type: 'progress', currentTime: 101 });
      expect(state.pendingPosition).toBe(250);
      expect(shownPosition(state)).toBe(100);

      state = audioReducer(state, { type: 'dragEnd', value: 700 });
      expect(state).toMatchObject({ position: 600, holding: true, seekTarget: 600 });
      expect(state.holdTimer).not.toBe(0);
    });

    it('does not jump back to the target of an earlier seek when a drag starts', () => {
      const state = run(
        ...loaded600,
        { type: 'seek', value: 50 },
        { type: 'seekDone', currentTime: 50, seekTime: 50 },
        { type: 'progress', currentTime: 80 },
        { type: 'dragStart', value: 80 },
      );
      expect(shownPosition(state)).toBe(80);
    });

    it('ends on the pending position when the final value is not a number', () => {
      const state = run(
        ...playingAt100,
        { type: 'dragStart', value: 100 },
        { type: 'dragValue', value: 420 },
        { type: 'dragEnd', value: Number.NaN },
      );
      expect(state.position).toBe(420);
    });

    it('does nothing without a length', () => {
      const state = run(
        { type: 'play', track },
        { type: 'dragStart', value: 0.5 },
        { type: 'dragValue', value: 0.7 },
        { type: 'dragEnd', value: 0.7 },
      );
      expect(state).toMatchObject({ holding: false, position: 0, seekRequest: null });
    });
  });
});
