import { useState } from 'react';
import { StyleSheet, Text, TextInput, View, type ReturnKeyTypeOptions, type TextInputProps } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

export type AppInputProps = TextInputProps & {
  label?: string;
  // What Enter does in this field: the form's main action, when this is the form's last field.
  onSubmit?: () => void;
};

// React Native for Web blurs a one-line field on Enter, dropping a keyboard user's focus onto
// the page. Every field keeps it; spread this into a plain TextInput (AppInput does it itself).
export const KEEP_FOCUS_ON_ENTER = { blurOnSubmit: false } as const;

// Enter in a field runs the form's main action, as in a web form. The field keeps the focus,
// so the keyboard user stays where a message appears. A multi-line field ignores this: there
// Enter starts a new line.
export function submitOnEnter(onSubmit: () => void, returnKeyType: ReturnKeyTypeOptions = 'go') {
  return { onSubmitEditing: () => onSubmit(), ...KEEP_FOCUS_ON_ENTER, returnKeyType } as const;
}

export function AppInput({ label, onFocus, onBlur, onSubmit, style, ...field }: AppInputProps) {
  const { colors, isDark } = useTheme();
  const [focused, setFocused] = useState(false);

  const stateStyle = focused
    ? {
        backgroundColor: colors.surfaceElevated,
        borderColor: colors.primaryDark,
        boxShadow: `0px 4px 10px ${colors.shadow}${isDark ? '33' : '0F'}`,
      }
    : { backgroundColor: colors.surfaceSoft, borderColor: colors.border };

  return (
    <View style={styles.column}>
      {label ? <Text style={[styles.label, { color: colors.text }]}>{label}</Text> : null}
      <TextInput
        placeholderTextColor={colors.muted}
        selectionColor={colors.primaryDark}
        {...KEEP_FOCUS_ON_ENTER}
        {...(onSubmit ? submitOnEnter(onSubmit) : null)}
        {...field}
        onFocus={(event) => {
          setFocused(true);
          onFocus?.(event);
        }}
        onBlur={(event) => {
          setFocused(false);
          onBlur?.(event);
        }}
        style={[
          styles.field,
          { color: colors.text },
          stateStyle,
          style,
          focused && { borderWidth: StyleSheet.hairlineWidth },
          styles.rtl,
        ]}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  column: { width: '100%', gap: 7, alignItems: 'flex-start' },
  label: { fontFamily: fonts.bold, fontSize: 13, lineHeight: 21, textAlign: 'right', writingDirection: 'rtl', alignSelf: 'stretch' },
  field: {
    alignSelf: 'stretch',
    minHeight: 52,
    borderRadius: 15,
    borderWidth: StyleSheet.hairlineWidth,
    paddingHorizontal: 14,
    paddingVertical: 11,
    fontFamily: fonts.regular,
    fontSize: 14,
    textAlign: 'right',
  },
  rtl: { writingDirection: 'rtl' },
});
