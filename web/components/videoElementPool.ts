import { emptyMediaElement } from '@/hooks/emptyMediaElement';

/**
 * The web engine keeps some memory for every video element that ever played, even once it
 * is emptied and dropped (about 0.15 MB in WebKitGTK). The players borrow their element here
 * and give it back emptied, so hours of lessons reuse a few elements instead of making one
 * per player.
 */

// Players on screen at once: the course's intro under a session's video, and a few spare.
export const SPARE_LIMIT = 3;

const spare: HTMLVideoElement[] = [];

export function borrowVideoElement(): HTMLVideoElement {
  return spare.pop() ?? document.createElement('video');
}

/** Stops and empties the element, takes it out of the page and keeps it for the next player. */
export function returnVideoElement(video: HTMLVideoElement): void {
  emptyMediaElement(video);
  // The next player starts from the element's own defaults.
  for (const name of ['poster', 'crossorigin', 'style', 'playsinline', 'preload']) video.removeAttribute(name);
  video.muted = false;
  video.volume = 1;
  video.defaultPlaybackRate = 1;
  video.playbackRate = 1;
  video.remove();
  if (spare.length < SPARE_LIMIT && !spare.includes(video)) spare.push(video);
}

/** How many elements wait for a player (for tests). */
export function spareVideoCount(): number {
  return spare.length;
}
