/** Stops the element and drops its source, with the download and decoder the engine holds for it. */
export function emptyMediaElement(media: HTMLMediaElement): void {
  media.pause();
  media.removeAttribute('src');
  try {
    media.load();
  } catch {
    // Nothing left to free.
  }
}
