import { StyleSheet, Text } from 'react-native';

import { OwnDirection } from '@/components/OwnDirection';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

type Props = { text: string; tone?: 'error' | 'info' };

// The error and information lines of the auth screens; nothing when empty.
export function FormMessage({ text, tone = 'error' }: Props) {
  const { colors } = useTheme();
  if (!text) return null;
  const look =
    tone === 'error'
      ? { color: colors.danger, backgroundColor: colors.dangerSoft }
      : { color: colors.text, backgroundColor: colors.primarySoft };
  return (
    <Text accessibilityRole={tone === 'error' ? 'alert' : undefined} style={[styles.message, look]}>
      <OwnDirection>{text}</OwnDirection>
    </Text>
  );
}

const styles = StyleSheet.create({
  message: {
    fontFamily: fonts.regular,
    fontSize: 13,
    lineHeight: 22,
    textAlign: 'center',
    writingDirection: 'rtl',
    borderRadius: 10,
    paddingHorizontal: 12,
    paddingVertical: 8,
  },
});
