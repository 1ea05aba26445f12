import { Image } from 'expo-image';
import { useEffect, useRef, useState } from 'react';
import { FlatList, StyleSheet, Text, View, useWindowDimensions } from 'react-native';
import { useUserInside } from '@/components/a11y/useUserInside';
import { usePlaybackActive } from '@/hooks/usePlaybackActive';
import { useTheme } from '@/theme';
import { FOREIGN_BANNERS, type ForeignBanner } from './content';
import { CAROUSEL_STEP_MS, carouselIndexAt, carouselItemWidth } from './foreignRules';
import { FOREIGN_ACCENT, foreignText } from './foreignStyle';

const BANNER_HEIGHT = 220;
// The web list reports no end of momentum: a scroll that stays quiet this long has come to rest.
const SCROLL_REST_MS = 140;
// What the user scrolls the list with; any of them hands the list back from a timed step.
const USER_INPUT_EVENTS = ['pointerdown', 'touchstart', 'wheel', 'keydown'] as const;

export function ForeignBannerCarousel() {
  const { colors } = useTheme();
  const { width: windowWidth } = useWindowDimensions();
  const [measured, setMeasured] = useState<number | null>(null);
  const [index, setIndex] = useState(0);
  // The banner the next step starts from: the timer's own target, or where a swipe came to rest.
  const indexRef = useRef(0);
  // The banner a timed step scrolls to. Its dot shows at once; the scroll events of its
  // animation move nothing (no flicker) until it rests there or the user takes the list.
  const stepTarget = useRef<number | null>(null);
  const restTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const listRef = useRef<FlatList<ForeignBanner>>(null);
  const active = usePlaybackActive();
  // Holds still while the user points at the list or has the focus on it.
  const user = useUserInside();
  const itemWidth = carouselItemWidth(measured, windowWidth);
  const count = FOREIGN_BANNERS.length;

  const show = (next: number) => {
    indexRef.current = next;
    setIndex(next);
  };

  // Advances only once the section knows its width; a new width restarts the timer. It
  // also rests while the home is not the shown tab or the window is hidden.
  useEffect(() => {
    if (measured === null || !active || user.inside) return;
    const timer = setInterval(() => {
      const next = (indexRef.current + 1) % count;
      stepTarget.current = next;
      show(next);
      listRef.current?.scrollToOffset({ offset: next * measured, animated: true });
    }, CAROUSEL_STEP_MS);
    return () => clearInterval(timer);
  }, [measured, count, active, user.inside]);

  useEffect(() => {
    const node = (listRef.current?.getScrollableNode?.() ?? null) as HTMLElement | null;
    const userTakes = () => {
      stepTarget.current = null;
    };
    for (const type of USER_INPUT_EVENTS) node?.addEventListener(type, userTakes, { passive: true });
    return () => {
      for (const type of USER_INPUT_EVENTS) node?.removeEventListener(type, userTakes);
      if (restTimer.current) clearTimeout(restTimer.current);
    };
  }, []);

  return (
    <View
      testID="foreign-banner-carousel"
      {...user.props}
      onLayout={(event) => {
        const width = Math.round(event.nativeEvent.layout.width);
        if (width > 0) setMeasured(width);
      }}
    >
      <FlatList
        ref={listRef}
        data={FOREIGN_BANNERS}
        keyExtractor={(banner) => banner.id}
        horizontal
        // The banners hold nothing to focus: the list itself takes the focus so the keyboard can scroll it.
        tabIndex={0}
        pagingEnabled
        showsHorizontalScrollIndicator={false}
        scrollEventThrottle={16}
        getItemLayout={(_data, at) => ({ length: itemWidth, offset: itemWidth * at, index: at })}
        // A swipe's banner is where it comes to rest.
        onScroll={(event) => {
          const offset = event.nativeEvent.contentOffset.x;
          if (restTimer.current) clearTimeout(restTimer.current);
          restTimer.current = setTimeout(() => {
            restTimer.current = null;
            const rested = carouselIndexAt(offset, itemWidth, count);
            if (stepTarget.current !== null) {
              // A pause inside the step's animation is no rest of its own.
              if (rested === stepTarget.current) stepTarget.current = null;
              return;
            }
            show(rested);
          }, SCROLL_REST_MS);
        }}
        renderItem={({ item }) => (
          <View
            testID="foreign-banner"
            style={[styles.item, { width: itemWidth, backgroundColor: colors.surfaceSoft }]}
          >
            <Image accessibilityLabel={item.title} source={{ uri: item.image.uri }} contentFit="cover" style={[StyleSheet.absoluteFill, styles.image]} />
            <View style={[StyleSheet.absoluteFill, styles.shade]} />
            <View style={styles.caption}>
              <Text style={[foreignText.bold, styles.eyebrow]}>{item.eyebrow}</Text>
              <Text style={[foreignText.bold, styles.title]}>{item.title}</Text>
              <Text style={[foreignText.regular, styles.subtitle]}>{item.subtitle}</Text>
            </View>
          </View>
        )}
      />
      <View style={styles.dots} aria-hidden>
        {FOREIGN_BANNERS.map((banner, at) => (
          <View
            key={banner.id}
            testID={at === index ? 'foreign-banner-dot-active' : 'foreign-banner-dot'}
            style={[styles.dot, { backgroundColor: at === index ? FOREIGN_ACCENT : colors.borderStrong }]}
          />
        ))}
      </View>
    </View>
  );
}

const styles = StyleSheet.create({
  item: { height: BANNER_HEIGHT, paddingHorizontal: 1, borderRadius: 21, overflow: 'hidden' },
  image: { borderRadius: 21 },
  shade: { backgroundColor: 'rgba(0,0,0,0.38)', borderRadius: 21 },
  caption: { position: 'absolute', left: 19, bottom: 19, maxWidth: '78%' },
  eyebrow: { fontSize: 9, color: FOREIGN_ACCENT },
  title: { fontSize: 21, lineHeight: 29, color: '#FFFFFF', marginTop: 4 },
  subtitle: { fontSize: 11, lineHeight: 18, color: '#EEF5EF', marginTop: 4 },
  dots: { flexDirection: 'row', justifyContent: 'center', gap: 5, marginTop: 9 },
  dot: { width: 18, height: 4, borderRadius: 3 },
});
