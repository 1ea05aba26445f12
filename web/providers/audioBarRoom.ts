import { createContext, useContext } from 'react';

// Apart from the player's value, which changes with every position report: a screen that only
// keeps room for the audio bar re-renders when the bar opens, closes or changes its height.
export const AudioBarRoomContext = createContext(0);

/** How far the open audio bar reaches up from the window's bottom edge; 0 while it is closed. */
export function useAudioBarRoom(): number {
  return useContext(AudioBarRoomContext);
}
