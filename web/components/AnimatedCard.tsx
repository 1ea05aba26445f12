import { useEffect, useRef, type ReactNode } from 'react';
import { Animated, Pressable, StyleSheet, type StyleProp, type ViewStyle } from 'react-native';

type Props = {
  children?: ReactNode;
  onPress?: () => void;
  delay?: number;
  style?: StyleProp<ViewStyle>;
};

const ENTRANCE = { damping: 16, stiffness: 130, mass: 1, useNativeDriver: false } as const;

export function AnimatedCard({ children, onPress, delay = 0, style }: Props) {
  const entrance = useRef(new Animated.Value(0)).current;
  const scale = useRef(new Animated.Value(1)).current;

  useEffect(() => {
    const animation = Animated.spring(entrance, { ...ENTRANCE, toValue: 1, delay });
    animation.start();
    return () => animation.stop();
  }, [entrance, delay]);

  const animatedStyle = {
    opacity: entrance,
    transform: [{ translateY: entrance.interpolate({ inputRange: [0, 1], outputRange: [18, 0] }) }, { scale }],
  };

  const springScale = (toValue: number) =>
    Animated.spring(scale, { toValue, damping: 16, stiffness: 260, mass: 1, useNativeDriver: false }).start();

  if (!onPress) {
    return <Animated.View style={[styles.card, animatedStyle, style]}>{children}</Animated.View>;
  }
  return (
    <Animated.View style={[styles.card, animatedStyle, style]}>
      <Pressable accessibilityRole="button" onPress={onPress} onPressIn={() => springScale(0.985)} onPressOut={() => springScale(1)}>
        {children}
      </Pressable>
    </Animated.View>
  );
}

const styles = StyleSheet.create({
  card: { width: '100%' },
});
