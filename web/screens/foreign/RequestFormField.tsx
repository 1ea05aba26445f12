import { StyleSheet, Text, TextInput, View, type KeyboardTypeOptions } from 'react-native';
import { KEEP_FOCUS_ON_ENTER } from '@/components/AppInput';
import type { ThemePalette } from '@/theme';
import { foreignText } from './foreignStyle';

type Props = {
  label: string;
  value: string;
  onChangeText: (text: string) => void;
  placeholder: string;
  multiline?: boolean;
  keyboardType?: KeyboardTypeOptions;
  colors: ThemePalette;
};

export function RequestFormField({ label, value, onChangeText, placeholder, multiline = false, keyboardType, colors }: Props) {
  return (
    <View>
      <Text style={[foreignText.bold, styles.label, { color: colors.text }]}>{label}</Text>
      <TextInput
        {...KEEP_FOCUS_ON_ENTER}
        accessibilityLabel={label}
        value={value}
        onChangeText={onChangeText}
        placeholder={placeholder}
        placeholderTextColor={colors.muted}
        multiline={multiline}
        keyboardType={keyboardType}
        style={[
          styles.input,
          multiline && styles.multiline,
          { borderColor: colors.border, backgroundColor: colors.surfaceSoft, color: colors.text },
        ]}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  label: { fontSize: 12 },
  input: {
    marginTop: 7,
    minHeight: 50,
    borderRadius: 13,
    borderWidth: 1,
    paddingHorizontal: 13,
    paddingVertical: 10,
    fontSize: 12,
    textAlign: 'left',
    writingDirection: 'ltr',
  },
  multiline: { minHeight: 105, paddingTop: 12, textAlignVertical: 'top' },
});
