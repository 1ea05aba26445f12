import { toJalaali } from 'jalaali-js';
import { toPersianDigits } from './digits';

export type DateInput = Date | string | number | null | undefined;

type CalendarDay = { year: number; month: number; day: number };

function toDate(value: DateInput): Date | null {
  if (value === null || value === undefined || value === '') return null;
  const date = value instanceof Date ? value : new Date(value);
  return Number.isNaN(date.getTime()) ? null : date;
}

function calendarDay(date: Date, timeZone?: string): CalendarDay {
  if (!timeZone) return { year: date.getFullYear(), month: date.getMonth() + 1, day: date.getDate() };
  const parts = new Intl.DateTimeFormat('en-US', {
    timeZone,
    year: 'numeric',
    month: 'numeric',
    day: 'numeric',
  }).formatToParts(date);
  const pick = (type: string) => Number(parts.find((part) => part.type === type)?.value);
  return { year: pick('year'), month: pick('month'), day: pick('day') };
}

function pad2(value: number): string {
  return String(value).padStart(2, '0');
}

// The calendar day is taken in the given zone (the local one when none is given),
// so a time near midnight UTC may land on different Jalali days. A missing or
// unusable date, or one outside the Jalali range, gives an empty text.
export function formatJalaliInZone(value: DateInput, timeZone?: string): string {
  const date = toDate(value);
  if (!date) return '';
  try {
    const { year, month, day } = calendarDay(date, timeZone);
    const jalali = toJalaali(year, month, day);
    return toPersianDigits(`${jalali.jy}/${pad2(jalali.jm)}/${pad2(jalali.jd)}`);
  } catch {
    return '';
  }
}

export function formatJalali(value: DateInput): string {
  return formatJalaliInZone(value);
}
