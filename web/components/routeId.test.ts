import { numericRouteId, parseRouteId } from './routeId';

it.each([
  ['12', 12],
  [['7', '8'], 7],
  ['0', 0],
  ['12.5', null],
  ['1e3', null],
  [' 7', null],
  ['-3', null],
  ['', null],
  ['abc', null],
  ['9999999999999999', null],
  [undefined, null],
])('%j reads as %j', (value, id) => {
  expect(parseRouteId(value)).toBe(id);
});

it.each([
  ['5', 5],
  [' 5', 5],
  ['5 ', 5],
  ['5.0', 5],
  ['+5', 5],
  ['1e1', 10],
  [['3', '4'], 3],
  ['0', null],
  ['-1', null],
  ['1.5', null],
  ['abc', null],
  ['', null],
  ['  ', null],
  ['Infinity', null],
  ['9007199254740993', null],
  [undefined, null],
])('%j names %j when converted as a number', (value, id) => {
  expect(numericRouteId(value)).toBe(id);
});
