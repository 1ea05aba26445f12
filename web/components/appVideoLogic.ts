export type VideoResizeMode = 'cover' | 'stretch' | 'none' | 'contain' | (string & {});

/** Player time text: whole minutes (never folded into hours) and two-digit seconds. */
export function formatVideoTime(seconds: number): string {
  if (!Number.isFinite(seconds) || seconds < 0) return '0:00';
  const whole = Math.floor(seconds);
  const minutes = Math.floor(whole / 60);
  const secs = whole % 60;
  return `${minutes}:${secs < 10 ? '0' : ''}${secs}`;
}

/** How the picture fills its box; anything unknown fits inside. */
export function objectFitFor(resizeMode: VideoResizeMode | undefined): 'cover' | 'fill' | 'none' | 'contain' {
  switch (resizeMode) {
    case 'cover':
      return 'cover';
    case 'stretch':
      return 'fill';
    case 'none':
      return 'none';
    default:
      return 'contain';
  }
}

/**
 * Where a seek lands: within 0 … duration, or only 0 and up while the length is
 * not a finite number (a live stream). Returns null for a time that is not a number.
 */
export function clampSeekTime(time: number, duration: number): number | null {
  if (!Number.isFinite(time)) return null;
  const lower = Math.max(0, time);
  return Number.isFinite(duration) ? Math.min(lower, Math.max(0, duration)) : lower;
}

/** An HLS playlist, judged by its path (".m3u8"), whatever query or fragment follows. */
export function isHlsAddress(uri: string | null | undefined): boolean {
  if (typeof uri !== 'string') return false;
  const path = uri.split(/[?#]/, 1)[0];
  return /\.m3u8$/i.test(path);
}

/**
 * Whether an address needs the stream player: an HLS playlist where the engine cannot
 * play one itself but offers Media Source Extensions to feed it through.
 */
export function needsStreamPlayer(uri: string | null | undefined, engine: { playsHls: boolean; mediaSource: boolean }): boolean {
  return isHlsAddress(uri) && !engine.playsHls && engine.mediaSource;
}
