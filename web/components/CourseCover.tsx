import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import type { ComponentProps, ReactNode } from 'react';
import { StyleSheet, Text, View, type StyleProp, type ViewStyle } from 'react-native';

import { resolveMediaUrl } from '@/services/media';
import { fonts, useTheme } from '@/theme';

export interface CourseCoverProps {
  // The record's picture address, as the backend sent it.
  thumbnail?: string | null;
  // Drawn in place of a missing picture.
  icon: ComponentProps<typeof Ionicons>['name'];
  iconSize: number;
  iconColor: string;
  // The course type, shown in the top corner when given.
  typeLabel?: string;
  // Fade-in of the picture, in ms; none when not given.
  transition?: number;
  // Size and corners: each card shapes its cover.
  style?: StyleProp<ViewStyle>;
  // Drawn over the picture (a card's own badge).
  children?: ReactNode;
}

// The picture of a course card, or the card's icon while the course has none.
export function CourseCover({ thumbnail, icon, iconSize, iconColor, typeLabel, transition, style, children }: CourseCoverProps) {
  const { colors } = useTheme();
  const uri = resolveMediaUrl(thumbnail);
  return (
    <View style={[styles.cover, { backgroundColor: colors.surfaceSoft }, style]}>
      {uri ? (
        <Image accessibilityLabel="" source={{ uri }} style={StyleSheet.absoluteFill} contentFit="cover" transition={transition} />
      ) : (
        <Ionicons name={icon} size={iconSize} color={iconColor} />
      )}
      {typeLabel ? (
        <View style={styles.typeBadge}>
          <Text style={styles.typeBadgeText}>{typeLabel}</Text>
        </View>
      ) : null}
      {children}
    </View>
  );
}

const styles = StyleSheet.create({
  cover: { overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
  typeBadge: {
    position: 'absolute',
    top: 8,
    right: 8,
    backgroundColor: 'rgba(3, 12, 20, 0.72)',
    borderRadius: 8,
    paddingHorizontal: 8,
    paddingVertical: 2,
  },
  typeBadgeText: { color: '#FFFFFF', fontFamily: fonts.bold, fontSize: 11 },
});
