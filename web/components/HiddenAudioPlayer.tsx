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
  onLoad: (duration: number) => void;
  onProgress: (currentTime: number) => void;
  onSeek: (currentTime: number, seekTime: number) => void;
  onPlaybackStateChanged: (isPlaying: boolean, isSeeking: boolean) => void;
  onEnd: () => void;
  onError: () => void;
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
  onLoad,
  onProgress,
  onSeek,
  onPlaybackStateChanged,
  onEnd,
  onError,
}: HiddenAudioPlayerProps) {
  const mediaRef = useRef<HTMLAudioElement | null>(null);
  const lastSeekTime = useRef<number>(Number.NaN);
  const callbacks = useRef({ onProgress, onPlaybackStateChanged, onError });
  callbacks.current = { onProgress, onPlaybackStateChanged, onError };
  // A lesson that never starts or stalls ends like an error: the bar stops without a word.
  const silence = useMediaSilence(mediaRef, () => {
    mediaRef.current?.pause();
    callbacks.current.onError();
  });
  const silenceRef = useRef(silence);
  silenceRef.current = silence;

  useEffect(() => {
    const media = mediaRef.current;
    if (!media) return;
    let current = true;
    if (paused) {
      media.pause();
    } else {
      silenceRef.current.expectPlay();
      const started = media.play();
      // The page's autoplay rules may refuse the start; then the bar must not claim it plays.
      if (started && typeof started.catch === 'function') {
        started.catch(() => {
          if (media.paused) silenceRef.current.refused();
          if (current && media.paused) callbacks.current.onPlaybackStateChanged(false, false);
        });
      }
    }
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
      onLoadedMetadata={(event) => onLoad(event.currentTarget.duration)}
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
