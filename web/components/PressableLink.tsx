import { Pressable, type PressableProps } from 'react-native';

export interface LinkKeyEvent {
  key?: string;
  repeat?: boolean;
  target?: unknown;
  currentTarget?: unknown;
  nativeEvent?: { key?: string; repeat?: boolean; defaultPrevented?: boolean };
}

// Enter follows a link, as on an address link; Space is left to the page (it scrolls), as
// there. A held key follows once; a key meant for something inside the link (a field) or
// already answered by another handler does not follow it.
export function entersLink(event: LinkKeyEvent): boolean {
  const key = event.key ?? event.nativeEvent?.key;
  const repeat = event.repeat ?? event.nativeEvent?.repeat ?? false;
  return key === 'Enter' && !repeat && !event.nativeEvent?.defaultPrevented && event.target === event.currentTarget;
}

type Props = Omit<PressableProps, 'accessibilityRole' | 'role' | 'onPress'> & { onPress: () => void };

// A link drawn as a pressable box: it navigates or opens a file, so it has no address. Without
// an address the browser gives Enter no click (and React Native for Web leaves Enter on a link
// to the browser), so Enter follows it here. Every such link of the app is this component.
export function PressableLink({ onPress, ...props }: Props) {
  const keys = {
    onKeyDown: (event: LinkKeyEvent) => {
      if (!props.disabled && entersLink(event)) onPress();
    },
  };
  return <Pressable {...props} {...keys} accessibilityRole="link" onPress={onPress} />;
}
