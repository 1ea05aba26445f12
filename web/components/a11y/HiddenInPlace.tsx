import { useLayoutEffect, useRef, type ReactNode } from 'react';
import { StyleSheet, View, type ViewStyle } from 'react-native';

import { inertProps } from './InertUnlessFocused';
import { useKeptFocus } from './useKeptFocus';

// Hides its subtree without unmounting it, so that a navigator inside keeps its routes and each
// screen its state and scroll place. While hidden nothing of it is drawn, takes the pointer or
// the focus, or reaches assistive technology; a control of it that had the focus takes it back
// when the subtree is shown again, unless the user has moved the focus meanwhile.
export function HiddenInPlace({ hidden, children }: { hidden: boolean; children: ReactNode }) {
  const box = useRef<View>(null);
  const holdFocus = useKeptFocus(!hidden);
  const holdFocusRef = useRef(holdFocus);
  holdFocusRef.current = holdFocus;

  useLayoutEffect(() => {
    if (!hidden || typeof document === 'undefined') return;
    const node = box.current as unknown as Node | null;
    if (node?.contains(document.activeElement)) holdFocusRef.current();
  }, [hidden]);

  return (
    <View ref={box} style={[styles.fill, hidden && styles.hidden]} {...inertProps(hidden)}>
      {children}
    </View>
  );
}

const styles = StyleSheet.create({
  fill: { flex: 1 },
  // `visibility` (unlike `display: none`) keeps the layout, so nothing inside is measured anew
  // or loses its scroll place. React Native's types do not know it; React Native for Web
  // passes it on.
  hidden: { visibility: 'hidden' } as unknown as ViewStyle,
});
