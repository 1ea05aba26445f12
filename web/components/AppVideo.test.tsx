import { act, fireEvent, render, screen } from '@testing-library/react';
import { createRef } from 'react';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { AppVideo, type AppVideoHandle, type AppVideoProps } from './AppVideo';
import { SPARE_LIMIT, spareVideoCount } from './videoElementPool';
import { advanceTo, endMedia, installMediaStub, loadMetadata, type MediaStub } from './__testing__/mediaStub';

const first = { uri: 'http://127.0.0.1:8787/media/intro.webm' };
const second = { uri: 'http://127.0.0.1:8787/media/lesson.webm' };

let media: MediaStub;
beforeEach(() => {
  jest.useFakeTimers();
  media = installMediaStub();
});
afterEach(() => {
  jest.useRealTimers();
  media.restore();
});

function setup(props: Partial<AppVideoProps> = {}) {
  const ref = createRef<AppVideoHandle>();
  const base: AppVideoProps = { source: first, controls: true, ...props };
  const view = render(
    <ThemeProvider>
      <AppVideo ref={ref} {...base} />
    </ThemeProvider>,
  );
  const rerender = (next: Partial<AppVideoProps>) =>
    view.rerender(
      <ThemeProvider>
        <AppVideo ref={ref} {...base} {...next} />
      </ThemeProvider>,
    );
  const video = () => view.container.querySelector('video') as HTMLVideoElement;
  const container = () => screen.getByRole('group', { name: 'پخشکننده ویدیو' });
  const bar = () => screen.getByTestId('video-controls');
  return { ref, view, rerender, video, container, bar };
}

const positionSlider = () => screen.getByLabelText('موقعیت ویدیو') as HTMLInputElement;
const volumeSlider = () => screen.getByLabelText('میزان صدا') as HTMLInputElement;

