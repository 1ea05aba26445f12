import { useEffect, useRef } from 'react';

import { useMediaSilence } from '@/hooks/useMediaSilence';
import { useReleaseMediaOnUnmount } from '@/hooks/useReleaseMediaOnUnmount';

export const PROGRESS_INTERVAL_MS = 500;

export type HiddenAudioPlayerProps = {
  uri: string;
  /** "anonymous": fetch without cookies (the file's host must allow it by CORS). */
  crossOrigin?: 'anonymous';
  paused: boolean;
  // A new id asks the player to move to `time`.
  seekRequest: { id: number; time: number } | null;
  // A new id asks the player to load its source afresh on the same element and resume at `time`.
  reload: { id: number; time: number } | null;
  onLoad: (duration: number) => void;
  onProgress: (currentTime: number) => void;
  onSeek: (currentTime: number, seekTime: number) => void;
  onPlaybackStateChanged: (isPlaying: boolean, isSeeking: boolean) => void;
  onEnd: () => void;
  onError: () => void;
  /** Asked to play, it showed no sign of life for the silence limit (never started, or stalled). */
  onStall: () => void;
};

const hiddenStyle = {
  position: 'absolute',
  width: 1,
  height: 1,
  opacity: 0,
  pointerEvents: 'none',
} as const;

/**
 * The page's media element without controls, 1 by 1 and transparent. Mount it
 * with a new key to reload the same address from the start.
 */
export function HiddenAudioPlayer({
  uri,
  crossOrigin,
  paused,
  seekRequest,
  reload,
  onLoad,
  onProgress,
  onSeek,
  onPlaybackStateChanged,
  onEnd,
  onError,
  onStall,
}: HiddenAudioPlayerProps) {
  const mediaRef = useRef<HTMLAudioElement | null>(null);
  const lastSeekTime = useRef<number>(Number.NaN);
  // Where a reload resumes once the fresh load knows its length; null when it starts at 0.
  const resumeAt = useRef<number | null>(null);
  const pausedRef = useRef(paused);
  pausedRef.current = paused;
  const callbacks = useRef({ onProgress, onPlaybackStateChanged, onStall });
  callbacks.current = { onProgress, onPlaybackStateChanged, onStall };
  // The bar decides what a stall leads to: a restart, or its message.
  const silence = useMediaSilence(mediaRef, () => callbacks.current.onStall());
  const silenceRef = useRef(silence);
  silenceRef.current = silence;

  const startPlaying = (media: HTMLMediaElement, isCurrent: () => boolean) => {
    silenceRef.current.expectPlay();
    const started = media.play();
    // The page's autoplay rules may refuse the start; then the bar must not claim it plays.
    if (started && typeof started.catch === 'function') {
      started.catch(() => {
        if (media.paused) silenceRef.current.refused();
        if (isCurrent() && media.paused) callbacks.current.onPlaybackStateChanged(false, false);
      });
    }
  };

  // Before the play effect below, so a reload asked together with a play is loaded first.
  useEffect(() => {
    const media = mediaRef.current;
    if (!media || !reload) return;
    let current = true;
    resumeAt.current = reload.time > 0 ? reload.time : null;
    media.load();
    if (!pausedRef.current) startPlaying(media, () => current);
    return () => {
      current = false;
    };
    // Only a new request reloads; `startPlaying` reads everything else through refs.
  }, [reload]);

  useEffect(() => {
    const media = mediaRef.current;
    if (!media) return;
    let current = true;
    if (paused) media.pause();
    else startPlaying(media, () => current);
    return () => {
      current = false;
    };
  }, [paused, uri]);

  useEffect(() => {
    const media = mediaRef.current;
    if (!media || !seekRequest) return;
    lastSeekTime.current = seekRequest.time;
    try {
      media.currentTime = seekRequest.time;
    } catch {
      // A media element without data refuses the seek; the hold timer releases the bar.
    }
  }, [seekRequest]);

  // The poll runs only while the bar plays: a paused bar left open costs nothing.
  useEffect(() => {
    if (paused) return;
    const timer = setInterval(() => {
      const media = mediaRef.current;
      if (media && !media.paused) callbacks.current.onProgress(media.currentTime);
    }, PROGRESS_INTERVAL_MS);
    return () => clearInterval(timer);
  }, [paused]);

  useReleaseMediaOnUnmount(mediaRef);

  const reportState = () => {
    const media = mediaRef.current;
    if (!media) return;
    // The poll stops with playback; report where it stopped (the very end, after the last poll).
    if (media.paused) onProgress(media.currentTime);
    onPlaybackStateChanged(!media.paused, media.seeking);
  };

  return (
    <audio
      ref={mediaRef}
      src={uri}
      crossOrigin={crossOrigin}
      preload="auto"
      style={hiddenStyle}
      data-testid="audio-player"
      onLoadedMetadata={(event) => {
        const media = event.currentTarget;
        onLoad(media.duration);
        const at = resumeAt.current;
        resumeAt.current = null;
        if (at === null) return;
        lastSeekTime.current = Number.isFinite(media.duration) ? Math.min(at, media.duration) : at;
        media.currentTime = lastSeekTime.current;
      }}
      onSeeked={(event) => onSeek(event.currentTarget.currentTime, lastSeekTime.current)}
      onPlay={reportState}
      onPause={reportState}
      onEnded={() => {
        const media = mediaRef.current;
        if (media) onProgress(media.currentTime);
        onEnd();
      }}
      onError={onError}
    />
  );
}
