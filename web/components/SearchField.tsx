import { Ionicons } from '@/components/icons';
import { Pressable, StyleSheet, TextInput, View, type StyleProp, type ViewStyle } from 'react-native';

import { KEEP_FOCUS_ON_ENTER } from './AppInput';
import { fonts, useTheme } from '@/theme';

interface Props {
  value: string;
  onChangeText: (text: string) => void;
  // Also the field's accessible name.
  placeholder: string;
  clearLabel?: string;
  clearTestID?: string;
  background?: 'surface' | 'surfaceSoft';
  style?: StyleProp<ViewStyle>;
}

// A right-to-left search box: a magnifier, the text, and a button that clears it
// while it holds anything.
export function SearchField({
  value,
  onChangeText,
  placeholder,
  clearLabel,
  clearTestID,
  background = 'surface',
  style,
}: Props) {
  const { colors } = useTheme();
  return (
    <View style={[styles.box, { backgroundColor: colors[background], borderColor: colors.border }, style]}>
      <Ionicons name="search-outline" size={18} color={colors.muted} />
      <TextInput
        {...KEEP_FOCUS_ON_ENTER}
        value={value}
        onChangeText={onChangeText}
        placeholder={placeholder}
        placeholderTextColor={colors.muted}
        returnKeyType="search"
        accessibilityLabel={placeholder}
        style={[styles.input, { color: colors.text }]}
      />
      {value ? (
        <Pressable
          accessibilityRole="button"
          accessibilityLabel={clearLabel}
          hitSlop={8}
          testID={clearTestID}
          onPress={() => onChangeText('')}
        >
          <Ionicons name="close-circle" size={18} color={colors.muted} />
        </Pressable>
      ) : null}
    </View>
  );
}

const styles = StyleSheet.create({
  box: {
    flexDirection: 'row-reverse',
    alignItems: 'center',
    gap: 8,
    borderWidth: 1,
    borderRadius: 14,
    paddingHorizontal: 12,
    minHeight: 48,
  },
  input: { flex: 1, fontFamily: fonts.regular, fontSize: 14, textAlign: 'right', writingDirection: 'rtl', minHeight: 44 },
});
