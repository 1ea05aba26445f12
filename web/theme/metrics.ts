import { useWindowDimensions } from 'react-native';

export const WEB_DESKTOP_BREAKPOINT = 900;
export const WEB_CONTENT_MAX_WIDTH = 1120;
export const WEB_CONTENT_SIDE_GUTTER = 32;
export const WEB_TAB_BAR_MAX_WIDTH = 760;

export function getWebContentWidth(windowWidth: number): number {
  return Math.min(Math.max(windowWidth - WEB_CONTENT_SIDE_GUTTER * 2, 1), WEB_CONTENT_MAX_WIDTH);
}

export function isDesktopWidth(windowWidth: number): boolean {
  return windowWidth >= WEB_DESKTOP_BREAKPOINT;
}

export function useIsDesktop(): boolean {
  return isDesktopWidth(useWindowDimensions().width);
}
