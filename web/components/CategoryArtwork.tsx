import { FontAwesome6 } from '@/components/icons';
import { Image } from 'expo-image';
import { useEffect, useState } from 'react';
import { StyleSheet, View } from 'react-native';

import { resolveMediaUrl } from '@/services/media';
import { useTheme } from '@/theme';

export interface CategoryArtworkProps {
  category: { name: string; image?: string | null };
  size?: number;
  iconSize?: number;
  backgroundColor?: string;
  iconColor?: string;
  borderColor?: string;
}

export function CategoryArtwork({
  category,
  size = 44,
  iconSize,
  backgroundColor,
  iconColor,
  borderColor = 'transparent',
}: CategoryArtworkProps) {
  const { colors } = useTheme();
  const uri = resolveMediaUrl(category.image);
  const [failed, setFailed] = useState(false);
  useEffect(() => setFailed(false), [uri]);

  const glyphSize = iconSize ?? Math.max(16, Math.round(size * 0.4));
  return (
    <View
      accessibilityLabel={`دستهبندی ${category.name}`}
      testID="category-artwork"
      style={[
        styles.box,
        {
          width: size,
          height: size,
          borderRadius: Math.max(10, Math.round(size * 0.1)),
          borderColor,
          backgroundColor: backgroundColor ?? colors.primarySoft,
        },
      ]}
    >
      {uri && !failed ? (
        <Image accessibilityLabel=""
          source={{ uri }}
          style={StyleSheet.absoluteFill}
          contentFit="contain"
          transition={120}
          onError={() => setFailed(true)}
        />
      ) : (
        <FontAwesome6 name="layer-group" solid size={glyphSize} color={iconColor ?? colors.primary} />
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  box: {
    borderWidth: 1,
    overflow: 'hidden',
    alignItems: 'center',
    justifyContent: 'center',
  },
});
