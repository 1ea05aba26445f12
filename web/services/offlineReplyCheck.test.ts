import { isFileType, isWholeReply } from '@/services/offlineReplyCheck';

const headers = (values: Record<string, string>) => new Headers(values);

describe('a download reply is the file asked for', () => {
  it.each<[string | null, boolean]>([
    ['video/mp4', true],
    ['application/pdf', true],
    ['image/svg+xml', true],
    ['application/octet-stream', true],
    [null, true],
    ['text/html', false],
    ['Text/HTML; charset=utf-8', false],
    ['application/xhtml+xml', false],
    ['text/plain; charset=utf-8', false],
    ['application/json', false],
    ['application/problem+json', false],
  ])('type %p counts as a file: %p', (type, expected) => {
    expect(isFileType(headers(type === null ? {} : { 'Content-Type': type }))).toBe(expected);
  });

  it.each<[string, Record<string, string>, number, boolean]>([
    ['nothing announced', {}, 8, true],
    ['the announced length', { 'Content-Length': '8' }, 8, true],
    ['fewer bytes than announced', { 'Content-Length': '10' }, 8, false],
    ['more bytes than announced', { 'Content-Length': '4' }, 8, false],
    ['a length that is no number', { 'Content-Length': '8 bytes' }, 3, true],
    ['the whole file as a range', { 'Content-Length': '8', 'Content-Range': 'bytes 0-7/8' }, 8, true],
    ['a part of a larger file', { 'Content-Length': '8', 'Content-Range': 'bytes 0-7/20' }, 8, false],
    ['a range total alone', { 'Content-Range': 'bytes */20' }, 8, false],
    ['a range without a total', { 'Content-Length': '8', 'Content-Range': 'bytes 0-7/*' }, 8, true],
    ['a compressed body, counted after decoding', { 'Content-Length': '3', 'Content-Encoding': 'gzip' }, 8, true],
    ['an identity coding', { 'Content-Length': '3', 'Content-Encoding': 'identity' }, 8, false],
  ])('%s', (_name, values, received, expected) => {
    expect(isWholeReply(headers(values), received)).toBe(expected);
  });
});