describe('AppVideo', () => {
  it('shows 0:00 / 0:00 and a disabled position slider until the metadata arrive', () => {
    const onLoad = jest.fn();
    const { video } = setup({ onLoad });
    expect(screen.getByTestId('video-time').textContent).toBe('0:00 / 0:00');
    expect(positionSlider().disabled).toBe(true);

    act(() => loadMetadata(video(), 3725));
    expect(onLoad).toHaveBeenCalledWith({ duration: 3725 });
    expect(screen.getByTestId('video-time').textContent).toBe('0:00 / 62:05');
    expect(positionSlider().disabled).toBe(false);
  });

  it('lets the owner seek from inside onLoad', () => {
    const holder: { handle?: { current: AppVideoHandle | null } } = {};
    const { ref, video } = setup({ onLoad: () => holder.handle?.current?.seek(45) });
    holder.handle = ref;
    act(() => loadMetadata(video(), 300));
    expect(video().currentTime).toBe(45);
  });

  it('hides the bar of a playing video 2600 ms after the position last changed, and shows it on pointer movement', () => {
    const { video, container, bar } = setup({ paused: false });
    act(() => loadMetadata(video(), 300));
    expect(media.play).toHaveBeenCalled();
    expect(screen.getByLabelText('توقف ویدیو')).toBeTruthy();

    act(() => jest.advanceTimersByTime(2000));
    act(() => advanceTo(video(), 2));
    act(() => jest.advanceTimersByTime(2000));
    expect(bar().style.opacity).toBe('1');
    act(() => jest.advanceTimersByTime(600));
    expect(bar().style.opacity).toBe('0');
    expect(bar().style.pointerEvents).toBe('none');

    fireEvent.mouseMove(container());
    expect(bar().style.opacity).toBe('1');
    fireEvent.mouseLeave(container());
    expect(bar().style.opacity).toBe('0');

    // A paused video always shows its bar.
    fireEvent.click(screen.getByLabelText('توقف ویدیو'));
    expect(bar().style.opacity).toBe('1');
    act(() => jest.advanceTimersByTime(5000));
    expect(bar().style.opacity).toBe('1');
    expect(screen.getByLabelText('پخش ویدیو').getAttribute('title')).toBe('پخش');
  });

  it('stays paused after the user stops it, even when the owner asks to play again; a new source plays', () => {
    const { rerender, video } = setup({ paused: false });
    fireEvent.click(screen.getByLabelText('توقف ویدیو'));
    expect(video().paused).toBe(true);
    media.play.mockClear();

    rerender({ paused: true });
    rerender({ paused: false });
    expect(media.play).not.toHaveBeenCalled();
    expect(video().paused).toBe(true);

    rerender({ paused: false, source: second });
    expect(media.play).toHaveBeenCalled();
    expect(video().paused).toBe(false);
  });

  it('stays paused at the end until play() is called', () => {
    const onEnd = jest.fn();
    const { ref, rerender, video } = setup({ paused: false, onEnd });
    act(() => loadMetadata(video(), 3));
    // Played through: the end comes as late as the length says.
    for (let t = 1; t <= 3; t++) {
      act(() => jest.advanceTimersByTime(1_000));
      act(() => advanceTo(video(), t));
    }
    act(() => endMedia(video()));
    expect(onEnd).toHaveBeenCalledTimes(1);
    media.play.mockClear();

    rerender({ paused: true });
    rerender({ paused: false });
    expect(media.play).not.toHaveBeenCalled();

    act(() => ref.current?.play());
    expect(video().paused).toBe(false);
  });

  it.each([
    [500, 300],
    [-10, 0],
    [120, 120],
  ])('seek(%p) in a 300 s video goes to %p', (time, expected) => {
    const { ref, video } = setup();
    act(() => loadMetadata(video(), 300));
    act(() => ref.current?.seek(time));
    expect(video().currentTime).toBe(expected);
    expect(screen.getByTestId('video-time').textContent).toBe(`${Math.floor(expected / 60)}:${String(expected % 60).padStart(2, '0')} / 5:00`);
  });

  it('mutes with the sound button, unmutes when the volume slider moves above 0 and mutes at 0', () => {
    const { video } = setup();
    fireEvent.click(screen.getByLabelText('بیصدا کردن'));
    expect(video().muted).toBe(true);
    expect(volumeSlider().value).toBe('0');
    expect(screen.getByLabelText('فعال کردن صدا').textContent).toBe('🔇');

    fireEvent.change(volumeSlider(), { target: { value: '0.4' } });
    expect(video()).toMatchObject({ muted: false, volume: 0.4 });
    expect(screen.getByLabelText('بیصدا کردن').textContent).toBe('🔊');

    fireEvent.change(volumeSlider(), { target: { value: '0' } });
    expect(video().muted).toBe(true);
  });

  it('toggles play on a click on the picture only with controls; clicks on the bar stay off the picture', () => {
    const { video } = setup();
    fireEvent.click(screen.getByTestId('video-time'));
    expect(media.play).not.toHaveBeenCalled();
    fireEvent.click(video());
    expect(video().paused).toBe(false);
    fireEvent.click(video());
    expect(video().paused).toBe(true);
  });

  it('draws no bar and ignores clicks on the picture without controls', () => {
    const { video } = setup({ controls: false });
    expect(screen.queryByTestId('video-controls')).toBeNull();
    fireEvent.click(video());
    expect(media.play).not.toHaveBeenCalled();
  });

  it('passes element errors on and frees the media when it goes away', () => {
    const onError = jest.fn();
    const { video, view } = setup({ onError });
    const element = video();
    act(() => {
      element.dispatchEvent(new Event('error'));
    });
    expect(onError).toHaveBeenCalledTimes(1);

    view.unmount();
    expect(media.pause).toHaveBeenCalled();
    expect(element.getAttribute('src')).toBeNull();
    expect(media.load).toHaveBeenCalled();
  });

  it('hands its element on emptied: the next player meets none of its source, poster, sound or listeners', () => {
    const firstEnd = jest.fn();
    const former = setup({ poster: 'http://127.0.0.1:8787/media/intro.jpg', crossOrigin: 'anonymous', onEnd: firstEnd });
    const element = former.video();
    fireEvent.click(screen.getByLabelText('بیصدا کردن'));
    former.view.unmount();
    expect(element.isConnected).toBe(false);

    const secondEnd = jest.fn();
    const next = setup({ source: second, onEnd: secondEnd });
    expect(next.video()).toBe(element);
    expect(element.getAttribute('src')).toBe(second.uri);
    expect(element.hasAttribute('poster')).toBe(false);
    expect(element.hasAttribute('crossorigin')).toBe(false);
    expect(element.muted).toBe(false);
    expect(element.style.objectFit).toBe('contain');

    act(() => loadMetadata(element, 3));
    act(() => endMedia(element));
    expect(firstEnd).not.toHaveBeenCalled();
    expect(secondEnd).toHaveBeenCalledTimes(1);
    next.view.unmount();
  });

  it('drops the poster, the CORS mode and the source from its element when the owner takes them away', () => {
    const { rerender, video } = setup({ poster: 'http://127.0.0.1:8787/media/intro.jpg', crossOrigin: 'anonymous' });
    rerender({ poster: undefined, crossOrigin: undefined, source: { uri: null } });
    for (const name of ['poster', 'crossorigin', 'src']) expect([name, video().hasAttribute(name)]).toEqual([name, false]);
  });

  it('gives players on screen together their own elements and keeps only a few spare', () => {
    const players = Array.from({ length: SPARE_LIMIT + 2 }, () => setup());
    const elements = new Set(players.map((player) => player.video()));
    expect(elements.size).toBe(players.length);
    for (const player of players) player.view.unmount();
    expect(spareVideoCount()).toBe(SPARE_LIMIT);
  });

  it('asks for full screen on a double click and leaves it when already full screen', () => {
    const { container } = setup();
    const request = jest.fn(() => Promise.reject(new Error('refused')));
    container().requestFullscreen = request;
    fireEvent.doubleClick(container());
    expect(request).toHaveBeenCalledTimes(1);

    const exit = jest.fn(() => Promise.resolve());
    Object.defineProperty(document, 'fullscreenElement', { configurable: true, get: () => container() });
    document.exitFullscreen = exit;
    fireEvent.click(screen.getByLabelText('تمام صفحه'));
    expect(exit).toHaveBeenCalledTimes(1);
    delete (document as unknown as Record<string, unknown>).fullscreenElement;
  });

  describe('the silence rule', () => {
    const silentFor = (ms: number) => act(() => jest.advanceTimersByTime(ms));

    it('stops a source that never starts and reports it 15 s after the request', () => {
      const onError = jest.fn();
      const { video } = setup({ paused: false, onError });
      silentFor(14_000);
      expect(onError).not.toHaveBeenCalled();
      silentFor(1_500);
      expect(onError).toHaveBeenCalledTimes(1);
      expect(video().paused).toBe(true);
      expect(video().hasAttribute('src')).toBe(false);
      // Stopped for good: the owner's next start does nothing until a new source or player.
      const plays = media.play.mock.calls.length;
      silentFor(30_000);
      expect(media.play.mock.calls.length).toBe(plays);
      expect(onError).toHaveBeenCalledTimes(1);
    });

    it('reports a stall once the position stops moving, but not playback that moves', () => {
      const onError = jest.fn();
      const { video } = setup({ paused: false, onError });
      act(() => loadMetadata(video(), 60));
      for (let t = 1; t <= 20; t++) {
        act(() => advanceTo(video(), t));
        silentFor(1_000);
      }
      expect(onError).not.toHaveBeenCalled();
      silentFor(16_000);
      expect(onError).toHaveBeenCalledTimes(1);
    });

    it('lets a slow stream wait as long as data keep arriving', () => {
      const onError = jest.fn();
      const { video } = setup({ paused: false, onError });
      for (let i = 0; i < 6; i++) {
        silentFor(10_000);
        act(() => {
          video().dispatchEvent(new Event('progress'));
        });
      }
      expect(onError).not.toHaveBeenCalled();
    });

    it('takes an end that comes sooner than playback could get there as a break', () => {
      const onEnd = jest.fn();
      const onError = jest.fn();
      const { video } = setup({ paused: false, onEnd, onError });
      act(() => loadMetadata(video(), 5));
      act(() => jest.advanceTimersByTime(1_100));
      act(() => endMedia(video()));
      expect(onEnd).not.toHaveBeenCalled();
      expect(onError).toHaveBeenCalledTimes(1);
      expect(video().hasAttribute('src')).toBe(false);
    });

    it('owes nothing while paused, after a refused start, or after the end', async () => {
      const onError = jest.fn();
      const { ref, video } = setup({ paused: true, onError });
      silentFor(20_000);
      media.refuseNextPlay();
      await act(async () => ref.current?.play());
      silentFor(20_000);
      act(() => ref.current?.play());
      act(() => endMedia(video()));
      silentFor(20_000);
      expect(onError).not.toHaveBeenCalled();
    });
  });
});
