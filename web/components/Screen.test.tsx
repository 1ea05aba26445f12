import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { Profiler } from 'react';
import { TextInput } from 'react-native';
import { SafeAreaProvider } from 'react-native-safe-area-context';

import { installMediaStub, loadMetadata, type MediaStub } from '@/components/__testing__/mediaStub';
import { AudioProvider, useAudio, type AudioContextValue } from '@/providers/AudioProvider';
import { AudioBarRoomContext } from '@/providers/audioBarRoom';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { Screen } from './Screen';

// Icon fonts cannot load under jsdom; draw the icon's name instead.
jest.mock('@expo/vector-icons', () => {
  const { createElement } = jest.requireActual<typeof import('react')>('react');
  return { Ionicons: ({ name }: { name: string }) => createElement('span', null, name) };
});

const METRICS = { frame: { x: 0, y: 0, width: 1280, height: 900 }, insets: { top: 0, left: 0, right: 0, bottom: 0 } };

const TOUCH = { identifier: 1, clientX: 10, clientY: 10, pageX: 10, pageY: 10, force: 1 };
const DRAG = { touches: [TOUCH], changedTouches: [TOUCH] };

function renderForm(dismissKeyboardOnScroll?: boolean) {
  render(
    <SafeAreaProvider initialMetrics={METRICS}>
      <ThemeProvider>
        <Screen keepFocusedInputVisible dismissKeyboardOnScroll={dismissKeyboardOnScroll}>
          <TextInput accessibilityLabel="note" />
        </Screen>
      </ThemeProvider>
    </SafeAreaProvider>,
  );
  const field = screen.getByLabelText('note');
  // The scroller is the field's nearest ancestor that the scroll events reach.
  let scroller = field.parentElement;
  while (scroller && getComputedStyle(scroller).overflowY !== 'auto' && getComputedStyle(scroller).overflowY !== 'scroll') {
    scroller = scroller.parentElement;
  }
  if (!scroller) throw new Error('no scroll view');
  field.focus();
  return { field, scroller };
}

it('a scroll that brings a focused field into view leaves it focused; a touch drag blurs it', () => {
  const { field, scroller } = renderForm();
  expect(document.activeElement).toBe(field);
  fireEvent.scroll(scroller, { target: { scrollTop: 120 } });
  expect(document.activeElement).toBe(field);
  fireEvent.touchMove(scroller, DRAG);
  expect(document.activeElement).not.toBe(field);
});

it('a touch drag inside the focused field selects its text and leaves it focused', () => {
  const { field } = renderForm();
  fireEvent.touchMove(field, DRAG);
  expect(document.activeElement).toBe(field);
});

it('a screen that keeps its field focused keeps it through a touch drag too', () => {
  const { field, scroller } = renderForm(false);
  fireEvent.touchMove(scroller, DRAG);
  expect(document.activeElement).toBe(field);
});

describe('room below the content', () => {
  function renderRoom(props: { bottomRoom?: number; scrollable?: boolean }, audioBarRoom: number) {
    render(
      <SafeAreaProvider initialMetrics={METRICS}>
        <ThemeProvider>
          <AudioBarRoomContext.Provider value={audioBarRoom}>
            <Screen {...props}>
              <TextInput accessibilityLabel="note" />
            </Screen>
          </AudioBarRoomContext.Provider>
        </ThemeProvider>
      </SafeAreaProvider>,
    );
    const spacer = screen.queryByTestId('screen-bottom-room');
    return spacer ? getComputedStyle(spacer).height : null;
  }

  it.each<[string, { bottomRoom?: number; scrollable?: boolean }, number, string | null]>([
    ['none without a bar', {}, 0, null],
    ["the screen's own for its tab bar", { bottomRoom: 80 }, 0, '80px'],
    ["the open audio bar's reach", {}, 89, '89px'],
    ['the larger of the two: the bar', { bottomRoom: 80 }, 89, '89px'],
    ['the larger of the two: the tab bar', { bottomRoom: 140 }, 89, '140px'],
    ['none for the bar on a screen that does not scroll', { scrollable: false }, 89, null],
  ])('%s', (_name, props, audioBarRoom, height) => {
    expect(renderRoom(props, audioBarRoom)).toBe(height);
  });
});

describe('with the audio bar playing', () => {
  let media: MediaStub;
  beforeEach(() => {
    jest.useFakeTimers();
    media = installMediaStub();
  });
  afterEach(() => {
    // Unmount while the media stand-in is still in place.
    cleanup();
    jest.useRealTimers();
    media.restore();
  });

  it('a screen is not drawn again for every position report', () => {
    let audio: AudioContextValue | null = null;
    function Remote() {
      audio = useAudio();
      return null;
    }
    const renders = jest.fn();
    render(
      <SafeAreaProvider initialMetrics={METRICS}>
        <ThemeProvider>
          <AudioProvider>
            <Profiler id="screen" onRender={renders}>
              <Screen>
                <TextInput accessibilityLabel="note" />
              </Screen>
            </Profiler>
            <Remote />
          </AudioProvider>
        </ThemeProvider>
      </SafeAreaProvider>,
    );
    act(() => audio!.playAudio({ uri: 'http://127.0.0.1:8787/media/lesson.mp3', title: 'درس' }));
    const player = screen.getByTestId('audio-player') as HTMLAudioElement;
    act(() => loadMetadata(player, 600));
    const before = renders.mock.calls.length;
    for (const time of [1, 2, 3, 4]) {
      player.currentTime = time;
      act(() => jest.advanceTimersByTime(500));
    }
    expect(audio!.position).toBe(4);
    expect(renders.mock.calls.length).toBe(before);
  });
});
