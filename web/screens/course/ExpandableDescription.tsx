import { Ionicons } from '@/components/icons';
import { useCallback, useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { RichContent } from '@/components/rich/RichContent';
import { fonts, useTheme } from '@/theme';
import { useRichColors } from './richColors';

// Blocks up to 244 high show whole; taller ones start clipped to 240.
export const DESCRIPTION_COLLAPSE_ABOVE = 244;
export const DESCRIPTION_CLIPPED_HEIGHT = 240;

export function isDescriptionCollapsible(height: number): boolean {
  return height > DESCRIPTION_COLLAPSE_ABOVE;
}

export function ExpandableDescription({ html }: { html?: string | null }) {
  const { colors } = useTheme();
  const richColors = useRichColors();
  const [height, setHeight] = useState(0);
  const [expanded, setExpanded] = useState(false);

  // Sub-pixel reflows must not re-render the page over and over.
  const onContentHeight = useCallback((next: number) => {
    setHeight((current) => (Math.abs(next - current) > 1 ? next : current));
  }, []);

  const collapsible = isDescriptionCollapsible(height);
  const clipped = collapsible && !expanded;
  return (
    <View>
      <View style={clipped ? styles.clipped : undefined} testID="course-description">
        <RichContent html={html ?? ''} {...richColors} onContentHeight={onContentHeight} />
      </View>
      {collapsible ? (
        <Pressable
          accessibilityRole="button"
          aria-expanded={expanded}
          onPress={() => setExpanded((value) => !value)}
          style={styles.toggle}
        >
          <Text style={[styles.toggleText, { color: colors.primaryDark }]}>{expanded ? 'مشاهده کمتر' : 'مشاهده بیشتر'}</Text>
          <Ionicons name={expanded ? 'chevron-up' : 'chevron-down'} size={16} color={colors.primaryDark} />
        </Pressable>
      ) : null}
    </View>
  );
}

const styles = StyleSheet.create({
  clipped: { height: DESCRIPTION_CLIPPED_HEIGHT, overflow: 'hidden' },
  toggle: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4, alignSelf: 'flex-start', paddingTop: 8 },
  toggleText: { fontFamily: fonts.bold, fontSize: 13 },
});
