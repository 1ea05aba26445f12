import { StyleSheet } from 'react-native';

// The English screens' accent, fixed in both modes, and the text drawn on it.
export const FOREIGN_ACCENT = '#6EEB00';
export const ON_ACCENT = '#071007';

export const foreignText = StyleSheet.create({
  bold: { fontWeight: '700', writingDirection: 'ltr', textAlign: 'left' },
  regular: { writingDirection: 'ltr', textAlign: 'left' },
});
