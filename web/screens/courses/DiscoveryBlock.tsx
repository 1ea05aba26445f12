import { Ionicons } from '@/components/icons';
import { LinearGradient } from 'expo-linear-gradient';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { SearchField } from '@/components/SearchField';
import { useChoiceGroup } from '@/components/a11y/useChoiceGroup';
import { fonts, useTheme } from '@/theme';
import { TYPE_OPTIONS, type CatalogType } from './catalogFilters';

// Same three-colour diagonal as the home's library card.
const DISCOVERY_GRADIENT = {
  dark: ['#0A233D', '#101D39', '#181531'],
  light: ['#F4FBFF', '#F2FAFF', '#E2F5FF'],
} as const;

interface Props {
  query: string;
  onChangeQuery: (text: string) => void;
  type: CatalogType;
  onChangeType: (type: CatalogType) => void;
}

const TYPE_VALUES = TYPE_OPTIONS.map((option) => option.value);

export function DiscoveryBlock({ query, onChangeQuery, type, onChangeType }: Props) {
  const { colors, isDark } = useTheme();
  const typeTabs = useChoiceGroup({ kind: 'tab', keys: TYPE_VALUES, selected: type, onChoose: onChangeType });
  return (
    <LinearGradient
      colors={isDark ? DISCOVERY_GRADIENT.dark : DISCOVERY_GRADIENT.light}
      locations={[0, 0.52, 1]}
      start={{ x: 1, y: 0 }}
      end={{ x: 0, y: 1 }}
      style={[styles.card, { borderColor: colors.border }]}
    >
      <SearchField
        value={query}
        onChangeText={onChangeQuery}
        placeholder="جستوجوی دوره"
        clearTestID="catalog-search-clear"
        background="surfaceSoft"
      />
      <View style={[styles.segments, { backgroundColor: colors.surfaceSoft }]} {...typeTabs.groupProps}>
        {TYPE_OPTIONS.map((option) => {
          const chosen = option.value === type;
          return (
            <Pressable
              key={option.value}
              {...typeTabs.itemProps(option.value)}
              accessibilityLabel={option.label}
              style={[
                styles.segment,
                chosen && [styles.raised, { backgroundColor: isDark ? colors.surface : '#FFFFFF', shadowColor: colors.shadow }],
              ]}
            >
              <Ionicons
                name={option.icon as keyof typeof Ionicons.glyphMap}
                size={18}
                color={chosen ? colors.primary : colors.muted}
              />
              <Text style={[styles.segmentLabel, { color: colors.text, fontFamily: chosen ? fonts.bold : fonts.regular }]}>
                {option.label}
              </Text>
            </Pressable>
          );
        })}
      </View>
    </LinearGradient>
  );
}

const styles = StyleSheet.create({
  card: { borderRadius: 22, borderWidth: 1, padding: 14, gap: 12 },
  segments: { flexDirection: 'row-reverse', borderRadius: 14, padding: 4, gap: 4 },
  segment: { flex: 1, alignItems: 'center', justifyContent: 'center', paddingVertical: 8, borderRadius: 11, gap: 2 },
  raised: { shadowOpacity: 0.16, shadowRadius: 8, shadowOffset: { width: 0, height: 3 }, elevation: 3 },
  segmentLabel: { fontSize: 12 },
});
