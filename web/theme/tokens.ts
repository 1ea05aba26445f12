// Fixed design tokens for styles that are built once; anything that follows the
// light or dark mode reads the palette from useTheme instead.
export const colors = {
  primary: '#23B6FF',
  primaryGradientEnd: '#14E0A5',
  primaryPressed: '#0E9FE8',
  primaryDark: '#006EAA',
  primarySoft: '#E8F7FF',
  primaryMuted: '#CDEEFF',
  onPrimary: '#031820',
  secondary: '#F5A623',
  accent: '#6D5DFB',
  background: '#FFFFFF',
  surface: '#FFFFFF',
  surfaceElevated: '#FAFCFD',
  surfaceSoft: '#EEF3F6',
  text: '#14212A',
  muted: '#66737B',
  border: '#DDE7EC',
  borderStrong: '#C7D5DD',
  success: '#247A34',
  danger: '#C63F45',
  dangerSoft: '#FFF1F2',
  warning: '#B96A16',
  shadow: '#0A3145',
} as const;

export const spacing = { xs: 4, sm: 8, md: 16, lg: 24, xl: 32 } as const;

export const radius = { sm: 10, md: 14, lg: 20, xl: 26 } as const;

export const fonts = { regular: 'Vazir', bold: 'VazirBold' } as const;

// The English section draws with the system font.
export const foreignFonts: { regular: string | undefined; bold: string | undefined } = {
  regular: undefined,
  bold: undefined,
};
