import type { ReactNode, Ref } from 'react';
import {
  Keyboard,
  RefreshControl,
  ScrollView,
  StyleSheet,
  View,
  useWindowDimensions,
  type StyleProp,
  type ViewStyle,
} from 'react-native';
import { useSafeAreaInsets, type Edge } from 'react-native-safe-area-context';
import { useAudioBarRoom } from '@/providers/audioBarRoom';
import { getWebContentWidth, isDesktopWidth } from '@/theme/metrics';
import { useTheme } from '@/theme/ThemeProvider';

export type ScreenProps = {
  children?: ReactNode;
  edges?: Edge[];
  keepFocusedInputVisible?: boolean;
  floatingHeader?: ReactNode;
  scrollRef?: Ref<ScrollView>;
  onScrollY?: (y: number) => void;
  onScrollBeginDragY?: (y: number) => void;
  onMomentumScrollEndY?: (y: number) => void;
  customStyle?: StyleProp<ViewStyle>;
  scrollable?: boolean;
  refreshing?: boolean;
  onRefresh?: () => void;
  // A finger dragging the page closes the keyboard (blurs the field). A screen whose content
  // shrinks while the user types turns this off to keep the field focused.
  dismissKeyboardOnScroll?: boolean;
  // A screen with nothing to focus (a page of text) lets the scroller itself take the focus,
  // so the keyboard can scroll it.
  keyboardScrollable?: boolean;
  // The content is at least as tall as the screen, so a block with `flex: 1` takes the free
  // height; content that needs more (blocks with minimum heights in a small window) scrolls.
  fillHeight?: boolean;
  // Free space kept below the content for a bar floating over the screen's foot (the tab bar).
  // While the audio bar is open, a scrolling screen keeps the larger of this and the bar's reach.
  bottomRoom?: number;
};

const KEYBOARD_ROOM = 72;

// A finger dragging the page closes the keyboard; one dragging inside the focused field is
// selecting its text and leaves it focused.
function closeKeyboardOnDrag(event: { target?: unknown }) {
  const active = typeof document === 'undefined' ? null : document.activeElement;
  if (active && event.target instanceof Node && active.contains(event.target)) return;
  Keyboard.dismiss();
}

export function Screen({
  children,
  edges = [],
  keepFocusedInputVisible = false,
  floatingHeader,
  scrollRef,
  onScrollY,
  onScrollBeginDragY,
  onMomentumScrollEndY,
  customStyle,
  scrollable = true,
  refreshing = false,
  onRefresh,
  dismissKeyboardOnScroll = true,
  keyboardScrollable = false,
  fillHeight = false,
  bottomRoom = 0,
}: ScreenProps) {
  const { colors } = useTheme();
  const insets = useSafeAreaInsets();
  const { width } = useWindowDimensions();
  const desktop = isDesktopWidth(width);
  const audioBarRoom = useAudioBarRoom();
  const room = Math.max(bottomRoom, scrollable ? audioBarRoom : 0);

  const insetPadding: ViewStyle = {
    paddingTop: edges.includes('top') ? insets.top : 0,
    paddingRight: edges.includes('right') ? insets.right : 0,
    paddingBottom: edges.includes('bottom') ? insets.bottom : 0,
    paddingLeft: edges.includes('left') ? insets.left : 0,
  };
  const body = (
    <View
      style={[styles.body, fillHeight && styles.grow, desktop && { width: getWebContentWidth(width), alignSelf: 'center' }]}
    >
      {children}
      {room > 0 ? <View testID="screen-bottom-room" style={{ height: room }} /> : null}
    </View>
  );

  return (
    <View style={[styles.page, { backgroundColor: colors.background }, insetPadding, customStyle]}>
      {scrollable ? (
        <ScrollView
          ref={scrollRef}
          tabIndex={keyboardScrollable ? 0 : undefined}
          style={styles.fill}
          contentContainerStyle={[
            styles.content,
            fillHeight && styles.grow,
            keepFocusedInputVisible && { paddingBottom: 16 + KEYBOARD_ROOM },
          ]}
          showsVerticalScrollIndicator={false}
          keyboardShouldPersistTaps="handled"
          // The web's scroll view takes every scroll for a drag, also the one that brings a field
          // reached by Tab into view, and would blur that field at once: only a touch drag counts.
          keyboardDismissMode="none"
          onTouchMove={dismissKeyboardOnScroll ? closeKeyboardOnDrag : undefined}
          scrollEventThrottle={16}
          onScroll={onScrollY ? (e) => onScrollY(e.nativeEvent.contentOffset.y) : undefined}
          onScrollBeginDrag={onScrollBeginDragY ? (e) => onScrollBeginDragY(e.nativeEvent.contentOffset.y) : undefined}
          onMomentumScrollEnd={
            onMomentumScrollEndY ? (e) => onMomentumScrollEndY(e.nativeEvent.contentOffset.y) : undefined
          }
          refreshControl={
            onRefresh ? (
              <RefreshControl refreshing={refreshing} onRefresh={onRefresh} tintColor={colors.primary} colors={[colors.primary]} />
            ) : undefined
          }
        >
          {body}
        </ScrollView>
      ) : (
        <View style={[styles.fill, styles.content, keepFocusedInputVisible && { paddingBottom: 16 + KEYBOARD_ROOM }]}>
          {body}
        </View>
      )}
      {floatingHeader ? <View style={styles.floatingHeader}>{floatingHeader}</View> : null}
    </View>
  );
}

const styles = StyleSheet.create({
  page: { flex: 1 },
  fill: { flex: 1 },
  grow: { flexGrow: 1 },
  content: { padding: 16 },
  body: { width: '100%', gap: 16 },
  floatingHeader: { position: 'absolute', top: 0, left: 0, right: 0, zIndex: 20 },
});
