import { createContext, useCallback, useContext, useEffect, useMemo, useReducer, useState, type ReactNode } from 'react';
import { AudioBar } from '@/components/AudioBar';
import { AudioBarRoomContext } from './audioBarRoom';
import {
  SEEK_HOLD_MS,
  audioReducer,
  initialAudioState,
  shownPosition,
  type AudioTrack,
} from './audioState';

export type { AudioTrack } from './audioState';

export type AudioContextValue = {
  track: AudioTrack | null;
  playing: boolean;
  position: number;
  duration: number;
  playAudio: (track: AudioTrack) => void;
  toggleAudio: () => void;
  seekAudio: (seconds: number) => void;
  closeAudio: () => void;
};

const AudioContext = createContext<AudioContextValue | null>(null);

export function AudioProvider({ children, useSystemFont = false }: { children: ReactNode; useSystemFont?: boolean }) {
  const [state, dispatch] = useReducer(audioReducer, initialAudioState);
  // How far the bar reaches up from the window's bottom edge, as last laid out.
  const [barReach, setBarReach] = useState(0);

  useEffect(() => {
    if (!state.holdTimer) return;
    const timer = state.holdTimer;
    const handle = setTimeout(() => dispatch({ type: 'holdExpired', timer }), SEEK_HOLD_MS);
    return () => clearTimeout(handle);
  }, [state.holdTimer]);

  const playAudio = useCallback((track: AudioTrack) => dispatch({ type: 'play', track }), []);
  const toggleAudio = useCallback(() => dispatch({ type: 'toggle' }), []);
  const seekAudio = useCallback((seconds: number) => dispatch({ type: 'seek', value: seconds }), []);
  const closeAudio = useCallback(() => dispatch({ type: 'close' }), []);

  const value = useMemo<AudioContextValue>(
    () => ({
      track: state.track,
      playing: state.playing,
      position: state.position,
      duration: state.duration,
      playAudio,
      toggleAudio,
      seekAudio,
      closeAudio,
    }),
    [state.track, state.playing, state.position, state.duration, playAudio, toggleAudio, seekAudio, closeAudio],
  );

  return (
    <AudioBarRoomContext.Provider value={state.track ? barReach : 0}>
      <AudioContext.Provider value={value}>
        {children}
        {state.track ? (
          <AudioBar
            track={state.track}
            loadId={state.loadId}
            playing={state.playing}
            shownPosition={shownPosition(state)}
            duration={state.duration}
            seekRequest={state.seekRequest}
            reload={state.reload}
            stalled={state.stalled}
            useSystemFont={useSystemFont}
            send={dispatch}
            onReach={setBarReach}
          />
        ) : null}
      </AudioContext.Provider>
    </AudioBarRoomContext.Provider>
  );
}

export function useAudio(): AudioContextValue {
  const value = useContext(AudioContext);
  if (!value) throw new Error('useAudio must be used inside AudioProvider');
  return value;
}
