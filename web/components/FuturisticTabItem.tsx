import { Ionicons } from '@/components/icons';
import { useEffect, useRef, type ComponentProps } from 'react';
import { Animated, Easing, Pressable, StyleSheet, View } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';
import { choiceProps } from './a11y/choiceState';
import { glow } from './color';
import { PrimaryGradientView } from './PrimaryGradientView';

export type IoniconName = ComponentProps<typeof Ionicons>['name'];

export type FuturisticTabItemProps = {
  label: string;
  icon: IoniconName;
  showLabel: boolean;
  focused: boolean;
  isDark: boolean;
  isDesktop: boolean;
  useSystemFont: boolean;
  onPress: () => void;
};

const FOCUS_SPRING = { damping: 15, stiffness: 180, mass: 1, useNativeDriver: false } as const;
const PULSE_MS = 520;

export function FuturisticTabItem({ label, icon, showLabel, focused, isDark, isDesktop, useSystemFont, onPress }: FuturisticTabItemProps) {
  const { colors } = useTheme();
  const focus = useRef(new Animated.Value(focused ? 1 : 0)).current;
  const pulse = useRef(new Animated.Value(0)).current;

  useEffect(() => {
    const spring = Animated.spring(focus, { ...FOCUS_SPRING, toValue: focused ? 1 : 0 });
    spring.start();
    let pulseRun: Animated.CompositeAnimation | null = null;
    if (focused) {
      pulse.setValue(0);
      pulseRun = Animated.timing(pulse, {
        toValue: 1,
        duration: PULSE_MS,
        easing: Easing.inOut(Easing.ease),
        useNativeDriver: false,
      });
      pulseRun.start();
    } else {
      pulse.stopAnimation();
      pulse.setValue(0);
    }
    return () => {
      spring.stop();
      pulseRun?.stop();
    };
  }, [focused, focus, pulse]);

  const ring = isDesktop ? 38 : 42;
  const inner = isDesktop ? 32 : 36;
  const halo = isDesktop ? 42 : 48;

  const ringMotion = {
    transform: [
      { translateY: focus.interpolate({ inputRange: [0, 1], outputRange: [0, -8] }) },
      { scale: focus.interpolate({ inputRange: [0, 1], outputRange: [1, 1.08] }) },
    ],
  };
  const focusedRing = focused
    ? {
        backgroundColor: isDark ? colors.surfaceSoft : colors.primarySoft,
        borderColor: colors.primary,
        boxShadow: isDark ? glow(colors.primary, 12, 0.85) : glow(colors.primaryDark, 10, 0.22),
      }
    : null;

  return (
    <Pressable
      {...choiceProps('current', focused)}
      accessibilityLabel={label}
      onPress={onPress}
      style={[styles.item, { paddingTop: isDesktop ? 4 : 7 }]}
    >
      {focused ? (
        <Animated.View
          pointerEvents="none"
          style={[
            styles.halo,
            {
              width: halo,
              height: halo,
              borderRadius: halo / 2,
              top: isDesktop ? 7 : 8,
              borderColor: colors.primary,
              boxShadow: isDark ? glow(colors.primary, 15, 0.9) : glow(colors.primary, 12, 0.4),
              opacity: pulse.interpolate({ inputRange: [0, 1], outputRange: [0.7, 0.08] }),
              transform: [{ scale: pulse.interpolate({ inputRange: [0, 1], outputRange: [0.86, 1.42] }) }],
            },
          ]}
        />
      ) : null}
      <Animated.View style={[styles.ring, { width: ring, height: ring, borderRadius: ring / 2 }, focusedRing, ringMotion]}>
        {focused ? (
          <PrimaryGradientView style={[styles.inner, { width: inner, height: inner, borderRadius: inner / 2 }]}>
            <Ionicons name={icon} size={isDesktop ? 22 : 24} color={colors.onPrimary} />
          </PrimaryGradientView>
        ) : (
          <Ionicons name={icon} size={isDesktop ? 23 : 25} color={colors.muted} />
        )}
      </Animated.View>
      {showLabel ? (
        <Animated.Text
          numberOfLines={1}
          style={[
            styles.label,
            {
              fontSize: isDesktop ? 10.5 : 10,
              marginTop: isDesktop ? -2 : -4,
              color: focused ? colors.primaryDark : colors.muted,
            },
            useSystemFont ? null : { fontFamily: fonts.regular },
          ]}
        >
          {label}
        </Animated.Text>
      ) : null}
      {focused ? (
        <View
          pointerEvents="none"
          style={[styles.dashHolder, { bottom: isDesktop ? 1 : 2, boxShadow: glow(colors.primary, 6, 0.85) }]}
        >
          <PrimaryGradientView style={[styles.dash, { width: isDesktop ? 24 : 28 }]} />
        </View>
      ) : null}
    </Pressable>
  );
}

const styles = StyleSheet.create({
  item: { flex: 1, alignItems: 'center', justifyContent: 'flex-start', height: '100%' },
  halo: { position: 'absolute', alignSelf: 'center', borderWidth: 1 },
  ring: { alignItems: 'center', justifyContent: 'center', borderWidth: 1, borderColor: 'transparent' },
  inner: { alignItems: 'center', justifyContent: 'center' },
  label: { textAlign: 'center' },
  dashHolder: { position: 'absolute', alignSelf: 'center', borderRadius: 2 },
  dash: { height: 3, borderRadius: 2 },
});
