import { LinearGradient } from 'expo-linear-gradient';
import type { ReactNode } from 'react';
import type { StyleProp, ViewStyle } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';

type Props = { children?: ReactNode; style?: StyleProp<ViewStyle> };

export function PrimaryGradientView({ children, style }: Props) {
  const { primaryGradient } = useTheme();
  return (
    <LinearGradient colors={primaryGradient} start={{ x: 0, y: 0 }} end={{ x: 1, y: 1 }} style={style}>
      {children}
    </LinearGradient>
  );
}
