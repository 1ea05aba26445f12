import { LinearGradient } from 'expo-linear-gradient';
import type { ReactNode } from 'react';
import { Pressable, StyleSheet, type PressableProps, type StyleProp, type ViewStyle } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';

type PressState = { pressed: boolean };

export type PrimaryGradientButtonProps = Omit<PressableProps, 'children' | 'style'> & {
  children?: ReactNode | ((state: PressState) => ReactNode);
  style?: StyleProp<ViewStyle> | ((state: PressState) => StyleProp<ViewStyle>);
  disabled?: boolean;
};

export function PrimaryGradientButton({ children, style, disabled, ...pressable }: PrimaryGradientButtonProps) {
  const { primaryGradient } = useTheme();
  return (
    <Pressable
      {...pressable}
      disabled={disabled}
      style={(state) => [
        styles.clip,
        typeof style === 'function' ? style({ pressed: state.pressed }) : style,
        state.pressed && !disabled && styles.pressed,
      ]}
    >
      {(state) => (
        <>
          <LinearGradient
            colors={primaryGradient}
            start={{ x: 0, y: 0 }}
            end={{ x: 1, y: 1 }}
            style={StyleSheet.absoluteFill}
            pointerEvents="none"
          />
          {typeof children === 'function' ? children({ pressed: state.pressed }) : children}
        </>
      )}
    </Pressable>
  );
}

const styles = StyleSheet.create({
  clip: { overflow: 'hidden' },
  pressed: { opacity: 0.9, transform: [{ scale: 0.992 }] },
});
