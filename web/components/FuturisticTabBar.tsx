import type { BottomTabBarProps } from 'expo-router/js-tabs';
import { useRef, type RefObject } from 'react';
import { StyleSheet, View, useWindowDimensions } from 'react-native';
import { useSafeAreaInsets } from 'react-native-safe-area-context';
import { getWebContentWidth, isDesktopWidth, WEB_TAB_BAR_MAX_WIDTH } from '@/theme/metrics';
import { useTheme } from '@/theme/ThemeProvider';
import { useFocusClearOf } from './a11y/useFocusClearOf';
import { AmbientTraces } from './AmbientTraces';
import { FuturisticTabItem } from './FuturisticTabItem';
import { FOREIGN_TABS, IRANIAN_TABS } from './tabTables';

export type TabBarVariant = 'iranian' | 'foreign';

type Props = Pick<BottomTabBarProps, 'state' | 'navigation'> & { variant?: TabBarVariant };

export function FuturisticTabBar({ state, navigation, variant = 'iranian' }: Props) {
  const { colors, isDark } = useTheme();
  const insets = useSafeAreaInsets();
  const { width } = useWindowDimensions();
  const desktop = isDesktopWidth(width);
  const foreign = variant === 'foreign';
  const table = foreign ? FOREIGN_TABS : IRANIAN_TABS;
  const focusedKey = state.routes[state.index]?.key;
  const shellRef = useRef<View>(null);
  useFocusClearOf(shellRef as unknown as RefObject<Element | null>);

  const buttons = table.flatMap((entry) => {
    const route = state.routes.find((candidate) => candidate.name === entry.route);
    return route ? [{ entry, route }] : [];
  });

  const shellShadow = isDark
    ? `0px 12px 36px rgba(0, 0, 0, 0.42), 0px 0px 24px ${colors.primary}21`
    : `0px 12px 34px ${colors.shadow}2E`;

  return (
    <View
      style={[
        styles.wrap,
        desktop
          ? { paddingHorizontal: 24, paddingBottom: 14, paddingTop: 6 }
          : { paddingHorizontal: 12, paddingBottom: insets.bottom + 8 },
      ]}
    >
      <View
        ref={shellRef}
        testID="tab-bar-shell"
        role="navigation"
        aria-label={foreign ? 'Main navigation' : 'پیمایش اصلی'}
        style={[
          desktop
            ? {
                height: 72,
                borderRadius: 24,
                paddingHorizontal: 14,
                paddingBottom: 2,
                alignSelf: 'center',
                width: Math.min(getWebContentWidth(width), WEB_TAB_BAR_MAX_WIDTH),
              }
            : { height: 70, borderRadius: 100, paddingHorizontal: 6, paddingBottom: 4, alignSelf: 'stretch' },
          { backgroundColor: isDark ? '#0A233D' : '#FFFFFF', boxShadow: shellShadow },
        ]}
      >
        <AmbientTraces color={colors.primary} travel={desktop ? 46 : 54} />
        <View style={[styles.buttons, { flexDirection: foreign ? 'row' : 'row-reverse' }]}>
          {buttons.map(({ entry, route }) => {
            const focused = route.key === focusedKey;
            return (
              <FuturisticTabItem
                key={route.key}
                label={entry.label}
                icon={entry.icon}
                showLabel={foreign}
                focused={focused}
                isDark={isDark}
                isDesktop={desktop}
                useSystemFont={foreign}
                onPress={() => {
                  const event = navigation.emit({ type: 'tabPress', target: route.key, canPreventDefault: true });
                  if (!focused && !event.defaultPrevented) navigation.navigate(route.name, route.params);
                }}
              />
            );
          })}
        </View>
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  // The wrapper spans the window's width but only the shell takes the pointer: a click beside
  // the bar reaches the page under it.
  wrap: { position: 'absolute', left: 0, right: 0, bottom: 10, zIndex: 1000, pointerEvents: 'box-none' },
  buttons: { flex: 1, alignItems: 'stretch' },
});
