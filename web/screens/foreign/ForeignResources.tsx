import { useSpinnerName } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { useState } from 'react';
import { ActivityIndicator, Pressable, StyleSheet, Text, View } from 'react-native';
import { AppVideo } from '@/components/AppVideo';
import { useAudio } from '@/providers/AudioProvider';
import { useTheme } from '@/theme';
import { FOREIGN_ACCENT, ON_ACCENT, foreignText } from './foreignStyle';
import { MediaHostImage } from './MediaHostImage';

const VIDEO_BACKGROUND = '#050806';

export function ResourcePreparingView() {
  const { colors } = useTheme();
  const spinnerName = useSpinnerName();
  return (
    <View testID="foreign-resource-preparing" style={[styles.preparing, { backgroundColor: colors.surfaceSoft }]}>
      <ActivityIndicator color={FOREIGN_ACCENT} {...spinnerName.spinner} />
      <Text {...spinnerName.text} style={[foreignText.regular, styles.preparingText, { color: colors.muted }]}>Preparing lesson resource...</Text>
    </View>
  );
}

// The lesson video plays whether or not the page has focus: once started it runs until
// the user pauses it.
export function ForeignVideoResource({ uri }: { uri: string }) {
  const [started, setStarted] = useState(false);
  const [failed, setFailed] = useState(false);
  return (
    <View style={styles.videoFrame} testID="foreign-video-frame">
      <AppVideo
        source={{ uri }}
        controls={started}
        paused={!started}
        resizeMode="contain"
        crossOrigin="anonymous"
        style={styles.videoFill}
        onError={() => setFailed(true)}
      />
      {!started && !failed ? (
        <Pressable
          accessibilityRole="button"
          accessibilityLabel="Play video lesson"
          onPress={() => setStarted(true)}
          style={[StyleSheet.absoluteFill, styles.videoCover]}
        >
          <View style={styles.playCircle}>
            <Ionicons name="play" size={25} color={ON_ACCENT} style={styles.playNudge} />
          </View>
          <Text style={[foreignText.bold, styles.playText]}>Play video lesson</Text>
        </Pressable>
      ) : null}
      {failed ? (
        <View style={[StyleSheet.absoluteFill, styles.videoFailed]}>
          <Ionicons name="alert-circle-outline" size={27} color={FOREIGN_ACCENT} />
          <Text style={[foreignText.regular, styles.failedText]}>Video could not be played.</Text>
        </View>
      ) : null}
    </View>
  );
}

export function ForeignAudioResource({ uri, title }: { uri: string; title: string }) {
  const { colors } = useTheme();
  const { track, playing, playAudio, toggleAudio } = useAudio();
  const current = track?.uri === uri;
  const pausable = current && playing;
  return (
    <Pressable
      accessibilityRole="button"
      accessibilityLabel={pausable ? 'Pause audio explanation' : 'Play audio explanation'}
      onPress={() => (current ? toggleAudio() : playAudio({ uri, title, withoutCredentials: true }))}
      style={[styles.audioCard, { backgroundColor: colors.surfaceSoft }]}
    >
      <View style={[styles.audioCircle, { backgroundColor: colors.primary }]}>
        <Ionicons name={pausable ? 'pause' : 'play'} size={22} color={ON_ACCENT} />
      </View>
      <View style={styles.flex}>
        <Text style={[foreignText.bold, styles.audioTitle, { color: colors.text }]}>
          {pausable ? 'Pause audio explanation' : 'Play audio explanation'}
        </Text>
        <Text style={[foreignText.regular, styles.audioHint, { color: colors.muted }]}>
          Listen while reviewing the diagnostic steps.
        </Text>
      </View>
    </Pressable>
  );
}

export function ForeignImageResource({ uri, onOpen }: { uri: string; onOpen: () => void }) {
  return (
    <Pressable accessibilityRole="button" accessibilityLabel="Open reference image" onPress={onOpen} style={styles.imageCard}>
      <View testID="foreign-reference-image" style={StyleSheet.absoluteFill}>
        <MediaHostImage uri={uri} fit="cover" />
      </View>
      <View style={styles.imageBadge}>
        <Ionicons name="expand-outline" size={16} color="#FFFFFF" />
        <Text style={[foreignText.bold, styles.imageBadgeText]}>Open reference image</Text>
      </View>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  flex: { flex: 1 },
  preparing: { minHeight: 220, borderRadius: 13, alignItems: 'center', justifyContent: 'center', gap: 9 },
  preparingText: { fontSize: 11 },
  videoFrame: { width: '100%', aspectRatio: 16 / 9, borderRadius: 13, overflow: 'hidden', backgroundColor: VIDEO_BACKGROUND },
  videoFill: { flex: 1, backgroundColor: VIDEO_BACKGROUND },
  videoCover: { backgroundColor: 'rgba(0,0,0,0.24)', alignItems: 'center', justifyContent: 'center', gap: 8 },
  playCircle: {
    width: 58,
    height: 58,
    borderRadius: 29,
    backgroundColor: FOREIGN_ACCENT,
    alignItems: 'center',
    justifyContent: 'center',
  },
  playNudge: { marginLeft: 3 },
  playText: { fontSize: 11, color: '#FFFFFF' },
  videoFailed: { backgroundColor: VIDEO_BACKGROUND, alignItems: 'center', justifyContent: 'center', gap: 8 },
  failedText: { fontSize: 11, color: '#FFFFFF' },
  audioCard: { minHeight: 86, borderRadius: 14, padding: 14, flexDirection: 'row', alignItems: 'center', gap: 12 },
  audioCircle: { width: 48, height: 48, borderRadius: 24, alignItems: 'center', justifyContent: 'center' },
  audioTitle: { fontSize: 13 },
  audioHint: { fontSize: 10 },
  imageCard: { width: '100%', aspectRatio: 4 / 3, borderRadius: 13, overflow: 'hidden', backgroundColor: '#101512' },
  imageBadge: {
    position: 'absolute',
    right: 10,
    bottom: 10,
    minHeight: 35,
    borderRadius: 10,
    paddingHorizontal: 10,
    backgroundColor: 'rgba(5,10,8,.82)',
    flexDirection: 'row',
    alignItems: 'center',
    gap: 6,
  },
  imageBadgeText: { fontSize: 10, color: '#FFFFFF' },
});
