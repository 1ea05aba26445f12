import { useContext } from 'react';
import { Pressable, StyleSheet, Text, View, type ViewStyle } from 'react-native';
import { Ionicons } from '@/components/icons';
import Slider from '@react-native-community/slider';
import { SafeAreaInsetsContext } from 'react-native-safe-area-context';
import { useTheme } from '@/theme/ThemeProvider';
import { legacyStyles } from '@/theme/legacyStyles';
import { fonts } from '@/theme/tokens';
import type { AudioAction, AudioTrack } from '@/providers/audioState';
import { HiddenAudioPlayer } from './HiddenAudioPlayer';
import { formatAudioDuration, formatAudioTime } from './audioBarLogic';

export type AudioBarProps = {
  track: AudioTrack;
  loadId: number;
  playing: boolean;
  shownPosition: number;
  duration: number;
  seekRequest: { id: number; time: number } | null;
  reload: { id: number; time: number } | null;
  stalled: boolean;
  useSystemFont: boolean;
  send: (action: AudioAction) => void;
  /** Told how far the bar reaches up from the window's bottom edge whenever its layout changes. */
  onReach: (reach: number) => void;
};

// What a reader hears: the bar is a named region of its own (it floats outside every screen),
// and its icon buttons say what they do.
// A stalled lesson says so in place of its subtitle until it plays again.
const PERSIAN_WORDS = {
  bar: 'پخش صدا',
  play: 'پخش',
  pause: 'توقف',
  close: 'بستن پخش صدا',
  stalled: 'پخش صدا متوقف شد. اتصال اینترنت را بررسی کنید.',
};
const ENGLISH_WORDS = {
  bar: 'Audio player',
  play: 'Play',
  pause: 'Pause',
  close: 'Close audio player',
  stalled: 'Playback stopped. Check your internet connection.',
};

// The bar floats over the window itself, whatever box the provider sits in.
const FIXED = 'fixed' as ViewStyle['position'];

