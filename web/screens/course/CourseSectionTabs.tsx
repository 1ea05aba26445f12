import { Ionicons } from '@/components/icons';
import { useImperativeHandle, useRef, type Ref } from 'react';
import { Pressable, ScrollView, StyleSheet, Text, View } from 'react-native';

import { fonts, legacyStyles, useTheme } from '@/theme';
import { useChoiceGroup } from '@/components/a11y/useChoiceGroup';

export interface CourseSection {
  key: string;
  label: string;
}

const ICONS: Record<string, keyof typeof Ionicons.glyphMap> = {
  overview: 'document-text-outline',
  downloads: 'download-outline',
  summaries: 'images-outline',
  prerequisites: 'git-branch-outline',
  syllabus: 'list-outline',
  faq: 'help-circle-outline',
  related: 'albums-outline',
  registration: 'create-outline',
  reviews: 'chatbubbles-outline',
};

const MAX_BAR_WIDTH = 400;

/**
 * The online page sizes its tabs for four whatever their number, so five tabs
 * scroll sideways; the in-person page divides the width among its tabs.
 */
export function sectionTabWidth(deviceWidth: number, tabCount: number, inPerson: boolean): number {
  const width = Math.min(deviceWidth, MAX_BAR_WIDTH);
  if (!inPerson) return width / 4 - 10;
  return width / Math.min(6, Math.max(1, tabCount)) - 10;
}

// The page draws the tab list twice: inline, and floating over the page once the inline one has
// scrolled away. The page moves the keyboard focus between the two through this handle.
export interface SectionTabsHandle {
  focusedKey: () => string | null;
  focus: (key: string) => void;
  // The list's element on the web.
  root: () => Element | null;
}

interface Props {
  sections: CourseSection[];
  activeKey: string;
  onSelect: (key: string) => void;
  inPerson?: boolean;
  testID?: string;
  // The copy covered by the floating one: hidden from assistive technology and out of the Tab
  // order, so the two read as one tab list.
  covered?: boolean;
  // The floating copy, drawn after the page's content: out of the browser's Tab order, since the
  // page leads Tab into it where the inline copy stands.
  floating?: boolean;
  handle?: Ref<SectionTabsHandle>;
}

export function CourseSectionTabs({
  sections,
  activeKey,
  onSelect,
  inPerson = false,
  testID,
  covered = false,
  floating = false,
  handle,
}: Props) {
  const { colors } = useTheme();
  const deviceWidth = Number(legacyStyles.deviceWidth.width) || MAX_BAR_WIDTH;
  const tabWidth = sectionTabWidth(deviceWidth, sections.length, inPerson);
  const tabs = useChoiceGroup({ kind: 'tab', keys: sections.map((section) => section.key), selected: activeKey, onChoose: onSelect });
  const scroller = useRef<ScrollView>(null);
  useImperativeHandle(
    handle,
    () => ({ focusedKey: tabs.focusedKey, focus: tabs.focusItem, root: () => scroller.current as unknown as Element | null }),
    [tabs.focusedKey, tabs.focusItem],
  );
  return (
    <ScrollView
      ref={scroller}
      horizontal
      showsHorizontalScrollIndicator={false}
      style={[styles.scroller, { backgroundColor: colors.surface, borderColor: colors.border }]}
      contentContainerStyle={styles.content}
      testID={testID}
      {...tabs.groupProps}
      aria-hidden={covered || undefined}
    >
      {sections.map((section) => {
        const active = section.key === activeKey;
        return (
          <Pressable
            key={section.key}
            {...tabs.itemProps(section.key)}
            {...(covered || floating ? { tabIndex: -1 as const } : null)}
            accessibilityLabel={section.label}
            testID={`${testID ?? 'course-tabs'}-${section.key}`}
            style={[styles.tab, { width: tabWidth }]}
          >
            <Ionicons
              name={ICONS[section.key] ?? 'ellipse-outline'}
              size={18}
              color={active ? colors.primaryDark : colors.muted}
            />
            <Text numberOfLines={1} style={[styles.label, { color: active ? colors.primaryDark : colors.text }]}>
              {section.label}
            </Text>
            {active ? <View style={[styles.bar, { backgroundColor: colors.primary }]} /> : null}
          </Pressable>
        );
      })}
    </ScrollView>
  );
}

const styles = StyleSheet.create({
  scroller: { writingDirection: 'rtl', borderRadius: 16, borderWidth: 1, flexGrow: 0 },
  content: { flexGrow: 1, minWidth: '100%', justifyContent: 'space-around' },
  tab: { minHeight: 52, alignItems: 'center', justifyContent: 'center', gap: 2, paddingVertical: 6 },
  label: { fontFamily: fonts.bold, fontSize: 12, writingDirection: 'rtl' },
  bar: { position: 'absolute', bottom: 0, left: 16, right: 16, height: 3, borderRadius: 2 },
});
