import { resolveMediaUrl } from '@/services/media';

describe('resolveMediaUrl', () => {
  const apiUrl = 'https://api.example.ir/api';
  it.each([
    ['/media/a.jpg', 'https://api.example.ir/media/a.jpg'],
    ['media/a.jpg', 'https://api.example.ir/media/a.jpg'],
    ['HTTPS://cdn.example.com/a.jpg', 'HTTPS://cdn.example.com/a.jpg'],
    ['data:image/png;base64,AAAA', 'data:image/png;base64,AAAA'],
    ['blob:https://x/1', 'blob:https://x/1'],
    ['//cdn.example.com/a.jpg', 'https://api.example.ir//cdn.example.com/a.jpg'],
    [' media/a b.jpg', 'https://api.example.ir/ media/a b.jpg'],
    ['', undefined],
    [null, undefined],
    [{ url: '/media/a.jpg' }, undefined],
    [12, undefined],
    [['/media/a.jpg'], undefined],
  ])('resolves %p', (path, expected) => {
    expect(resolveMediaUrl(path, apiUrl)).toBe(expected);
  });

  it('returns the path unchanged when the API root has no origin', () => {
    expect(resolveMediaUrl('media/a.jpg', '/api')).toBe('media/a.jpg');
  });

  it('uses the compiled API root by default', () => {
    expect(resolveMediaUrl('/media/x.mp3')).toBe('http://127.0.0.1:8787/media/x.mp3');
  });
});
