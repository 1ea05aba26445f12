import { act, render, screen, renderHook, fireEvent } from '@testing-library/react';
import type { ReactNode } from 'react';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { installMediaStub, loadMetadata, endMedia, type MediaStub } from '@/components/__testing__/mediaStub';
import { AudioProvider, useAudio, type AudioContextValue } from './AudioProvider';

// Icon fonts cannot load under jsdom; draw the icon's name instead.
jest.mock('@expo/vector-icons', () => {
  const { createElement } = jest.requireActual<typeof import('react')>('react');
  return { Ionicons: ({ name }: { name: string }) => createElement('span', null, name) };
});

const lesson = { uri: 'http://127.0.0.1:8787/media/lesson.mp3', title: 'درس اول', subtitle: 'فصل ۱' };

let media: MediaStub;
beforeEach(() => {
  jest.useFakeTimers();
  media = installMediaStub();
});
afterEach(() => {
  jest.useRealTimers();
  media.restore();
});

function setup() {
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ThemeProvider>
      <AudioProvider>{children}</AudioProvider>
    </ThemeProvider>
  );
  const hook = renderHook(() => useAudio(), { wrapper });
  const audio = () => hook.result.current as AudioContextValue;
  const element = () => screen.getByTestId('audio-player') as HTMLAudioElement;
  const text = (id: string) => screen.getByTestId(id).textContent?.trim();
  return { audio, element, text };
}

