import { COUNTRY_CALLING_CODES, type CountryCallingCode } from '@/screens/auth/countries';

// Persian (U+06F0..) and Arabic-Indic (U+0660..) digits to ASCII.
function toAsciiDigits(text: string): string {
  return text.replace(/[\u06F0-\u06F9\u0660-\u0669]/g, (digit) => {
    const code = digit.charCodeAt(0);
    return String(code >= 0x06f0 ? code - 0x06f0 : code - 0x0660);
  });
}

// "09" and nine digits, from the ways people type an Iranian mobile number.
export function normalizeIranMobile(text: string): string | undefined {
  let value = toAsciiDigits(text).replace(/[\s\u00A0\u1680\u2000-\u200A\u2028\u2029\u202F\u205F\u3000\uFEFF-]/g, '');
  if (value.startsWith('+98')) value = value.slice(3);
  else if (value.startsWith('98')) value = value.slice(2);
  if (/^9\d{9}$/.test(value)) value = `0${value}`;
  return /^09\d{9}$/.test(value) ? value : undefined;
}

export function normalizeSearchText(text: string): string {
  return toAsciiDigits(text.toLocaleLowerCase('fa'))
    .replace(/\u064A/g, '\u06CC')
    .replace(/\u0643/g, '\u06A9')
    .trim();
}

export function searchCountries(
  query: string,
  rows: readonly CountryCallingCode[] = COUNTRY_CALLING_CODES,
): CountryCallingCode[] {
  const wanted = normalizeSearchText(query);
  if (!wanted) return [...rows];
  return rows.filter((row) => normalizeSearchText(`${row.name} ${row.dialCode} ${row.iso}`).includes(wanted));
}

export const NATIONAL_CODE_PATTERN = /^[0-9]{10}$/;

export type SignUpFields = {
  firstName: string;
  lastName: string;
  nationalCode: string;
  password: string;
  mobile: string;
};

// The normalised number when the whole form may be sent, otherwise nothing.
export function validSignUpPhone(fields: SignUpFields): string | undefined {
  const phone = normalizeIranMobile(fields.mobile);
  if (!phone) return undefined;
  if (!fields.firstName.trim() || !fields.lastName.trim()) return undefined;
  if (!NATIONAL_CODE_PATTERN.test(fields.nationalCode)) return undefined;
  if ([...fields.password].length < 8) return undefined;
  return phone;
}
