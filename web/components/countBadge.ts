// Badge text for counters on header buttons: nothing at 0, "۹۹+" above 99,
// otherwise the count in the Persian number format.
export function countBadgeText(count: number): string | null {
  if (!(count > 0)) return null;
  if (count > 99) return '۹۹+';
  return new Intl.NumberFormat('fa-IR').format(count);
}
