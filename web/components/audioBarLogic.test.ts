import { formatAudioDuration, formatAudioTime } from './audioBarLogic';
import { formatVideoTime } from './appVideoLogic';

describe('audio bar time text', () => {
  it.each([
    [0, '0:00'],
    [5, '0:05'],
    [5.99, '0:05'],
    [760, '12:40'],
    [3599, '59:59'],
    [3600, '1:00:00'],
    [3725, '1:02:05'],
    [3729, '1:02:09'],
    [-4, '0:00'],
    [Number.NaN, '0:00'],
  ])('%p seconds reads %p', (seconds, text) => {
    expect(formatAudioTime(seconds)).toBe(text);
  });

  it.each([
    [0, '--:--'],
    [-1, '--:--'],
    [Number.NaN, '--:--'],
    [Number.POSITIVE_INFINITY, '--:--'],
    [3725, '1:02:05'],
  ])('a length of %p reads %p', (duration, text) => {
    expect(formatAudioDuration(duration)).toBe(text);
  });
});

describe('video time text', () => {
  it.each([
    [0, '0:00'],
    [9.9, '0:09'],
    [65, '1:05'],
    [3725, '62:05'],
    [-1, '0:00'],
    [Number.NaN, '0:00'],
    [Number.POSITIVE_INFINITY, '0:00'],
  ])('%p seconds reads %p', (seconds, text) => {
    expect(formatVideoTime(seconds)).toBe(text);
  });
});
