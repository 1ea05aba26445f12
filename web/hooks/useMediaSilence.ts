import { useCallback, useEffect, useRef, type RefObject } from 'react';

import {
  endedEarly, isSilent, RESTING, seekIsStuck, SILENCE_LIMIT_MS, watchSilence, type PlaySpan, type SilenceEvent,
  type SilenceState,
} from './mediaSilence';

const SAMPLE_MS = 1_000;

function bufferedEnd(media: HTMLMediaElement): number {
  try {
    const ranges = media.buffered;
    return ranges && ranges.length > 0 ? ranges.end(ranges.length - 1) : 0;
  } catch {
    return 0;
  }
}

function holdsPosition(media: HTMLMediaElement): boolean {
  try {
    const ranges = media.buffered;
    for (let i = 0; i < ranges.length; i += 1) {
      if (media.currentTime >= ranges.start(i) && media.currentTime < ranges.end(i)) return true;
    }
  } catch {
    // An element without ranges holds nothing.
  }
  return false;
}

export type MediaSilence = {
  /** Call right before asking the element to play: a source that never starts is then caught too. */
  expectPlay: () => void;
  /** A refused start (the page's autoplay rules): nothing is owed. */
  refused: () => void;
  /** Data arrived by a way the element does not report (a stream player's segments). */
  noteData: () => void;
  /** Read when the element ends: whether it got there sooner than playback could (a break). */
  endedEarly: () => boolean;
};

/**
 * Applies the silence rule (mediaSilence.ts) to a media element: while it is meant to
 * play, it is sampled once a second, and `onSilent` runs once when it has shown no sign of
 * life for the limit. The sampling runs only while the element is meant to play.
 */
export function useMediaSilence(
  mediaRef: RefObject<HTMLMediaElement | null>,
  onSilent: () => void,
  limitMs: number = SILENCE_LIMIT_MS,
): MediaSilence {
  const state = useRef<SilenceState>(RESTING);
  const span = useRef<PlaySpan | null>(null);
  const timer = useRef<ReturnType<typeof setInterval> | null>(null);
  // When the element was first seen seeking in the current seek (ms), or null.
  const seekingSince = useRef<number | null>(null);
  const silentRef = useRef(onSilent);
  silentRef.current = onSilent;

  const stopTimer = () => {
    if (timer.current !== null) clearInterval(timer.current);
    timer.current = null;
  };

  const feed = useCallback((event: SilenceEvent) => {
    state.current = watchSilence(state.current, event);
    if (!state.current.watching) {
      stopTimer();
      return;
    }
    if (timer.current !== null) return;
    timer.current = setInterval(() => {
      const media = mediaRef.current;
      const now = Date.now();
      if (media) {
        // A stuck seek is asked again at the same place; the silence rule still counts meanwhile.
        seekingSince.current = media.seeking ? (seekingSince.current ?? now) : null;
        if (seekIsStuck(seekingSince.current, now, holdsPosition(media))) {
          seekingSince.current = now;
          const target = media.currentTime;
          media.currentTime = target;
        }
        state.current = watchSilence(state.current, {
          type: 'sample',
          now,
          position: media.currentTime || 0,
          buffered: bufferedEnd(media),
        });
      }
      if (isSilent(state.current, now, limitMs)) {
        state.current = RESTING;
        stopTimer();
        silentRef.current();
      }
    }, SAMPLE_MS);
  }, [mediaRef, limitMs]);

  useEffect(() => {
    const media = mediaRef.current;
    if (!media) return;
    // Where playback last set off at its own pace.
    const markSpan = () => {
      span.current = { at: Date.now(), position: media.currentTime || 0, rate: media.playbackRate || 1 };
    };
    const onPlay = () => {
      markSpan();
      feed({ type: 'play', now: Date.now() });
    };
    const onRest = () => feed({ type: 'rest' });
    const onData = () => feed({ type: 'data', now: Date.now() });
    const resting = ['pause', 'ended', 'error', 'emptied'];
    media.addEventListener('play', onPlay);
    media.addEventListener('progress', onData);
    media.addEventListener('seeked', markSpan);
    media.addEventListener('ratechange', markSpan);
    for (const name of resting) media.addEventListener(name, onRest);
    return () => {
      media.removeEventListener('play', onPlay);
      media.removeEventListener('progress', onData);
      media.removeEventListener('seeked', markSpan);
      media.removeEventListener('ratechange', markSpan);
      for (const name of resting) media.removeEventListener(name, onRest);
      state.current = RESTING;
      stopTimer();
    };
  }, [mediaRef, feed]);

  return {
    expectPlay: useCallback(() => feed({ type: 'play', now: Date.now() }), [feed]),
    refused: useCallback(() => feed({ type: 'rest' }), [feed]),
    noteData: useCallback(() => feed({ type: 'data', now: Date.now() }), [feed]),
    endedEarly: useCallback(() => {
      const media = mediaRef.current;
      return !!media && endedEarly(span.current, Date.now(), media.currentTime);
    }, [mediaRef]),
  };
}