/** The floating audio bar; drawn by AudioProvider while a track is open. */
export function AudioBar({
  track,
  loadId,
  playing,
  shownPosition,
  duration,
  seekRequest,
  reload,
  stalled,
  useSystemFont,
  send,
  onReach,
}: AudioBarProps) {
  const { colors } = useTheme();
  const insets = useContext(SafeAreaInsetsContext);
  const missing = !(duration > 0);
  const rtl = !useSystemFont;
  const words = useSystemFont ? ENGLISH_WORDS : PERSIAN_WORDS;
  const titleFont = useSystemFont
    ? { writingDirection: 'ltr' as const, textAlign: 'left' as const }
    : { fontFamily: fonts.bold, writingDirection: 'rtl' as const, textAlign: 'right' as const };
  const subtitleFont = useSystemFont
    ? { writingDirection: 'ltr' as const, textAlign: 'left' as const }
    : { fontFamily: fonts.regular, writingDirection: 'rtl' as const, textAlign: 'right' as const };
  const timeFont = useSystemFont ? null : { fontFamily: fonts.regular };
  const bottom = 8 + (insets?.bottom ?? 0);

  return (
    <View
      testID="audio-bar"
      role="region"
      aria-label={words.bar}
      style={[
        styles.bar,
        legacyStyles.shadow,
        { bottom, backgroundColor: colors.primarySoft },
      ]}
      onLayout={(event) => onReach(Math.ceil(bottom + event.nativeEvent.layout.height))}
    >
      <View style={[styles.topRow, { flexDirection: rtl ? 'row-reverse' : 'row' }]}>
        <View style={[styles.titleBlock, { alignItems: rtl ? 'flex-end' : 'flex-start' }]}>
          <Text testID="audio-bar-title" numberOfLines={1} style={[styles.title, titleFont, { color: colors.text }]}>
            {` ${track.title} `}
          </Text>
          {stalled ? (
            <Text
              testID="audio-bar-stalled"
              role="alert"
              numberOfLines={1}
              style={[styles.subtitle, subtitleFont, { color: colors.danger }]}
            >
              {` ${words.stalled} `}
            </Text>
          ) : track.subtitle ? (
            <Text numberOfLines={1} style={[styles.subtitle, subtitleFont, { color: colors.muted }]}>
              {` ${track.subtitle} `}
            </Text>
          ) : null}
        </View>
        <Pressable
          testID="audio-bar-toggle"
          accessibilityRole="button"
          accessibilityLabel={playing ? words.pause : words.play}
          style={styles.button}
          onPress={() => send({ type: 'toggle' })}
        >
          <Ionicons name={playing ? 'pause' : 'play'} size={20} color={colors.primaryDark} />
        </Pressable>
        <Pressable
          testID="audio-bar-close"
          accessibilityRole="button"
          accessibilityLabel={words.close}
          style={styles.button}
          onPress={() => send({ type: 'close' })}
        >
          <Ionicons name="close" size={20} color={colors.muted} />
        </Pressable>
      </View>
      <Slider
        testID="audio-bar-slider"
        style={styles.slider}
        minimumValue={0}
        maximumValue={missing ? 1 : duration}
        value={shownPosition}
        disabled={missing}
        aria-disabled={missing}
        minimumTrackTintColor={colors.primary}
        maximumTrackTintColor={colors.border}
        thumbTintColor={colors.primaryDark}
        onSlidingStart={(value) => send({ type: 'dragStart', value })}
        onValueChange={(value) => send({ type: 'dragValue', value })}
        onSlidingComplete={(value) => send({ type: 'dragEnd', value })}
      />
      <View style={styles.timeRow} pointerEvents="none">
        <Text testID="audio-bar-position" style={[styles.time, timeFont, { color: colors.muted }]}>
          {` ${formatAudioTime(shownPosition)} `}
        </Text>
        <Text testID="audio-bar-duration" style={[styles.time, timeFont, { color: colors.muted }]}>
          {` ${formatAudioDuration(duration)} `}
        </Text>
      </View>
      <HiddenAudioPlayer
        key={loadId}
        uri={track.uri}
        crossOrigin={track.withoutCredentials ? 'anonymous' : undefined}
        paused={!playing}
        seekRequest={seekRequest}
        reload={reload}
        onLoad={(length) => send({ type: 'loaded', duration: length })}
        onProgress={(currentTime) => send({ type: 'progress', currentTime })}
        onSeek={(currentTime, seekTime) => send({ type: 'seekDone', currentTime, seekTime })}
        onPlaybackStateChanged={(isPlaying, isSeeking) => send({ type: 'playbackState', isPlaying, isSeeking })}
        onEnd={() => send({ type: 'stopped' })}
        onError={() => send({ type: 'failed' })}
        onStall={() => send({ type: 'silent' })}
      />
    </View>
  );
}

const styles = StyleSheet.create({
  bar: {
    position: FIXED,
    left: 8,
    right: 8,
    zIndex: 100,
    borderRadius: 100,
    paddingHorizontal: 8,
    paddingTop: 8,
    paddingBottom: 3,
  },
  topRow: {
    alignItems: 'center',
    gap: 6,
  },
  titleBlock: {
    flex: 1,
    paddingHorizontal: 10,
  },
  title: {
    fontSize: 12,
  },
  subtitle: {
    fontSize: 10,
  },
  button: {
    width: 34,
    height: 34,
    borderRadius: 17,
    alignItems: 'center',
    justifyContent: 'center',
  },
  slider: {
    width: '100%',
    height: 36,
  },
  timeRow: {
    position: 'absolute',
    left: 8,
    right: 8,
    bottom: 4,
    flexDirection: 'row',
    justifyContent: 'space-between',
  },
  time: {
    fontSize: 9.5,
    fontVariant: ['tabular-nums'],
    writingDirection: 'ltr',
  },
});
