export { toPersianDigits } from './digits';
export { formatToman } from './formatToman';
export { formatJalali } from './formatJalali';
export { formatPersianNumber } from './persianNumber';
