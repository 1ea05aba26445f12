const TWO_DIGITS = new Intl.NumberFormat('fa-IR', { minimumIntegerDigits: 2, useGrouping: false });

// The local hour and minute of a time, two digits each, in the Persian locale's digits.
export function persianClock(value: string): string {
  const date = new Date(value);
  if (!value || Number.isNaN(date.getTime())) return '';
  return `${TWO_DIGITS.format(date.getHours())}:${TWO_DIGITS.format(date.getMinutes())}`;
}
