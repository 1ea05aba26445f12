import { useEffect, type RefObject } from 'react';
import { emptyMediaElement } from './emptyMediaElement';

/**
 * Frees the media element's download when the owner really unmounts, so a closed
 * or replaced player stops fetching. A development double-run keeps the element,
 * which is still in the document then.
 */
export function useReleaseMediaOnUnmount(mediaRef: RefObject<HTMLMediaElement | null>): void {
  useEffect(() => {
    // The ref is already detached when the cleanup runs, so keep the element here.
    const media = mediaRef.current;
    return () => {
      if (!media || media.isConnected) return;
      emptyMediaElement(media);
    };
  }, [mediaRef]);
}
