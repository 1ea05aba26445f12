import {
  forwardRef,
  useCallback,
  useEffect,
  useImperativeHandle,
  useLayoutEffect,
  useRef,
  useState,
  type CSSProperties,
} from 'react';
import { View, type StyleProp, type ViewStyle } from 'react-native';
import { useMediaSilence } from '@/hooks/useMediaSilence';
import { useTheme } from '@/theme/ThemeProvider';
import { clampSeekTime, formatVideoTime, isHlsAddress, needsStreamPlayer, objectFitFor, type VideoResizeMode } from './appVideoLogic';
import { emptyMediaElement } from '@/hooks/emptyMediaElement';
import { borrowVideoElement, returnVideoElement } from './videoElementPool';
import { focusIsLost } from './a11y/arrivalFocus';

export type AppVideoHandle = {
  seek: (seconds: number) => void;
  play: () => void;
  pause: () => void;
  /** Full screen is the page's own here; nothing to dismiss. */
  dismissFullscreenPlayer: () => void;
};

export type AppVideoProps = {
  source: { uri?: string | null };
  poster?: string;
  controls?: boolean;
  resizeMode?: VideoResizeMode;
  style?: StyleProp<ViewStyle>;
  rate?: number;
  paused?: boolean;
  onProgress?: (data: { currentTime: number }) => void;
  onLoad?: (data: { duration: number }) => void;
  onEnd?: () => void;
  /**
   * The element reported an error (with its event), or the video broke the silence rule
   * (mediaSilence.ts: asked to play, then neither moving nor receiving data for 15 s; no event).
   */
  onError?: (event?: Event) => void;
  /** "anonymous": fetch without cookies (the file's host must allow it by CORS). */
  crossOrigin?: 'anonymous';
};

export const BAR_HIDE_MS = 2600;

function ignoreRefusal(result: Promise<void> | void | undefined, onRefused?: () => void) {
  // The page's autoplay and full-screen rules may refuse; the player just stays as it is.
  if (result && typeof result.catch === 'function') {
    result.catch((error: unknown) => {
      if (error instanceof Error && error.name === 'NotAllowedError') onRefused?.();
    });
  }
}

type StreamPlayer = { destroy: () => void; startLoad: () => void };

// Mirrors an optional prop onto the borrowed element: set while given, removed otherwise.
function reflectAttribute(element: HTMLElement | null, name: string, value: string | undefined) {
  if (!element) return;
  if (value) element.setAttribute(name, value);
  else element.removeAttribute(name);
}

// What the player hears from its element; the element is borrowed, so these are added and
// removed by hand rather than by React.
const VIDEO_EVENTS = ['click', 'play', 'pause', 'volumechange', 'timeupdate', 'loadedmetadata', 'ended', 'error'] as const;
type VideoEventName = (typeof VIDEO_EVENTS)[number];
type VideoListeners = Partial<Record<VideoEventName, (event: Event) => void>>;

// Asked once: whether the engine plays HLS itself, and whether it can be fed through
// Media Source Extensions instead.
let engineMedia: { playsHls: boolean; mediaSource: boolean } | null = null;
function engine() {
  if (!engineMedia) {
    let playsHls = false;
    try {
      playsHls = document.createElement('video').canPlayType('application/vnd.apple.mpegurl') !== '';
    } catch {
      // No media elements at all: nothing plays either way.
    }
    const mediaSource = typeof window !== 'undefined' && typeof (window as { MediaSource?: unknown }).MediaSource === 'function';
    engineMedia = { playsHls, mediaSource };
  }
  return engineMedia;
}

function keyboardFocus(element: Element): boolean {
  try {
    return element.matches(':focus-visible');
  } catch {
    return false;
  }
}

