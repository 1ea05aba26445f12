// A CSS shadow in `color` ("#RRGGBB") with `opacity` written as its two-digit hex alpha.
export function glow(color: string, blur: number, opacity = 1, offsetY = 0): string {
  const alpha = Math.round(Math.min(Math.max(opacity, 0), 1) * 255)
    .toString(16)
    .padStart(2, '0');
  return `0px ${offsetY}px ${blur}px ${color}${alpha}`;
}

/**
 * `color` ("#RRGGBB") with white laid over it at `amount` (0 to 1), as one opaque colour: the
 * look of a translucent white face over that backdrop, kept when something brighter passes under it.
 */
export function mixWithWhite(color: string, amount: number): string {
  const share = Math.min(Math.max(amount, 0), 1);
  const channels = [1, 3, 5].map((at) => {
    const value = parseInt(color.slice(at, at + 2), 16);
    return Math.round(value + (255 - value) * share)
      .toString(16)
      .padStart(2, '0');
  });
  return `#${channels.join('')}`;
}
