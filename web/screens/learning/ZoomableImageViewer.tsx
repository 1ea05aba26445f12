import { Ionicons } from '@/components/icons';
import { dialogName } from '@/components/a11y/readerOnly';
import { useCallback, useRef, useState, type CSSProperties } from 'react';
import { Image, Modal, Pressable, StyleSheet, Text, View, type ImageStyle } from 'react-native';

import { toPersianDigits } from '@/format/digits';
import { fonts } from '@/theme/tokens';
import {
  clampImageScale,
  clampTranslation,
  distanceBetween,
  IMAGE_SCALE_STEP,
  MAX_IMAGE_SCALE,
  pinchScale,
  type Point,
} from './imageZoom';
import { imageViewerName, wrapRtlTitle } from './sessionRules';

type Props = { uri: string; title: string };

const ORIGIN: Point = { x: 0, y: 0 };

export function ZoomableImageViewer({ uri, title }: Props) {
  const [open, setOpen] = useState(false);
  // The address whose picture has loaded: a new address starts hidden and fades in again.
  const [loadedUri, setLoadedUri] = useState<string | null>(null);
  const [shownScale, setShownScale] = useState(1);
  const [liveScale, setLiveScale] = useState(1);
  const [translation, setTranslation] = useState<Point>(ORIGIN);
  const canvas = useRef({ width: 0, height: 0 });
  const gesture = useRef({
    pointers: new Map<number, Point>(),
    startTranslation: ORIGIN,
    startPoint: ORIGIN,
    startDistance: 0,
    startScale: 1,
    pinching: false,
  });
  const liveScaleRef = useRef(1);
  liveScaleRef.current = liveScale;
  const translationRef = useRef(ORIGIN);
  translationRef.current = translation;

  const reset = useCallback(() => {
    setShownScale(1);
    setLiveScale(1);
    setTranslation(ORIGIN);
    gesture.current.pinching = false;
    gesture.current.pointers.clear();
  }, []);

  const applyScale = (value: number) => {
    const scale = clampImageScale(value);
    setLiveScale(scale);
    setShownScale(scale);
    setTranslation(
      scale <= 1 ? ORIGIN : clampTranslation(translationRef.current, scale, canvas.current.width, canvas.current.height),
    );
  };

  const close = () => {
    setOpen(false);
    reset();
  };

  const endGesture = (centre: boolean) => {
    const state = gesture.current;
    state.pinching = false;
    setShownScale(liveScaleRef.current);
    if (centre && liveScaleRef.current <= 1) setTranslation(ORIGIN);
  };

  const pointerList = () => [...gesture.current.pointers.values()];

  const canvasHandlers = {
    onPointerDown: (event: React.PointerEvent<HTMLDivElement>) => {
      // A mouse press would otherwise start a text selection that the drag then stretches
      // over the page (tinting the picture); touches are kept by touch-action instead.
      if (event.pointerType !== 'touch') event.preventDefault();
      const state = gesture.current;
      state.pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
      (event.currentTarget as HTMLDivElement).setPointerCapture?.(event.pointerId);
      state.startTranslation = translationRef.current;
      state.startPoint = { x: event.clientX, y: event.clientY };
      const points = pointerList();
      if (points.length >= 2) {
        state.pinching = true;
        state.startDistance = distanceBetween(points[0], points[1]);
        state.startScale = liveScaleRef.current;
      }
    },
    onPointerMove: (event: React.PointerEvent<HTMLDivElement>) => {
      const state = gesture.current;
      if (!state.pointers.has(event.pointerId)) return;
      event.preventDefault();
      state.pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
      const points = pointerList();
      const { width, height } = canvas.current;
      if (points.length >= 2) {
        if (!state.pinching) {
          state.pinching = true;
          state.startDistance = distanceBetween(points[0], points[1]);
          state.startScale = liveScaleRef.current;
        }
        const scale = pinchScale(state.startScale, state.startDistance, distanceBetween(points[0], points[1]));
        setLiveScale(scale);
        setTranslation(clampTranslation(translationRef.current, scale, width, height));
        return;
      }
      const dx = event.clientX - state.startPoint.x;
      const dy = event.clientY - state.startPoint.y;
      if (!state.pinching && liveScaleRef.current > 1 && (Math.abs(dx) > 2 || Math.abs(dy) > 2)) {
        setTranslation(
          clampTranslation(
            { x: state.startTranslation.x + dx, y: state.startTranslation.y + dy },
            liveScaleRef.current,
            width,
            height,
          ),
        );
      }
    },
    onPointerUp: (event: React.PointerEvent<HTMLDivElement>) => {
      gesture.current.pointers.delete(event.pointerId);
      if (gesture.current.pointers.size === 0) endGesture(true);
    },
    onPointerCancel: (event: React.PointerEvent<HTMLDivElement>) => {
      gesture.current.pointers.delete(event.pointerId);
      if (gesture.current.pointers.size === 0) endGesture(false);
    },
  };

  const imageStyle: CSSProperties = {
    width: '100%',
    height: '100%',
    objectFit: 'contain',
    transform: `translate(${translation.x}px, ${translation.y}px) scale(${liveScale})`,
    userSelect: 'none',
    pointerEvents: 'none',
  };

  return (
    <>
      <Pressable
        accessibilityRole="button"
        accessibilityLabel="باز کردن تصویر برای بزرگنمایی"
        style={styles.inline}
        onPress={() => {
          reset();
          setOpen(true);
        }}
      >
        <Image
          source={{ uri }}
          style={[styles.inlineImage, fadeIn, { opacity: loadedUri === uri ? 1 : 0 }]}
          resizeMode="contain"
          onLoad={() => setLoadedUri(uri)}
        />
        <View style={styles.badge}>
          <Ionicons name="expand-outline" size={14} color="#fff" />
          <Text style={styles.badgeText}>بزرگنمایی</Text>
        </View>
      </Pressable>
      <Modal
        visible={open}
        animationType="fade"
        transparent={false}
        onRequestClose={close}
        statusBarTranslucent
        {...dialogName(imageViewerName(title))}
      >
        <View style={styles.viewer}>
          <View style={styles.header}>
            <Pressable accessibilityRole="button" accessibilityLabel="بستن نمایش تصویر" onPress={close} style={styles.iconButton}>
              <Ionicons name="close" size={24} color="#fff" />
            </Pressable>
            <Text numberOfLines={1} style={styles.title}>
              {wrapRtlTitle(title)}
            </Text>
          </View>
          <View
            style={styles.canvas}
            onLayout={(event) => {
              const { width, height } = event.nativeEvent.layout;
              canvas.current = { width, height };
              setTranslation((value) => clampTranslation(value, liveScaleRef.current, width, height));
            }}
          >
            <div
              style={canvasStyle}
              data-testid="image-canvas"
              onDragStart={(event) => event.preventDefault()}
              {...canvasHandlers}
            >
              <img src={uri} alt="" draggable={false} style={imageStyle} />
            </div>
          </View>
          <View style={styles.footer}>
            <View style={styles.controls}>
              <Pressable
                accessibilityRole="button"
                accessibilityLabel="کوچکنمایی تصویر"
                disabled={shownScale <= 1}
                style={[styles.iconButton, shownScale <= 1 && styles.dimmed]}
                onPress={() => applyScale(liveScale - IMAGE_SCALE_STEP)}
              >
                <Ionicons name="remove" size={22} color="#fff" />
              </Pressable>
              <Pressable accessibilityRole="button" accessibilityLabel="بازنشانی بزرگنمایی تصویر" onPress={reset}>
                <Text style={styles.scaleText}>{`${toPersianDigits(Math.round(shownScale * 100))}٪`}</Text>
              </Pressable>
              <Pressable
                accessibilityRole="button"
                accessibilityLabel="بزرگنمایی تصویر"
                disabled={shownScale >= MAX_IMAGE_SCALE}
                style={[styles.iconButton, shownScale >= MAX_IMAGE_SCALE && styles.dimmed]}
                onPress={() => applyScale(liveScale + IMAGE_SCALE_STEP)}
              >
                <Ionicons name="add" size={22} color="#fff" />
              </Pressable>
            </View>
            <Text style={styles.hint}>
              {shownScale > 1
                ? 'برای جابهجایی تصویر آن را بکشید'
                : 'برای بزرگنمایی از حرکت دو انگشتی یا دکمهها استفاده کنید'}
            </Text>
          </View>
        </View>
      </Modal>
    </>
  );
}

