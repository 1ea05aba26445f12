import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useState } from 'react';
import { StyleSheet, View } from 'react-native';

import { resolveMediaUrl } from '@/services/media';
import { useTheme } from '@/theme';

const PLACEHOLDER_RATIO = 1.58;

// `title` names the picture for assistive technology: the cover shows the course itself.
export function CourseCoverImage({
  thumbnail,
  title,
  inPerson = false,
}: {
  thumbnail?: string | null;
  title?: string;
  inPerson?: boolean;
}) {
  const { colors } = useTheme();
  const uri = resolveMediaUrl(thumbnail);
  // Until the picture arrives its shape is unknown; keep the card ratio meanwhile.
  const [ratio, setRatio] = useState(PLACEHOLDER_RATIO);
  return (
    <View style={[styles.box, { backgroundColor: colors.surfaceSoft }]} testID="course-cover">
      {uri ? (
        <Image accessibilityLabel={typeof title === 'string' ? title : ''}
          source={{ uri }}
          contentFit="contain"
          style={{ width: '100%', aspectRatio: ratio }}
          onLoad={(event) => {
            const { width, height } = event.source;
            if (width > 0 && height > 0) setRatio(width / height);
          }}
        />
      ) : (
        <Ionicons name={inPerson ? 'people-outline' : 'car-sport-outline'} size={64} color={colors.primaryDark} />
      )}
    </View>
  );
}

const styles = StyleSheet.create({
  box: { minHeight: 120, borderRadius: 20, overflow: 'hidden', alignItems: 'center', justifyContent: 'center' },
});
