import { Ionicons } from '@/components/icons';
import { useMemo, useState } from 'react';
import { FlatList, Modal, Pressable, StyleSheet, Text, TextInput, View } from 'react-native';

import { KEEP_FOCUS_ON_ENTER } from '@/components/AppInput';
import type { CountryCallingCode } from '@/screens/auth/countries';
import { searchCountries } from '@/screens/auth/phone';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

const TITLE_ID = 'country-code-dialog-title';

type Props = {
  value: CountryCallingCode;
  onChange: (country: CountryCallingCode) => void;
};

export function CountryCodePicker({ value, onChange }: Props) {
  const { colors } = useTheme();
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState('');
  const rows = useMemo(() => searchCountries(query), [query]);

  const close = () => {
    setOpen(false);
    setQuery('');
  };

  return (
    <View style={styles.column}>
      <Text style={[styles.label, { color: colors.text }]}>کد کشور</Text>
      <Pressable
        accessibilityRole="button"
        accessibilityLabel={`انتخاب کد کشور، ${value.name} ${value.dialCode}`}
        onPress={() => setOpen(true)}
        style={[styles.select, { backgroundColor: colors.surfaceSoft, borderColor: colors.border }]}
      >
        <Text numberOfLines={1} style={[styles.name, { color: colors.text }]}>
          {value.name}
        </Text>
        <Text style={[styles.dial, { color: colors.primaryDark }]}>{value.dialCode}</Text>
        <Ionicons name="chevron-down-outline" size={18} color={colors.muted} />
      </Pressable>

      <Modal
        visible={open}
        animationType="slide"
        transparent={false}
        onRequestClose={close}
        // The dialog is named by its visible title (React Native's Modal type lacks the attribute).
        {...({ 'aria-labelledby': TITLE_ID } as object)}
      >
        <View style={[styles.sheet, { backgroundColor: colors.background }]}>
          <View style={styles.header}>
            <Text nativeID={TITLE_ID} style={[styles.sheetTitle, { color: colors.text }]}>
              انتخاب کد کشور
            </Text>
            <Pressable accessibilityRole="button" accessibilityLabel="بستن انتخاب کشور" onPress={close} hitSlop={8}>
              <Ionicons name="close-outline" size={26} color={colors.text} />
            </Pressable>
          </View>
          <View style={[styles.search, { backgroundColor: colors.surfaceSoft, borderColor: colors.border }]}>
            <TextInput
              {...KEEP_FOCUS_ON_ENTER}
              value={query}
              onChangeText={setQuery}
              placeholder="جستجوی نام کشور یا کد"
              placeholderTextColor={colors.muted}
              accessibilityLabel="جستجوی کشور"
              autoCorrect={false}
              style={[styles.searchInput, { color: colors.text }]}
            />
            <Ionicons name="search-outline" size={18} color={colors.muted} />
          </View>
          <FlatList
            data={rows}
            keyExtractor={(row) => row.iso}
            keyboardShouldPersistTaps="handled"
            initialNumToRender={30}
            ListEmptyComponent={<Text style={[styles.empty, { color: colors.muted }]}>کشوری پیدا نشد.</Text>}
            renderItem={({ item }) => {
              const chosen = item.iso === value.iso;
              return (
                <Pressable
                  accessibilityRole="button"
                  accessibilityLabel={`${item.name}، ${item.dialCode}`}
                  onPress={() => {
                    onChange(item);
                    close();
                  }}
                  style={[styles.row, chosen && { backgroundColor: colors.primarySoft }]}
                >
                  <Text numberOfLines={1} style={[styles.name, { color: colors.text }]}>
                    {item.name}
                  </Text>
                  <Text style={[styles.dial, { color: colors.primaryDark }]}>{item.dialCode}</Text>
                  {chosen ? <Ionicons name="checkmark-circle" size={18} color={colors.primaryDark} /> : null}
                </Pressable>
              );
            }}
          />
        </View>
      </Modal>
    </View>
  );
}

const styles = StyleSheet.create({
  column: { width: '100%', gap: 7 },
  label: { fontFamily: fonts.bold, fontSize: 13, lineHeight: 21, textAlign: 'right', writingDirection: 'rtl' },
  select: {
    minHeight: 52,
    borderRadius: 15,
    borderWidth: StyleSheet.hairlineWidth,
    paddingHorizontal: 14,
    flexDirection: 'row-reverse',
    alignItems: 'center',
    gap: 10,
  },
  name: { flex: 1, fontFamily: fonts.regular, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  dial: { fontFamily: fonts.bold, fontSize: 14, writingDirection: 'ltr' },
  sheet: { flex: 1, paddingTop: 16 },
  header: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between', paddingHorizontal: 16 },
  sheetTitle: { fontFamily: fonts.bold, fontSize: 17, writingDirection: 'rtl' },
  search: {
    margin: 16,
    minHeight: 48,
    borderRadius: 14,
    borderWidth: StyleSheet.hairlineWidth,
    paddingHorizontal: 12,
    flexDirection: 'row-reverse',
    alignItems: 'center',
    gap: 8,
  },
  searchInput: { flex: 1, fontFamily: fonts.regular, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  row: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10, paddingHorizontal: 18, paddingVertical: 13 },
  empty: { fontFamily: fonts.regular, fontSize: 14, textAlign: 'center', padding: 24 },
});