// The web ignores `fadeDuration`: the loaded picture fades in by its opacity instead.
const fadeIn = { transitionProperty: 'opacity', transitionDuration: '150ms' } as ImageStyle;

// Nothing on the canvas can be selected: a drag pans the picture and selects nothing.
const canvasStyle: CSSProperties = {
  position: 'absolute',
  inset: 0,
  overflow: 'hidden',
  touchAction: 'none',
  userSelect: 'none',
  WebkitUserSelect: 'none',
};

const styles = StyleSheet.create({
  inline: { width: '100%', aspectRatio: 4 / 3, borderRadius: 16, overflow: 'hidden', backgroundColor: '#00000010' },
  inlineImage: { width: '100%', height: '100%' },
  badge: {
    position: 'absolute',
    right: 10,
    bottom: 10,
    flexDirection: 'row',
    alignItems: 'center',
    gap: 4,
    paddingHorizontal: 10,
    paddingVertical: 5,
    borderRadius: 999,
    backgroundColor: 'rgba(5, 10, 8, 0.82)',
  },
  badgeText: { color: '#fff', fontFamily: fonts.regular, fontSize: 12 },
  viewer: { flex: 1, backgroundColor: '#050806' },
  header: { flexDirection: 'row', alignItems: 'center', gap: 8, padding: 12 },
  title: { flex: 1, color: '#fff', fontFamily: fonts.bold, textAlign: 'right', writingDirection: 'rtl' },
  canvas: { flex: 1, overflow: 'hidden' },
  footer: { padding: 16, alignItems: 'center', gap: 8 },
  controls: { flexDirection: 'row', alignItems: 'center', gap: 16 },
  iconButton: { width: 40, height: 40, borderRadius: 20, alignItems: 'center', justifyContent: 'center', backgroundColor: 'rgba(255,255,255,0.12)' },
  dimmed: { opacity: 0.35 },
  scaleText: { color: '#fff', fontFamily: fonts.bold, minWidth: 56, textAlign: 'center' },
  hint: { color: 'rgba(255,255,255,0.7)', fontFamily: fonts.regular, fontSize: 12, textAlign: 'center', writingDirection: 'rtl' },
});
