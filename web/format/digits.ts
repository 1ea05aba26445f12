const PERSIAN_DIGITS = '۰۱۲۳۴۵۶۷۸۹';

// Swaps ASCII digits only; every other character, Arabic-Indic digits included, stays.
export function toPersianDigits(value: number | string): string {
  return String(value).replace(/[0-9]/g, (digit) => PERSIAN_DIGITS[Number(digit)]);
}
