import { Ionicons } from '@/components/icons';
import type { ComponentProps } from 'react';
import { StyleSheet, Text, View } from 'react-native';

import { fonts, useTheme } from '@/theme';

export function InfoHero({ icon, title }: { icon: ComponentProps<typeof Ionicons>['name']; title: string }) {
  const { colors } = useTheme();
  return (
    <View style={styles.hero}>
      <View style={[styles.iconBox, { backgroundColor: colors.surfaceSoft }]}>
        <Ionicons name={icon} size={30} color={colors.primaryDark} />
      </View>
      {/* The stack header's title is the screen's h1; this one heads the content below it. */}
      <Text role="heading" aria-level={2} style={[styles.title, { color: colors.text }]}>
        {title}
      </Text>
    </View>
  );
}

const styles = StyleSheet.create({
  hero: { alignItems: 'center', gap: 10, paddingTop: 8 },
  iconBox: { width: 64, height: 64, borderRadius: 20, alignItems: 'center', justifyContent: 'center' },
  title: { fontFamily: fonts.bold, fontSize: 20, textAlign: 'center' },
});
