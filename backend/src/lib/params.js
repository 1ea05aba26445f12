import { notFound } from './errors.js';

export function idParam(value, what = 'مورد') {
  if (!/^\d{1,9}$/.test(String(value))) throw notFound(`${what} پیدا نشد.`);
  return Number(value);
}

// A query value that may come once or repeated; always a list of texts.
export const many = (value) => (value === undefined ? [] : Array.isArray(value) ? value : [value]).map(String);
// The first value of a query key.
export const one = (value) => (Array.isArray(value) ? value[0] : value);
