import { StyleSheet, Text, View } from 'react-native';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

type Props = { name: string; english?: boolean };

// Stands in for a screen that a later change builds; it names the screen so the
// route can already be reached and checked.
export function PlaceholderScreen({ name, english = false }: Props) {
  const { colors } = useTheme();
  return (
    <View style={[styles.page, { backgroundColor: colors.background }]} testID="placeholder-screen">
      <Text
        style={[
          styles.name,
          { color: colors.muted },
          english ? styles.english : { fontFamily: fonts.regular, writingDirection: 'rtl' },
        ]}
      >
        {name}
      </Text>
    </View>
  );
}

const styles = StyleSheet.create({
  page: { flex: 1, alignItems: 'center', justifyContent: 'center', padding: 32 },
  name: { fontSize: 14, textAlign: 'center' },
  english: { writingDirection: 'ltr' },
});
