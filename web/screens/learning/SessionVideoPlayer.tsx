import { Ionicons } from '@/components/icons';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { AppVideo, type AppVideoHandle } from '@/components/AppVideo';
import { choiceProps } from '@/components/a11y/choiceState';
import { usePlaybackActive } from '@/hooks/usePlaybackActive';
import type { VideoSource } from '@/services/courseRecords';
import { resolveMediaUrl } from '@/services/media';
import type { SessionResource } from '@/services/sessionRecords';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';

const SPEEDS = [0.5, 1, 1.25, 1.5, 2] as const;
const VIDEO_FAILED = 'پخش ویدیو ممکن نشد. اتصال اینترنت را بررسی کنید.';

type Props = { resource: SessionResource; storedUri: string | null; onStart: () => void };

function qualitiesOf(resource: SessionResource, storedUri: string | null): VideoSource[] {
  if (storedUri || !Array.isArray(resource.video_sources)) return [];
  return resource.video_sources.filter(
    (source): source is VideoSource => !!source && typeof source === 'object' && typeof source.url === 'string',
  );
}

export function VideoStartOverlay({ onPress }: { onPress: () => void }) {
  const { colors } = useTheme();
  return (
    <Pressable style={styles.overlay} onPress={onPress} accessibilityRole="button" accessibilityLabel="پخش ویدیو">
      <View style={[styles.playButton, { backgroundColor: colors.primary }]}>
        <Ionicons name="play" size={26} color="#fff" />
      </View>
      <Text style={styles.overlayText}>پخش ویدیو</Text>
    </Pressable>
  );
}

export function SessionVideoPlayer({ resource, storedUri, onStart }: Props) {
  const { colors } = useTheme();
  const active = usePlaybackActive();
  const playerRef = useRef<AppVideoHandle | null>(null);
  const lastTime = useRef(0);
  const pendingSeek = useRef<number | null>(null);
  const [chosenUrl, setChosenUrl] = useState<string | null>(null);
  const [speed, setSpeed] = useState(1);
  const [started, setStarted] = useState(false);
  const [errorText, setErrorText] = useState('');
  const [retry, setRetry] = useState(0);

  const qualities = qualitiesOf(resource, storedUri);
  const currentSource = storedUri ?? chosenUrl ?? qualities[0]?.url ?? resource.file_url ?? null;
  const address = resolveMediaUrl(currentSource) ?? null;

  useEffect(() => setErrorText(''), [address]);

  useEffect(() => () => playerRef.current?.pause(), []);

  if (!address) {
    return <Text style={[styles.danger, { color: colors.danger }]}>فایل ویدیو برای این جلسه در دسترس نیست.</Text>;
  }

  return (
    <View style={styles.column}>
      <View style={styles.frame} testID="session-video">
        <AppVideo
          key={`${address}#${retry}`}
          ref={playerRef}
          source={{ uri: address }}
          poster={resolveMediaUrl(resource.video_cover ?? null)}
          controls={started}
          paused={!started || !active}
          resizeMode="cover"
          rate={speed}
          onProgress={({ currentTime }) => {
            lastTime.current = currentTime;
          }}
          onEnd={() => setStarted(false)}
          onError={() => setErrorText(VIDEO_FAILED)}
          onLoad={() => {
            setErrorText('');
            if (pendingSeek.current !== null) {
              playerRef.current?.seek(pendingSeek.current);
              pendingSeek.current = null;
            }
            if (started && active) playerRef.current?.play();
          }}
        />
        {!started ? (
          <VideoStartOverlay
            onPress={() => {
              onStart();
              setStarted(true);
              requestAnimationFrame(() => playerRef.current?.play());
            }}
          />
        ) : null}
      </View>
      {errorText ? (
        <View style={[styles.errorRow, { backgroundColor: colors.dangerSoft }]}>
          <Text style={[styles.errorText, { color: colors.danger }]}>{errorText}</Text>
          <Pressable
            accessibilityRole="button"
            onPress={() => {
              setErrorText('');
              setRetry((value) => value + 1);
            }}
          >
            <Text style={[styles.retry, { color: colors.danger }]}>تلاش مجدد</Text>
          </Pressable>
        </View>
      ) : null}
      {qualities.length > 0 ? (
        <ChipGroup label="کیفیت پخش">
          {qualities.map((quality) => (
            <Chip
              key={quality.url}
              label={String(quality.label ?? '')}
              selected={currentSource === quality.url}
              onPress={() => {
                if (quality.url === currentSource) return;
                pendingSeek.current = lastTime.current;
                setErrorText('');
                setChosenUrl(quality.url);
              }}
            />
          ))}
        </ChipGroup>
      ) : null}
      <ChipGroup label="سرعت پخش">
        {SPEEDS.map((value) => (
          <Chip key={value} label={`${value}x`} selected={speed === value} onPress={() => setSpeed(value)} />
        ))}
      </ChipGroup>
    </View>
  );
}

function ChipGroup({ label, children }: { label: string; children: ReactNode }) {
  const { colors } = useTheme();
  return (
    <View style={styles.group}>
      <Text style={[styles.groupLabel, { color: colors.muted }]}>{label}</Text>
      <View style={styles.chips}>{children}</View>
    </View>
  );
}

function Chip({ label, selected, onPress }: { label: string; selected: boolean; onPress: () => void }) {
  const { colors } = useTheme();
  return (
    <Pressable
      {...choiceProps('toggle', selected)}
      onPress={onPress}
      style={[
        styles.chip,
        { borderColor: selected ? colors.primary : colors.border, backgroundColor: selected ? colors.primary : colors.surface },
      ]}
    >
      <Text style={[styles.chipText, { color: selected ? colors.onPrimary : colors.text }]}>{label}</Text>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  column: { gap: 12 },
  frame: { width: '100%', aspectRatio: 16 / 9, backgroundColor: '#000', borderRadius: 16, overflow: 'hidden' },
  overlay: {
    position: 'absolute',
    top: 0,
    left: 0,
    right: 0,
    bottom: 0,
    backgroundColor: 'rgba(0,0,0,0.14)',
    alignItems: 'center',
    justifyContent: 'center',
    gap: 8,
  },
  playButton: { width: 56, height: 56, borderRadius: 28, alignItems: 'center', justifyContent: 'center' },
  overlayText: {
    color: '#fff',
    fontFamily: fonts.bold,
    textShadowColor: 'rgba(0,0,0,0.45)',
    textShadowRadius: 6,
    textShadowOffset: { width: 0, height: 1 },
  },
  danger: { fontFamily: fonts.regular, textAlign: 'right', writingDirection: 'rtl' },
  errorRow: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'space-between', padding: 10, borderRadius: 12, gap: 8 },
  errorText: { flex: 1, fontFamily: fonts.regular, textAlign: 'right', writingDirection: 'rtl' },
  retry: { fontFamily: fonts.bold },
  group: { gap: 6 },
  groupLabel: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  chips: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 8 },
  chip: { borderWidth: 1, borderRadius: 999, paddingHorizontal: 14, paddingVertical: 6 },
  chipText: { fontFamily: fonts.regular, fontSize: 13 },
});
