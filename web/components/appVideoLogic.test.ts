import { clampSeekTime, needsStreamPlayer, objectFitFor } from './appVideoLogic';

describe('clampSeekTime', () => {
  it.each([
    [500, 300, 300],
    [-3, 300, 0],
    [120.5, 300, 120.5],
    [40, 0, 0],
    [40, Number.POSITIVE_INFINITY, 40],
    [-2, Number.NaN, 0],
    [Number.NaN, 300, null],
  ])('seek(%p) in a video of %p s lands at %p', (time, duration, expected) => {
    expect(clampSeekTime(time, duration)).toBe(expected);
  });
});

describe('objectFitFor', () => {
  it.each([
    ['cover', 'cover'],
    ['stretch', 'fill'],
    ['none', 'none'],
    ['contain', 'contain'],
    ['center', 'contain'],
    [undefined, 'contain'],
  ])('%p fits as %p', (mode, fit) => {
    expect(objectFitFor(mode)).toBe(fit);
  });
});

describe('the stream player', () => {
  const engines = {
    native: { playsHls: true, mediaSource: true },
    extensions: { playsHls: false, mediaSource: true },
    bare: { playsHls: false, mediaSource: false },
  };
  it.each([
    ['http://127.0.0.1:8787/media/hls/intro/index.m3u8', 'extensions', true],
    ['https://cdn.example/live/INDEX.M3U8?token=a.mp4#t=3', 'extensions', true],
    ['http://127.0.0.1:8787/media/hls/intro/index.m3u8', 'native', false],
    ['http://127.0.0.1:8787/media/hls/intro/index.m3u8', 'bare', false],
    ['http://127.0.0.1:8787/media/videos/intro.mp4?list=a.m3u8', 'extensions', false],
    ['blob:app://localhost/5c1e', 'extensions', false],
    [null, 'extensions', false],
  ] as const)('%p on an engine with %s: %p', (uri, engine, expected) => {
    expect(needsStreamPlayer(uri, engines[engine])).toBe(expected);
  });
});
