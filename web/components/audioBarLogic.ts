function twoDigits(value: number): string {
  return value < 10 ? `0${value}` : String(value);
}

/** Bar time text: 0:05, 12:40, 1:02:09; whole seconds, never negative. */
export function formatAudioTime(seconds: number): string {
  const whole = Number.isFinite(seconds) ? Math.max(0, Math.floor(seconds)) : 0;
  const hours = Math.floor(whole / 3600);
  const minutes = Math.floor((whole % 3600) / 60);
  const secs = whole % 60;
  if (hours > 0) return `${hours}:${twoDigits(minutes)}:${twoDigits(secs)}`;
  return `${minutes}:${twoDigits(secs)}`;
}

/** The length text; a missing length (not a finite number above 0) reads "--:--". */
export function formatAudioDuration(duration: number): string {
  return Number.isFinite(duration) && duration > 0 ? formatAudioTime(duration) : '--:--';
}
