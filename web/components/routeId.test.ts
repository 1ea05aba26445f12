import { parseRouteId } from './routeId';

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
