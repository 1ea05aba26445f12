import { Text } from 'react-native';

// A message the server wrote, set inside a Persian line: it is isolated and takes the
// direction of its own first letter, so an English sentence reads left to right with its full
// stop at its end, and a Persian one reads as before. Only ever inside a <Text>.
export function OwnDirection({ children }: { children: string }) {
  return <Text {...AUTO_DIRECTION}>{children}</Text>;
}

// React Native's types know no `dir`; React Native for Web puts it on the element.
const AUTO_DIRECTION: object = { dir: 'auto' };
