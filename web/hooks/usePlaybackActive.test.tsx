import { act, render, screen } from '@testing-library/react';
import { Text } from 'react-native';
import { ExpoRoot, Stack, router } from 'expo-router';
import { getMockContext } from 'expo-router/build/testing-library/mock-config';
import { usePlaybackActive } from './usePlaybackActive';

function Player() {
  const active = usePlaybackActive();
  return <Text testID="player-state">{active ? 'active' : 'inactive'}</Text>;
}

function setVisibility(state: DocumentVisibilityState) {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
  act(() => {
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

afterEach(() => setVisibility('visible'));

function renderApp() {
  const context = getMockContext({
    _layout: () => <Stack />,
    index: Player,
    other: () => <Text>other screen</Text>,
  });
  render(<ExpoRoot context={context} location="/" />);
  return () => screen.getByTestId('player-state').textContent;
}

describe('usePlaybackActive', () => {
  it('is active while its screen is focused and the page is visible', () => {
    const state = renderApp();
    expect(state()).toBe('active');

    setVisibility('hidden');
    expect(state()).toBe('inactive');
    setVisibility('visible');
    expect(state()).toBe('active');
  });

  it('turns inactive when the stack pushes another screen on top, and back when it returns', () => {
    const state = renderApp();
    act(() => router.push('/other'));
    expect(screen.getByText('other screen')).toBeTruthy();
    expect(state()).toBe('inactive');

    act(() => router.back());
    expect(state()).toBe('active');
  });

  it('reads false on its first render', () => {
    const seen: boolean[] = [];
    function Recorder() {
      seen.push(usePlaybackActive());
      return null;
    }
    render(<ExpoRoot context={getMockContext({ _layout: () => <Stack />, index: Recorder })} location="/" />);
    expect(seen[0]).toBe(false);
    expect(seen[seen.length - 1]).toBe(true);
  });
});
