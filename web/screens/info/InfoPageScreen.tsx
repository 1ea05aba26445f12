import { StyleSheet, Text } from 'react-native';

import { AnimatedCard } from '@/components/AnimatedCard';
import { Screen } from '@/components/Screen';
import { fonts, useTheme } from '@/theme';
import { ContactPage } from './ContactPage';
import { InfoHero } from './InfoHero';
import { infoPageFor } from './infoPages';

export function InfoPageScreen({ page }: { page: string | undefined }) {
  const { colors } = useTheme();
  if (page === 'contact') return <ContactPage />;
  const entry = infoPageFor(page);
  return (
    <Screen edges={['bottom']}>
      <InfoHero icon={entry.icon} title={entry.title} />
      <AnimatedCard style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}>
        <Text style={[styles.body, { color: colors.text }]}>{entry.body}</Text>
      </AnimatedCard>
    </Screen>
  );
}

const styles = StyleSheet.create({
  card: { borderWidth: 1, borderRadius: 18, padding: 16 },
  body: { fontFamily: fonts.regular, fontSize: 14, lineHeight: 28, textAlign: 'right', writingDirection: 'rtl' },
});
