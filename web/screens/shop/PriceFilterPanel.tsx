import { Pressable, StyleSheet, Text, TextInput, View } from 'react-native';

import { KEEP_FOCUS_ON_ENTER } from '@/components/AppInput';
import { PrimaryGradientButton } from '@/components/PrimaryGradientButton';
import { fonts, useTheme } from '@/theme';

type Props = {
  minText: string;
  maxText: string;
  onChangeMin: (text: string) => void;
  onChangeMax: (text: string) => void;
  onApply: () => void;
  onClear: () => void;
};

export function PriceFilterPanel({ minText, maxText, onChangeMin, onChangeMax, onApply, onClear }: Props) {
  const { colors } = useTheme();
  const input = [styles.input, { color: colors.text, backgroundColor: colors.surfaceSoft, borderColor: colors.border }];
  return (
    <View style={[styles.panel, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="price-panel">
      <Text style={[styles.title, { color: colors.text }]}>محدوده قیمت (تومان)</Text>
      <TextInput
        {...KEEP_FOCUS_ON_ENTER}
        value={minText}
        onChangeText={onChangeMin}
        placeholder="حداقل قیمت"
        placeholderTextColor={colors.muted}
        keyboardType="number-pad"
        style={input}
      />
      <TextInput
        {...KEEP_FOCUS_ON_ENTER}
        value={maxText}
        onChangeText={onChangeMax}
        placeholder="حداکثر قیمت"
        placeholderTextColor={colors.muted}
        keyboardType="number-pad"
        style={input}
      />
      <PrimaryGradientButton accessibilityRole="button" onPress={onApply} style={styles.apply}>
        <Text style={[styles.applyText, { color: colors.onPrimary }]}>اعمال فیلتر</Text>
      </PrimaryGradientButton>
      <Pressable accessibilityRole="button" onPress={onClear} style={styles.clear}>
        <Text style={[styles.clearText, { color: colors.danger }]}>حذف فیلترها</Text>
      </Pressable>
    </View>
  );
}

const styles = StyleSheet.create({
  panel: { borderRadius: 16, borderWidth: StyleSheet.hairlineWidth, padding: 12, gap: 8 },
  title: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  input: {
    minHeight: 44,
    borderRadius: 12,
    borderWidth: StyleSheet.hairlineWidth,
    paddingHorizontal: 12,
    fontFamily: fonts.regular,
    textAlign: 'right',
    writingDirection: 'rtl',
  },
  apply: { minHeight: 42, borderRadius: 12, alignItems: 'center', justifyContent: 'center' },
  applyText: { fontFamily: fonts.bold },
  clear: { alignItems: 'center', paddingVertical: 6 },
  clearText: { fontFamily: fonts.regular, fontSize: 13 },
});
