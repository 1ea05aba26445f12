import AsyncStorage from '@react-native-async-storage/async-storage';
import { act, render, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { isUserIranian } from './audience';
import { ThemeProvider, useTheme } from './ThemeProvider';

jest.mock('./audience', () => ({ isUserIranian: jest.fn(() => true) }));
const audience = isUserIranian as jest.MockedFunction<typeof isUserIranian>;

const wrapper = ({ children }: { children: ReactNode }) => <ThemeProvider>{children}</ThemeProvider>;

beforeEach(() => {
  window.localStorage.clear();
  audience.mockReturnValue(true);
  jest.restoreAllMocks();
});

describe('ThemeProvider', () => {
  it('starts dark and turns light once the stored choice is read', async () => {
    window.localStorage.setItem('theme-mode', 'light');
    const { result } = renderHook(() => useTheme(), { wrapper });
    expect(result.current.mode).toBe('dark');
    await waitFor(() => expect(result.current.mode).toBe('light'));
    expect(result.current.isDark).toBe(false);
    expect(result.current.colors.background).toBe('#FFFFFF');
  });

  it.each(['Light', '1', ''])('ignores the stored value %p', async (stored) => {
    window.localStorage.setItem('theme-mode', stored);
    const read = jest.spyOn(AsyncStorage, 'getItem');
    const { result } = renderHook(() => useTheme(), { wrapper });
    await waitFor(() => expect(read).toHaveBeenCalled());
    await act(async () => {});
    expect(result.current.mode).toBe('dark');
  });

  it('toggles and stores the new mode; twice returns to the first', async () => {
    const { result } = renderHook(() => useTheme(), { wrapper });
    await act(async () => result.current.toggle());
    expect(result.current.mode).toBe('light');
    expect(window.localStorage.getItem('theme-mode')).toBe('light');
    await act(async () => result.current.toggle());
    expect(result.current.mode).toBe('dark');
    expect(window.localStorage.getItem('theme-mode')).toBe('dark');
  });

  it('keeps a toggle made before the stored value arrives', async () => {
    let deliver: (value: string | null) => void = () => {};
    jest.spyOn(AsyncStorage, 'getItem').mockReturnValue(new Promise((resolve) => (deliver = resolve)));
    const { result } = renderHook(() => useTheme(), { wrapper });
    await act(async () => result.current.toggle());
    await act(async () => deliver('dark'));
    expect(result.current.mode).toBe('light');
  });

  it('keeps dark when the stored value cannot be read', async () => {
    const read = jest.spyOn(AsyncStorage, 'getItem').mockRejectedValue(new Error('denied'));
    const { result } = renderHook(() => useTheme(), { wrapper });
    await waitFor(() => expect(read).toHaveBeenCalled());
    await act(async () => {});
    expect(result.current.mode).toBe('dark');
  });

  it.each([
    [true, 'dark', ['#23B6FF', '#14E0A5'], '#050A10'],
    [true, 'light', ['#23B6FF', '#14E0A5'], '#FFFFFF'],
    [false, 'dark', ['#72F000', '#72F000'], '#070908'],
    [false, 'light', ['#6EEB00', '#6EEB00'], '#ffffff'],
  ])('iranian=%p in %s mode uses gradient %j', async (iranian, mode, gradient, background) => {
    audience.mockReturnValue(iranian);
    window.localStorage.setItem('theme-mode', mode);
    const { result } = renderHook(() => useTheme(), { wrapper });
    await waitFor(() => expect(result.current.mode).toBe(mode));
    expect(result.current.primaryGradient).toEqual(gradient);
    expect(result.current.colors.background).toBe(background);
  });

  it('refuses to be used outside its provider', () => {
    jest.spyOn(console, 'error').mockImplementation(() => {});
    function Reader() {
      useTheme();
      return null;
    }
    expect(() => render(<Reader />)).toThrow('useTheme must be used inside ThemeProvider');
  });
});
