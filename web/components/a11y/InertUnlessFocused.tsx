import { useIsFocused } from 'expo-router';
import type { ReactNode } from 'react';
import { StyleSheet, View } from 'react-native';

// A screen the navigator keeps mounted behind another (the tab not chosen, the screen under a
// pushed one) is hidden from assistive technology by the navigator, yet its controls would
// still take the focus and answer Enter, unseen. `inert` takes the whole subtree out of the
// Tab order, the accessibility tree and the pointer's reach until the screen is shown again.
// React Native's types do not know the attribute; React Native for Web passes it on.
export function inertProps(inert: boolean): object {
  return { inert };
}

// For a navigator's screen layout (`fill`) and for its header: inert while its route is not
// the one shown.
export function InertUnlessFocused({ children, fill = false }: { children: ReactNode; fill?: boolean }) {
  const focused = useIsFocused();
  return (
    <View style={fill ? styles.fill : undefined} {...inertProps(!focused)}>
      {children}
    </View>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
});
