import { COUNTRY_CALLING_CODES, IRAN_CALLING_CODE } from '@/screens/auth/countries';
import { normalizeIranMobile, searchCountries, validSignUpPhone } from '@/screens/auth/phone';

describe('normalizeIranMobile', () => {
  it.each([
    ['۰۹۱۲ ۱۲۳ ۴۵۶۷', '09121234567'],
    ['٠٩١٢١٢٣٤٥٦٧', '09121234567'],
    ['+98-912-123-4567', '09121234567'],
    ['98 912 123 4567', '09121234567'],
    ['9121234567', '09121234567'],
    ['\t0912\u00A0123\u20094567\n', '09121234567'],
    ['00989121234567', undefined],
    ['0912123456', undefined],
    ['912123456789', undefined],
    ['9812345678', undefined],
    ['0912123456a', undefined],
    ['', undefined],
  ])('normalizes %p to %p', (input, expected) => {
    expect(normalizeIranMobile(input)).toBe(expected);
  });
});

describe('country table and search', () => {
  it('holds 233 unique rows with Iran first', () => {
    expect(COUNTRY_CALLING_CODES).toHaveLength(233);
    expect(new Set(COUNTRY_CALLING_CODES.map((row) => row.iso)).size).toBe(233);
    expect(IRAN_CALLING_CODE).toEqual({ iso: 'IR', dialCode: '+98', name: 'ایران' });
    expect(COUNTRY_CALLING_CODES.find((row) => row.iso === 'XK')).toEqual({ iso: 'XK', dialCode: '+383', name: 'کوزوو' });
  });

  it.each(['ایران', '98', '+98', 'ir', 'IR', '  ۹۸ '])('finds Iran by %p', (query) => {
    expect(searchCountries(query).map((row) => row.iso)).toContain('IR');
  });

  it('matches Arabic yeh and kaf against the Persian letters', () => {
    // "کانادا" typed with ARABIC LETTER KAF; "ایران" with ARABIC LETTER YEH.
    expect(searchCountries('\u0643انادا').map((row) => row.iso)).toEqual(['CA']);
    expect(searchCountries('ا\u064Aران').map((row) => row.iso)).toEqual(['IR']);
  });

  it('lists every row for a blank search and keeps table order', () => {
    expect(searchCountries('   ')).toHaveLength(233);
    expect(searchCountries('+44').map((row) => row.iso)).toEqual(['GB', 'GG', 'IM', 'JE']);
    expect(searchCountries('zzz')).toEqual([]);
  });
});

describe('validSignUpPhone', () => {
  const good = { firstName: 'سارا', lastName: 'محمدی', nationalCode: '0012345678', password: 'Passw0rd', mobile: '09121234567' };
  it.each([
    ['a complete form', good, '09121234567'],
    ['a nine-digit national code', { ...good, nationalCode: '001234567' }, undefined],
    ['a national code in Persian digits', { ...good, nationalCode: '۰۰۱۲۳۴۵۶۷۸' }, undefined],
    ['a blank first name', { ...good, firstName: '  ' }, undefined],
    ['a seven-character password', { ...good, password: 'Passw0r' }, undefined],
    ['a bad mobile', { ...good, mobile: '0912' }, undefined],
  ])('judges %s', (_name, fields, expected) => {
    expect(validSignUpPhone(fields)).toBe(expected);
  });
});