export const AppVideo = forwardRef<AppVideoHandle, AppVideoProps>(function AppVideo(
  {
    source,
    poster,
    controls = false,
    resizeMode = 'contain',
    style,
    rate = 1,
    paused = true,
    onProgress,
    onLoad,
    onEnd,
    onError,
    crossOrigin,
  },
  ref,
) {
  const { colors } = useTheme();
  const videoRef = useRef<HTMLVideoElement | null>(null);
  const containerRef = useRef<HTMLDivElement | null>(null);
  // Where the borrowed element sits; React renders nothing into it.
  const slotRef = useRef<HTMLDivElement | null>(null);
  const listeners = useRef<VideoListeners>({});
  // Set by pause() and by the end of the video: the owner's `paused` = false
  // must not restart a video the user stopped.
  const stoppedByUser = useRef(false);
  // Read synchronously, so an owner may seek from inside onLoad.
  const durationRef = useRef(0);
  const rateRef = useRef(rate);
  rateRef.current = rate;
  const onErrorRef = useRef(onError);
  onErrorRef.current = onError;
  const pausedRef = useRef(paused);
  pausedRef.current = paused;
  // Set when this source broke the silence rule: it stays stopped until a new source.
  const failed = useRef(false);
  const stream = useRef<StreamPlayer | null>(null);
  // Whether the stream player fetches segments yet: only once playback is asked for.
  const streamLoading = useRef(false);

  const [playing, setPlaying] = useState(false);
  const [duration, setDuration] = useState(0);
  const [currentTime, setCurrentTime] = useState(0);
  const [volume, setVolume] = useState(1);
  const [muted, setMuted] = useState(false);
  const [barVisible, setBarVisible] = useState(true);
  // A keyboard user in the bar keeps it shown: a focused control never fades away. (A
  // pointer user's focus there, shown by no ring, lets it hide as before.)
  const [focusInBar, setFocusInBar] = useState(false);
  const playToggleRef = useRef<HTMLButtonElement | null>(null);
  const hadControls = useRef(controls);

  const uri = source?.uri ?? undefined;
  const streamed = typeof window !== 'undefined' && needsStreamPlayer(uri, engine());

  const hear = useCallback((event: Event) => listeners.current[event.type as VideoEventName]?.(event), []);

  // Borrowed before any effect below looks for the element; given back by the last one.
  useLayoutEffect(() => {
    const video = borrowVideoElement();
    video.controls = false;
    video.setAttribute('playsinline', '');
    Object.assign(video.style, videoStyle);
    for (const type of VIDEO_EVENTS) video.addEventListener(type, hear);
    slotRef.current?.appendChild(video);
    videoRef.current = video;
  }, [hear]);

  // Before the source, so the fetch asks as the owner chose.
  useLayoutEffect(() => reflectAttribute(videoRef.current, 'crossorigin', crossOrigin), [crossOrigin]);
  // An engine that plays HLS itself reads segments even for "metadata": such a stream
  // loads nothing until played, as the stream player does.
  useLayoutEffect(() => {
    if (videoRef.current) videoRef.current.preload = isHlsAddress(uri) && !streamed ? 'none' : 'metadata';
  }, [uri, streamed]);
  // A stream's element gets its source from the stream player.
  useLayoutEffect(() => reflectAttribute(videoRef.current, 'src', streamed ? undefined : uri), [uri, streamed]);
  useLayoutEffect(() => reflectAttribute(videoRef.current, 'poster', poster), [poster]);

  useLayoutEffect(() => {
    if (videoRef.current) videoRef.current.style.objectFit = objectFitFor(resizeMode);
  }, [resizeMode]);

  // Never started, stalled, or ended before it could have: stop fetching and report it
  // as the element's error would.
  const breakOff = () => {
    failed.current = true;
    stream.current?.destroy();
    stream.current = null;
    if (videoRef.current) emptyMediaElement(videoRef.current);
    onErrorRef.current?.();
  };
  const silence = useMediaSilence(videoRef, breakOff);
  const silenceRef = useRef(silence);
  silenceRef.current = silence;

  // Like preload "metadata" for a file: a stream reads its playlist alone until the first
  // play, so a lesson opened and never played downloads no segment.
  const loadStream = useCallback(() => {
    if (!stream.current || streamLoading.current) return;
    streamLoading.current = true;
    stream.current.startLoad();
  }, []);

  const startElement = useCallback(() => {
    const video = videoRef.current;
    if (!video || failed.current) return;
    loadStream();
    silenceRef.current.expectPlay();
    ignoreRefusal(video.play(), () => silenceRef.current.refused());
  }, [loadStream]);

  const play = useCallback(() => {
    stoppedByUser.current = false;
    startElement();
  }, [startElement]);

  const pause = useCallback(() => {
    stoppedByUser.current = true;
    videoRef.current?.pause();
  }, []);

  const seek = useCallback((seconds: number) => {
    const target = clampSeekTime(seconds, durationRef.current);
    const video = videoRef.current;
    if (target === null || !video) return;
    video.currentTime = target;
    setCurrentTime(target);
  }, []);

  useImperativeHandle(ref, () => ({ seek, play, pause, dismissFullscreenPlayer: () => {} }), [seek, play, pause]);

  useEffect(() => {
    if (videoRef.current) videoRef.current.playbackRate = rate;
  }, [rate]);

  useEffect(() => {
    stoppedByUser.current = false;
    failed.current = false;
    durationRef.current = 0;
    setCurrentTime(0);
    setDuration(0);
    setPlaying(false);
  }, [uri]);

  // Runs after the source reset above, so a new source starts when `paused` is false.
  useEffect(() => {
    const video = videoRef.current;
    if (!video) return;
    if (paused) video.pause();
    else if (!stoppedByUser.current) startElement();
  }, [paused, uri, startElement]);

  // An HLS playlist the engine cannot play itself goes through hls.js, loaded only then.
  useEffect(() => {
    const video = videoRef.current;
    if (!streamed || !uri || !video) return;
    let gone = false;
    const fail = () => {
      if (!gone) onErrorRef.current?.();
    };
    import('hls.js')
      .then(({ default: Hls }) => {
        if (gone || videoRef.current !== video) return;
        if (!Hls.isSupported()) return fail();
        const player = new Hls({ autoStartLoad: false });
        stream.current = player;
        streamLoading.current = false;
        player.on(Hls.Events.FRAG_LOADED, () => silenceRef.current.noteData());
        player.on(Hls.Events.ERROR, (_event, data) => {
          if (!data.fatal || gone) return;
          player.destroy();
          if (stream.current === player) stream.current = null;
          fail();
        });
        // Attaching resets the element; a start asked for meanwhile is asked again.
        player.on(Hls.Events.MANIFEST_PARSED, () => {
          if (!gone && !pausedRef.current && !stoppedByUser.current) startElement();
        });
        player.loadSource(uri);
        player.attachMedia(video);
      })
      .catch(fail);
    return () => {
      gone = true;
      stream.current?.destroy();
      stream.current = null;
    };
  }, [streamed, uri, startElement]);

  // Declared after every effect that uses the element: it goes back once they have let go,
  // so the next player never meets this one's stream or listeners.
  useEffect(
    () => () => {
      const video = videoRef.current;
      if (!video) return;
      videoRef.current = null;
      for (const type of VIDEO_EVENTS) video.removeEventListener(type, hear);
      returnVideoElement(video);
    },
    [hear],
  );

  useEffect(() => {
    if (!controls || !playing) {
      setBarVisible(true);
      return;
    }
    const timer = setTimeout(() => setBarVisible(false), BAR_HIDE_MS);
    return () => clearTimeout(timer);
  }, [controls, currentTime, playing]);

  // The controls replace the owner's start button, which took the focus with it: the user
  // stays on the player, where Space pauses and Tab goes on through its controls.
  useEffect(() => {
    const appeared = controls && !hadControls.current;
    hadControls.current = controls;
    if (appeared && focusIsLost()) playToggleRef.current?.focus();
  }, [controls]);

  const togglePlay = () => (playing ? pause() : play());

  const toggleFullscreen = () => {
    const doc = document as Document & { fullscreenElement?: Element | null };
    try {
      if (doc.fullscreenElement) ignoreRefusal(doc.exitFullscreen?.());
      else ignoreRefusal(containerRef.current?.requestFullscreen?.());
    } catch {
      // Refused synchronously by an older engine.
    }
  };

  listeners.current = {
    click: controls ? togglePlay : undefined,
    play: () => {
      stoppedByUser.current = false;
      loadStream();
      setPlaying(true);
    },
    pause: () => setPlaying(false),
    volumechange: () => {
      const video = videoRef.current;
      if (!video) return;
      setVolume(video.volume);
      setMuted(video.muted);
    },
    timeupdate: () => {
      const time = videoRef.current?.currentTime || 0;
      setCurrentTime(time);
      onProgress?.({ currentTime: time });
    },
    loadedmetadata: () => {
      const video = videoRef.current;
      if (!video) return;
      video.playbackRate = rateRef.current;
      const length = video.duration || 0;
      durationRef.current = length;
      setDuration(length);
      onLoad?.({ duration: length });
    },
    ended: () => {
      if (silence.endedEarly()) {
        breakOff();
        return;
      }
      stoppedByUser.current = true;
      setPlaying(false);
      onEnd?.();
    },
    error: (event) => onError?.(event),
  };

  const showBar = barVisible || !playing || focusInBar;
  const positionMax = Number.isFinite(duration) ? duration : 0;
  const silent = muted || volume === 0;

  return (
    <View style={[style, ownBoxStyle]}>
      <div
        ref={containerRef}
        role="group"
        aria-label="پخشکننده ویدیو"
        lang="fa"
        style={containerStyle}
        onMouseMove={() => setBarVisible(true)}
        onMouseLeave={() => {
          if (playing) setBarVisible(false);
        }}
        onDoubleClick={(event) => {
          event.preventDefault();
          toggleFullscreen();
        }}
      >
        <div ref={slotRef} style={slotStyle} />
        {controls ? (
          <div
            data-testid="video-controls"
            style={{ ...barStyle, opacity: showBar ? 1 : 0, pointerEvents: showBar ? 'auto' : 'none' }}
            onClick={(event) => event.stopPropagation()}
            onFocus={(event) => setFocusInBar(keyboardFocus(event.target))}
            onBlur={(event) => {
              if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setFocusInBar(false);
            }}
            onDoubleClick={(event) => {
              // A double click on a control only does what the control does; the bar's
              // empty parts and its time text belong to the container.
              if ((event.target as Element).closest?.('button, input')) event.stopPropagation();
            }}
          >
            <button
              ref={playToggleRef}
              type="button"
              style={buttonStyle}
              aria-label={playing ? 'توقف ویدیو' : 'پخش ویدیو'}
              title={playing ? 'توقف' : 'پخش'}
              onClick={togglePlay}
            >
              {playing ? '❚❚' : '▶'}
            </button>
            <span style={timeStyle} data-testid="video-time">
              {`${formatVideoTime(currentTime)} / ${formatVideoTime(duration)}`}
            </span>
            <input
              type="range"
              aria-label="موقعیت ویدیو"
              min={0}
              max={positionMax}
              step={0.1}
              value={positionMax > 0 ? Math.min(currentTime, positionMax) : 0}
              disabled={!(positionMax > 0)}
              style={{ ...positionSliderStyle, accentColor: colors.primary }}
              onChange={(event) => {
                const value = Number(event.currentTarget.value);
                const video = videoRef.current;
                if (!video || !Number.isFinite(value)) return;
                video.currentTime = value;
                setCurrentTime(value);
              }}
            />
            <button
              type="button"
              style={buttonStyle}
              aria-label={muted ? 'فعال کردن صدا' : 'بیصدا کردن'}
              title={muted ? 'فعال کردن صدا' : 'بیصدا'}
              onClick={() => {
                const video = videoRef.current;
                if (!video) return;
                video.muted = !muted;
                setMuted(!muted);
              }}
            >
              {silent ? '🔇' : '🔊'}
            </button>
            <input
              type="range"
              aria-label="میزان صدا"
              min={0}
              max={1}
              step={0.05}
              value={muted ? 0 : volume}
              style={{ ...volumeSliderStyle, accentColor: colors.primary }}
              onChange={(event) => {
                const value = Number(event.currentTarget.value);
                const video = videoRef.current;
                if (!video || !Number.isFinite(value)) return;
                video.volume = value;
                video.muted = value === 0;
                setVolume(value);
                setMuted(value === 0);
              }}
            />
            <button type="button" style={buttonStyle} aria-label="تمام صفحه" title="تمام صفحه" onClick={toggleFullscreen}>
              ⛶
            </button>
          </div>
        ) : null}
      </div>
    </View>
  );
});

