import { Ionicons } from '@/components/icons';
import { useEffect, useRef, useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { AppVideo, type AppVideoHandle } from '@/components/AppVideo';
import { choiceProps } from '@/components/a11y/choiceState';
import { usePlaybackActive } from '@/hooks/usePlaybackActive';
import type { VideoSource } from '@/services/courseRecords';
import { resolveMediaUrl } from '@/services/media';
import { recordItems } from '@/services/replyShapes';
import { fonts, useTheme } from '@/theme';

export const VIDEO_ERROR_TEXT = 'پخش ویدیو ممکن نشد. اتصال اینترنت را بررسی کنید.';

interface Props {
  video?: string | null;
  sources?: VideoSource[] | null;
  cover?: string | null;
}

export function IntroVideoPlayer({ video, sources, cover }: Props) {
  const { colors } = useTheme();
  const list = recordItems<VideoSource>(sources);
  const [chosenUrl, setChosenUrl] = useState<string | null>(null);
  const currentSourceUrl = chosenUrl || list[0]?.url;
  // An empty or non-text source address falls back to the plain video address.
  const uri = resolveMediaUrl(currentSourceUrl) ?? resolveMediaUrl(video);
  const poster = resolveMediaUrl(cover);

  const active = usePlaybackActive();
  const [started, setStarted] = useState(false);
  const [error, setError] = useState('');
  const [playerGeneration, setPlayerGeneration] = useState(0);
  const playerRef = useRef<AppVideoHandle>(null);
  const currentTime = useRef(0);
  const resumeAt = useRef<number | null>(null);
  // The metadata callback reads these, not the values of the render that made it.
  const playing = useRef(false);
  playing.current = started && active;

  useEffect(() => setError(''), [uri]);
  useEffect(() => () => playerRef.current?.pause(), []);

  if (!uri) return null;

  const start = () => {
    setStarted(true);
    requestAnimationFrame(() => playerRef.current?.play());
  };

  const chooseSource = (source: VideoSource) => {
    if (source.url === currentSourceUrl) return;
    resumeAt.current = currentTime.current;
    setError('');
    setChosenUrl(source.url);
  };

  return (
    <View style={styles.block}>
      <View style={styles.frame} testID="intro-video">
        <AppVideo
          key={playerGeneration}
          ref={playerRef}
          source={{ uri }}
          poster={poster}
          resizeMode="cover"
          rate={1}
          controls={started}
          paused={!(started && active)}
          style={StyleSheet.absoluteFill}
          onProgress={({ currentTime: time }) => {
            currentTime.current = time;
          }}
          onLoad={() => {
            setError('');
            if (resumeAt.current !== null) {
              playerRef.current?.seek(resumeAt.current);
              resumeAt.current = null;
            }
            if (playing.current) playerRef.current?.play();
          }}
          onEnd={() => setStarted(false)}
          onError={() => setError(VIDEO_ERROR_TEXT)}
        />
        {!started ? (
          <Pressable
            accessibilityRole="button"
            accessibilityLabel="پخش ویدیو"
            onPress={start}
            style={styles.overlay}
          >
            <View style={[styles.playButton, { backgroundColor: colors.primary }]}>
              <Ionicons name="play" size={26} color={colors.onPrimary} />
            </View>
            <Text style={styles.overlayLabel}>پخش ویدیو</Text>
          </Pressable>
        ) : null}
      </View>
      {error ? (
        <View style={styles.errorRow}>
          <Text style={styles.errorText}>{error}</Text>
          <Pressable
            accessibilityRole="button"
            onPress={() => {
              setError('');
              setPlayerGeneration((n) => n + 1);
            }}
            style={[styles.retry, { borderColor: colors.border }]}
          >
            <Text style={[styles.retryText, { color: colors.text }]}>تلاش مجدد</Text>
          </Pressable>
        </View>
      ) : null}
      {list.length > 0 ? (
        <View style={styles.qualities}>
          <Text style={[styles.caption, { color: colors.muted }]}>کیفیت پخش</Text>
          <View style={styles.chips}>
            {list.map((source) => {
              const current = source.url === currentSourceUrl;
              return (
                <Pressable
                  key={`${source.label}-${source.url}`}
                  {...choiceProps('toggle', current)}
                  onPress={() => chooseSource(source)}
                  style={[
                    styles.chip,
                    {
                      backgroundColor: current ? colors.primary : colors.surfaceSoft,
                      borderColor: current ? colors.primary : colors.border,
                    },
                  ]}
                >
                  <Text style={[styles.chipText, { color: current ? colors.onPrimary : colors.text }]}>{source.label}</Text>
                </Pressable>
              );
            })}
          </View>
        </View>
      ) : null}
    </View>
  );
}

const styles = StyleSheet.create({
  block: { gap: 10 },
  frame: { width: '100%', aspectRatio: 16 / 9, backgroundColor: '#000000', borderRadius: 16, overflow: 'hidden' },
  overlay: {
    position: 'absolute', top: 0, right: 0, bottom: 0, left: 0,
    backgroundColor: 'rgba(0, 0, 0, 0.28)',
    alignItems: 'center',
    justifyContent: 'center',
    gap: 8,
  },
  playButton: { width: 56, height: 56, borderRadius: 28, alignItems: 'center', justifyContent: 'center' },
  overlayLabel: { color: '#FFFFFF', fontFamily: fonts.bold, fontSize: 14 },
  errorRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  errorText: { flex: 1, color: '#D4475C', fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  retry: { borderWidth: 1, borderRadius: 10, paddingHorizontal: 12, paddingVertical: 6 },
  retryText: { fontFamily: fonts.bold, fontSize: 13 },
  qualities: { gap: 6 },
  caption: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right' },
  chips: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 8 },
  chip: { borderWidth: 1, borderRadius: 12, paddingHorizontal: 12, paddingVertical: 6 },
  chipText: { fontFamily: fonts.bold, fontSize: 12 },
});
