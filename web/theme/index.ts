export { ThemeProvider, useTheme, THEME_MODE_KEY, type ThemeContextValue } from './ThemeProvider';
export { themeColors, foreignThemeColors, type ThemePalette, type ThemeMode } from './palettes';
export { colors, spacing, radius, fonts, foreignFonts } from './tokens';
export { legacyStyles } from './legacyStyles';
export { isUserIranian } from './audience';
export {
  WEB_DESKTOP_BREAKPOINT,
  WEB_CONTENT_MAX_WIDTH,
  WEB_CONTENT_SIDE_GUTTER,
  WEB_TAB_BAR_MAX_WIDTH,
  getWebContentWidth,
  useIsDesktop,
} from './metrics';
