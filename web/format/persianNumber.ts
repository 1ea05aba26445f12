// Counts, quantities and percentages: the fa-IR number format (Persian digits, and the
// Arabic thousands separator from 1000 up). Amounts use formatToman instead.
const FA_NUMBER = new Intl.NumberFormat('fa-IR');

export function formatPersianNumber(value: number | null | undefined): string {
  return FA_NUMBER.format(typeof value === 'number' && Number.isFinite(value) ? value : 0);
}