// The player's own rules win over the caller's style.
const ownBoxStyle: ViewStyle = {
  position: 'relative',
  width: '100%',
  height: '100%',
  backgroundColor: '#000',
  overflow: 'hidden',
};

const containerStyle: CSSProperties = {
  position: 'absolute',
  inset: 0,
  backgroundColor: '#000',
  overflow: 'hidden',
};

const slotStyle: CSSProperties = {
  position: 'absolute',
  inset: 0,
};

const videoStyle: Partial<CSSStyleDeclaration> = {
  display: 'block',
  width: '100%',
  height: '100%',
  objectPosition: 'center',
};

const barStyle: CSSProperties = {
  position: 'absolute',
  left: 0,
  right: 0,
  bottom: 0,
  display: 'flex',
  flexDirection: 'row',
  alignItems: 'center',
  gap: 10,
  padding: '18px 14px 10px',
  background: 'linear-gradient(to bottom, transparent, rgba(0,0,0,.82))',
  transition: 'opacity 160ms',
  direction: 'ltr',
};

const buttonStyle: CSSProperties = {
  width: 32,
  height: 32,
  padding: 0,
  border: 'none',
  background: 'none',
  color: '#fff',
  fontSize: 17,
  lineHeight: '32px',
  // The sound and full-screen glyphs come with the app (assets/fonts/ControlGlyphs.ttf);
  // the play glyphs fall through to the system's fonts.
  fontFamily: 'ControlGlyphs, system-ui, "Segoe UI Symbol", sans-serif',
  cursor: 'pointer',
  flexShrink: 0,
};

const timeStyle: CSSProperties = {
  color: '#fff',
  fontFamily: 'system-ui, -apple-system, "Segoe UI", Roboto, Arial, sans-serif',
  fontVariantNumeric: 'tabular-nums',
  fontSize: 13,
  whiteSpace: 'nowrap',
  direction: 'ltr',
};

const positionSliderStyle: CSSProperties = {
  flex: 1,
  minWidth: 70,
};

const volumeSliderStyle: CSSProperties = {
  width: 74,
  flexShrink: 0,
};
