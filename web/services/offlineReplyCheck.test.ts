import { isFileType } from '@/services/offlineReplyCheck';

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
    ['text/plain; charset=utf-8', true],
    ['application/vnd.apple.mpegurl', true],
    ['application/json', false],
    ['application/problem+json', false],
  ])('type %p counts as a file: %p', (type, expected) => {
    expect(isFileType(headers(type === null ? {} : { 'Content-Type': type }))).toBe(expected);
  });
});
