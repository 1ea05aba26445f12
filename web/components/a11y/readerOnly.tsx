import { StyleSheet, Text } from 'react-native';

export type SpokenLanguage = 'fa' | 'en';

// The language a screen reader speaks a label or text in, where it differs from the screen's.
// React Native's types know no `lang`; React Native for Web puts it on the element.
export function spokenIn(language: SpokenLanguage): object {
  return { lang: language };
}

// The name a dialog is announced by. React Native's Modal type lacks the attribute; React
// Native for Web puts it on the dialog.
export function dialogName(name: string): object {
  return { 'aria-label': name };
}

// A heading that only assistive technology meets: it names the screen without drawing anything.
export function ReaderHeading({ children }: { children: string }) {
  return (
    <Text role="heading" aria-level={1} style={styles.hidden}>
      {children}
    </Text>
  );
}

// Out of the layout, one transparent pixel that takes no pointer: still in the accessibility
// tree, which display: none would not be.
const styles = StyleSheet.create({
  hidden: {
    position: 'absolute',
    width: 1,
    height: 1,
    overflow: 'hidden',
    color: 'transparent',
    pointerEvents: 'none',
  },
});
