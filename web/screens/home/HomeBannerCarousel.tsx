import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { useRouter, type Href } from 'expo-router';
import { useEffect, useRef, useState } from 'react';
import {
  FlatList,
  Pressable,
  StyleSheet,
  Text,
  View,
  type LayoutChangeEvent,
  type NativeScrollEvent,
  type NativeSyntheticEvent,
} from 'react-native';

import { useUserInside } from '@/components/a11y/useUserInside';
import type { AppBanner } from '@/services/home';
import { resolveMediaUrl } from '@/services/media';
import { openExternalUrl } from '@/shell';
import { colors as tokens, fonts, radius, useTheme } from '@/theme';
import {
  BANNER_INTERVAL_MS,
  bannerAtRest,
  bannerAutoAdvances,
  bannerLinkTarget,
  nextBannerIndex,
} from './homeRules';

// The web view reports no end of momentum; a scroll that stays quiet this long has come to rest.
const SCROLL_REST_MS = 140;

export function HomeBannerCarousel({ banners }: { banners: AppBanner[] }) {
  const { colors } = useTheme();
  const [width, setWidth] = useState(0);
  const [active, setActive] = useState(0);
  const activeRef = useRef(0);
  const listRef = useRef<FlatList<AppBanner>>(null);
  const restTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const count = banners.length;
  // The carousel holds still while the user points at it or has the focus in it: it would
  // otherwise move the banner being read and scroll a focused banner out of view.
  const user = useUserInside();

  const show = (index: number) => {
    activeRef.current = index;
    setActive(index);
  };

  useEffect(() => {
    if (!bannerAutoAdvances(count, width, user.inside)) return undefined;
    const timer = setInterval(() => {
      const next = nextBannerIndex(activeRef.current, count);
      show(next);
      listRef.current?.scrollToOffset({ offset: next * width, animated: true });
    }, BANNER_INTERVAL_MS);
    return () => clearInterval(timer);
  }, [count, width, user.inside]);

  useEffect(() => () => {
    if (restTimer.current) clearTimeout(restTimer.current);
  }, []);

  // Only a list resting on a page moves the dot: the timed step has already moved it, and a
  // long frame half-way through its slide must not send it back.
  const settle = (offset: number) => {
    const index = bannerAtRest(offset, width, count);
    if (index !== null) show(index);
  };
  const onScroll = (event: NativeSyntheticEvent<NativeScrollEvent>) => {
    const offset = event.nativeEvent.contentOffset.x;
    if (restTimer.current) clearTimeout(restTimer.current);
    restTimer.current = setTimeout(() => settle(offset), SCROLL_REST_MS);
  };

  const onLayout = (event: LayoutChangeEvent) => setWidth(Math.round(event.nativeEvent.layout.width));

  return (
    <View onLayout={onLayout} style={styles.box} testID="home-banners" {...user.props}>
      {width > 0 ? (
        <FlatList
          ref={listRef}
          data={banners}
          horizontal
          pagingEnabled
          showsHorizontalScrollIndicator={false}
          keyExtractor={(banner) => String(banner.id)}
          getItemLayout={(_, index) => ({ length: width, offset: width * index, index })}
          onScroll={onScroll}
          onMomentumScrollEnd={(event) => settle(event.nativeEvent.contentOffset.x)}
          scrollEventThrottle={32}
          renderItem={({ item }) => <BannerCard banner={item} width={width} />}
        />
      ) : null}
      {count >= 2 ? (
        // The dots only echo the carousel's position and cannot be pressed: hidden from assistive
        // technology, with the shown one marked for the page's own checks.
        <View style={styles.dots} aria-hidden>
          {banners.map((banner, index) => (
            <View
              key={String(banner.id)}
              testID="banner-dot"
              {...({ dataSet: { shown: String(index === active) } } as object)}
              style={
                index === active
                  ? [styles.dotActive, { backgroundColor: tokens.primary }]
                  : [styles.dot, { backgroundColor: colors.borderStrong }]
              }
            />
          ))}
        </View>
      ) : null}
    </View>
  );
}

function BannerCard({ banner, width }: { banner: AppBanner; width: number }) {
  const router = useRouter();
  const { colors } = useTheme();
  const image = resolveMediaUrl(banner.image);

  const open = () => {
    const target = bannerLinkTarget(banner.link);
    if (target?.kind === 'route') router.push(target.path as Href);
    else if (target?.kind === 'external') openExternalUrl(target.url).catch(() => undefined);
  };

  return (
    <Pressable
      accessibilityRole="button"
      accessibilityLabel={banner.title}
      onPress={open}
      style={[styles.card, { width, backgroundColor: colors.surfaceSoft }]}
      testID="banner-card"
    >
      {image ? (
        <>
          <Image accessibilityLabel="" source={{ uri: image }} style={StyleSheet.absoluteFill} contentFit="cover" />
          <View style={[StyleSheet.absoluteFill, styles.overlay]} />
          <View style={styles.textBlock}>
            <Text numberOfLines={2} style={styles.title}>
              {banner.title}
            </Text>
            {banner.sub_title ? (
              <Text numberOfLines={2} style={styles.subtitle}>
                {banner.sub_title}
              </Text>
            ) : null}
          </View>
        </>
      ) : (
        <View style={styles.plain}>
          <Ionicons name="sparkles-outline" size={30} color={tokens.primary} />
          <Text style={[styles.plainTitle, { color: colors.text }]}>{banner.title}</Text>
        </View>
      )}
    </Pressable>
  );
}

const styles = StyleSheet.create({
  box: { width: '100%', gap: 10 },
  card: { aspectRatio: 2.05, borderRadius: radius.lg, overflow: 'hidden' },
  overlay: { backgroundColor: 'rgba(3, 12, 20, 0.45)' },
  textBlock: { position: 'absolute', right: 16, bottom: 16, maxWidth: '72%', gap: 4 },
  title: { color: '#FFFFFF', fontFamily: fonts.bold, fontSize: 17, textAlign: 'right', writingDirection: 'rtl' },
  subtitle: { color: '#FFFFFF', fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  plain: { flex: 1, alignItems: 'center', justifyContent: 'center', gap: 8, padding: 16 },
  plainTitle: { fontFamily: fonts.bold, fontSize: 16, textAlign: 'center', writingDirection: 'rtl' },
  dots: { flexDirection: 'row', justifyContent: 'center', alignItems: 'center', gap: 6 },
  dot: { width: 5, height: 5, borderRadius: 3 },
  dotActive: { width: 18, height: 5, borderRadius: 3 },
});
