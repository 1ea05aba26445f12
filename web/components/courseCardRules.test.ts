import { coursePriceText, courseLevelLabel, courseRoute, courseTypeLabel, inPersonLevelLabel } from './courseCardRules';

it.each([
  ['free wins over any price', { is_free: true, price_toman: 500000, discount_price_toman: 1 }, 'رایگان'],
  ['discount price when present', { price_toman: 500000, discount_price_toman: 350000 }, '۳۵۰,۰۰۰ تومان'],
  ['discount price of 0 is still shown', { price_toman: 500000, discount_price_toman: 0 }, '۰ تومان'],
  ['list price without discount', { price_toman: 1250000, discount_price_toman: null }, '۱,۲۵۰,۰۰۰ تومان'],
  ['no price at all', {}, '۰ تومان'],
  ['a price that is not a number', { price_toman: 'abc', discount_price_toman: { x: 1 } }, '۰ تومان'],
])('price: %s', (_name, course, expected) => {
  // Odd replies may carry any type in these fields.
  expect(coursePriceText(course as Parameters<typeof coursePriceText>[0])).toBe(expected);
});

it.each([
  ['in_person', 'حضوری', 'in_person'],
  ['package', 'پکیج', 'online'],
  ['online', 'آنلاین', 'online'],
  [undefined, 'آنلاین', 'online'],
  ['other', 'آنلاین', 'online'],
])('type %s: label and route', (type, label, routeType) => {
  expect(courseTypeLabel(type)).toBe(label);
  expect(courseRoute({ id: 7, course_type: type })).toEqual({
    pathname: '/course/[id]',
    params: { id: '7', type: routeType },
  });
});

it.each([
  ['beginner', 'مقدماتی', 'مقدماتی'],
  ['intermediate', 'متوسط', 'متوسط'],
  ['advanced', 'پیشرفته', 'پیشرفته'],
  ['expert', '', 'expert'],
  ['', '', '—'],
  [null, '', '—'],
  ['__proto__', '', '__proto__'],
  ['constructor', '', 'constructor'],
  ['toString', '', 'toString'],
  [12, '', '—'],
])('level %s', (level, cardLabel, pageLabel) => {
  expect(courseLevelLabel(level)).toBe(cardLabel);
  expect(inPersonLevelLabel(level)).toBe(pageLabel);
});
