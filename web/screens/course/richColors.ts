import { useMemo } from 'react';

import { useTheme } from '@/theme';

// Colours every block of server HTML on the course page is drawn with.
export function useRichColors() {
  const { colors } = useTheme();
  return useMemo(
    () => ({
      textColor: colors.text,
      mutedColor: colors.muted,
      borderColor: colors.border,
      surfaceColor: colors.surfaceSoft,
      linkColor: colors.primaryDark,
    }),
    [colors],
  );
}
