import { toPersianDigits } from './digits';

const grouping = new Intl.NumberFormat('en-US', { maximumFractionDigits: 0 });

export function formatToman(amount: number): string {
  const rounded = Math.round(amount);
  // Small negative amounts round to -0, which would print as "-۰".
  const whole = rounded === 0 ? 0 : rounded;
  return `${toPersianDigits(grouping.format(whole))} تومان`;
}