describe('useAudio', () => {
  it('refuses to work outside the provider', () => {
    jest.spyOn(console, 'error').mockImplementation(() => {});
    expect(() => renderHook(() => useAudio())).toThrow('useAudio must be used inside AudioProvider');
  });

  it('opens the bar, shows a missing length until the metadata arrive, and plays', () => {
    const { audio, element, text } = setup();
    expect(screen.queryByTestId('audio-bar')).toBeNull();

    act(() => audio().playAudio(lesson));
    expect(text('audio-bar-title')).toBe(lesson.title);
    expect(text('audio-bar-duration')).toBe('--:--');
    expect(screen.getByTestId('audio-bar-slider').getAttribute('aria-disabled')).toBe('true');
    expect(element().getAttribute('src')).toBe(lesson.uri);
    expect(media.play).toHaveBeenCalled();

    act(() => loadMetadata(element(), 3725));
    expect(audio().duration).toBe(3725);
    expect(text('audio-bar-duration')).toBe('1:02:05');
    expect(screen.getByTestId('audio-bar-slider').getAttribute('aria-disabled')).not.toBe('true');
  });

  it('holds the seek position against stale progress until the player reports the seek or 1800 ms pass', () => {
    const { audio, element, text } = setup();
    act(() => audio().playAudio(lesson));
    act(() => loadMetadata(element(), 600));

    element().currentTime = 10;
    act(() => audio().seekAudio(300));
    expect(element().currentTime).toBe(300);

    // The player has not moved yet: the 500 ms progress poll still reads the old time.
    element().currentTime = 10;
    act(() => jest.advanceTimersByTime(1500));
    expect(audio().position).toBe(300);
    expect(text('audio-bar-position')).toBe('5:00');

    // The seek was never reported: progress counts again after 1800 ms.
    act(() => jest.advanceTimersByTime(500));
    expect(audio().position).toBe(10);

    // A reported seek ends the hold at once.
    act(() => audio().seekAudio(200));
    element().currentTime = 201;
    act(() => {
      element().dispatchEvent(new Event('seeked'));
    });
    act(() => jest.advanceTimersByTime(500));
    expect(audio().position).toBe(201);
  });

  it('restarts the track that is already loaded from a fresh element', () => {
    const { audio, element, text } = setup();
    act(() => audio().playAudio(lesson));
    const first = element();
    act(() => loadMetadata(first, 600));
    act(() => audio().seekAudio(120));

    act(() => audio().playAudio({ ...lesson }));
    expect(element()).not.toBe(first);
    expect(first.getAttribute('src')).toBeNull();
    expect(audio()).toMatchObject({ position: 0, duration: 0, playing: true });
    expect(text('audio-bar-duration')).toBe('--:--');
  });

  it('stays open and paused with the play icon at the end of the media', () => {
    const { audio, element, text } = setup();
    act(() => audio().playAudio(lesson));
    act(() => loadMetadata(element(), 90));
    expect(screen.getByTestId('audio-bar-toggle').textContent).toBe('pause');

    act(() => endMedia(element()));
    expect(audio()).toMatchObject({ track: lesson, playing: false });
    expect(screen.getByTestId('audio-bar-toggle').textContent).toBe('play');
    expect(text('audio-bar-duration')).toBe('1:30');
    // The position stays at the end, not at the last 500 ms poll.
    expect(text('audio-bar-position')).toBe('1:30');
  });

  it('pauses on a media error, keeping the bar; play then loads the same element again and resumes there', () => {
    const { audio, element, text } = setup();
    act(() => audio().playAudio(lesson));
    const player = element();
    act(() => loadMetadata(player, 600));
    player.currentTime = 42;
    act(() => jest.advanceTimersByTime(500));
    act(() => {
      player.dispatchEvent(new Event('error'));
    });
    expect(audio()).toMatchObject({ playing: false, position: 42 });
    expect(screen.getByTestId('audio-bar')).toBeTruthy();

    fireEvent.click(screen.getByTestId('audio-bar-toggle'));
    expect(media.load).toHaveBeenCalledTimes(1);
    expect(element()).toBe(player);
    expect(player.paused).toBe(false);
    expect(text('audio-bar-position')).toBe('0:42');
    act(() => loadMetadata(player, 600));
    expect(player.currentTime).toBe(42);
  });

  it('stays paused when the page refuses a start', async () => {
    const { audio } = setup();
    act(() => audio().playAudio(lesson));
    act(() => audio().toggleAudio());
    media.refuseNextPlay();
    await act(async () => audio().toggleAudio());
    expect(audio().playing).toBe(false);
  });

  it('restarts a lesson that never starts or stalls once, in place, then says so and stops', () => {
    const { audio, element, text } = setup();
    act(() => audio().playAudio(lesson));
    const player = element();
    act(() => loadMetadata(player, 600));
    player.currentTime = 0.06;
    act(() => jest.advanceTimersByTime(14_000));
    expect(media.load).not.toHaveBeenCalled();

    // Silent for the limit: the same element loads afresh, resumes where it stood and plays on.
    act(() => jest.advanceTimersByTime(1_500));
    expect(media.load).toHaveBeenCalledTimes(1);
    expect(element()).toBe(player);
    act(() => loadMetadata(player, 600));
    expect(player.currentTime).toBe(0.06);
    expect(audio()).toMatchObject({ track: lesson, playing: true });
    expect(player.paused).toBe(false);
    expect(screen.queryByTestId('audio-bar-stalled')).toBeNull();

    // Silent again: told, stopped, and not claiming to play.
    act(() => jest.advanceTimersByTime(15_500));
    expect(audio()).toMatchObject({ track: lesson, playing: false });
    expect(player.paused).toBe(true);
    expect(screen.getByTestId('audio-bar-toggle').textContent).toBe('play');
    expect(screen.getByRole('alert').textContent?.trim()).toBe('پخش صدا متوقف شد. اتصال اینترنت را بررسی کنید.');
    expect(text('audio-bar-stalled')).not.toContain(lesson.subtitle);

    // Play again: a fresh load of the same element from where it stopped, the message gone.
    fireEvent.click(screen.getByTestId('audio-bar-toggle'));
    expect(media.load).toHaveBeenCalledTimes(2);
    expect(player.paused).toBe(false);
    expect(screen.queryByTestId('audio-bar-stalled')).toBeNull();
    expect(text('audio-bar-position')).toBe('0:00');
  });

  it('toggles from the bar and closes it, polling the position only while playing', () => {
    const { audio, element } = setup();
    act(() => audio().playAudio(lesson));
    const player = element();
    // The position poll and the silence watch, both only while playing.
    expect(jest.getTimerCount()).toBe(2);
    fireEvent.click(screen.getByTestId('audio-bar-toggle'));
    expect(audio().playing).toBe(false);
    expect(player.paused).toBe(true);
    expect(jest.getTimerCount()).toBe(0);

    fireEvent.click(screen.getByTestId('audio-bar-close'));
    expect(audio()).toMatchObject({ track: null, playing: false, position: 0, duration: 0 });
    expect(screen.queryByTestId('audio-bar')).toBeNull();
  });
});
