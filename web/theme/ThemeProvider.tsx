import AsyncStorage from '@react-native-async-storage/async-storage';
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { isUserIranian } from './audience';
import { foreignThemeColors, PERSIAN_GRADIENT, themeColors, type ThemeMode, type ThemePalette } from './palettes';

export const THEME_MODE_KEY = 'theme-mode';

export type ThemeContextValue = {
  mode: ThemeMode;
  isDark: boolean;
  colors: ThemePalette;
  primaryGradient: readonly [string, string];
  toggle: () => void;
};

const ThemeContext = createContext<ThemeContextValue | null>(null);

function isThemeMode(value: unknown): value is ThemeMode {
  return value === 'dark' || value === 'light';
}

export function ThemeProvider({ children }: { children: ReactNode }) {
  const [mode, setMode] = useState<ThemeMode>('dark');
  // Set once the user toggles, so a slow first read cannot undo that choice.
  const userChose = useRef(false);

  useEffect(() => {
    let active = true;
    AsyncStorage.getItem(THEME_MODE_KEY)
      .then((stored) => {
        if (active && !userChose.current && isThemeMode(stored)) setMode(stored);
      })
      .catch(() => {});
    return () => {
      active = false;
    };
  }, []);

  const modeRef = useRef(mode);
  modeRef.current = mode;

  const toggle = useCallback(() => {
    userChose.current = true;
    const next: ThemeMode = modeRef.current === 'light' ? 'dark' : 'light';
    modeRef.current = next;
    setMode(next);
    AsyncStorage.setItem(THEME_MODE_KEY, next).catch(() => {});
  }, []);

  const iranian = isUserIranian();
  const value = useMemo<ThemeContextValue>(() => {
    const palette = (iranian ? themeColors : foreignThemeColors)[mode];
    return {
      mode,
      isDark: mode === 'dark',
      colors: palette,
      primaryGradient: iranian ? PERSIAN_GRADIENT : [palette.primary, palette.primary],
      toggle,
    };
  }, [iranian, mode, toggle]);

  return <ThemeContext.Provider value={value}>{children}</ThemeContext.Provider>;
}

export function useTheme(): ThemeContextValue {
  const value = useContext(ThemeContext);
  if (!value) throw new Error('useTheme must be used inside ThemeProvider');
  return value;
}
