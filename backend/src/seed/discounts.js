// Discount codes. Lookup is by the trimmed, upper-cased code or one of its aliases; the
// reply names the canonical code.
export const DISCOUNTS = [
  { code: 'OFF20', percent: 20 },
  { code: 'FREE100', percent: 100 },
  { code: 'ECU50', percent: 50, courseIds: [1, 6] },
  { code: 'NOROOZ1405', aliases: ['NOROOZ'], percent: 30 },
  { code: 'OLD10', percent: 10, expired: true },
];
