// A CSS shadow in `color` ("#RRGGBB") with `opacity` written as its two-digit hex alpha.
export function glow(color: string, blur: number, opacity = 1, offsetY = 0): string {
  const alpha = Math.round(Math.min(Math.max(opacity, 0), 1) * 255)
    .toString(16)
    .padStart(2, '0');
  return `0px ${offsetY}px ${blur}px ${color}${alpha}`;
}
