// Badge text for counters on header buttons: nothing at 0, "۹۹+" above 99,
// otherwise the count in the Persian number format.
const PERSIAN_NUMBER = new Intl.NumberFormat('fa-IR');

export function countBadgeText(count: number): string | null {
  if (!(count > 0)) return null;
  if (count > 99) return '۹۹+';
  return PERSIAN_NUMBER.format(count);
}
