// Placeholder until the syllabus tree (SyllabusNode cards) lands; its session rows
// already open the session player.
import { Pressable, StyleSheet, Text, View } from 'react-native';

import type { CourseSection } from '@/services/courseRecords';
import { fonts, useTheme } from '@/theme';
import { useSessionOpener } from './useSessionOpener';

function sessionsOf(node: CourseSection): NonNullable<CourseSection['sessions']> {
  const own = Array.isArray(node.sessions) ? node.sessions.filter((s) => s && typeof s.id === 'number') : [];
  const nested = Array.isArray(node.children) ? node.children.flatMap((child) => (child ? sessionsOf(child) : [])) : [];
  return [...own, ...nested];
}

export function SyllabusTree({
  sections,
  courseId,
}: {
  sections?: CourseSection[] | null;
  courseId: number;
  enrolled: boolean;
}) {
  const { colors } = useTheme();
  const openSession = useSessionOpener(courseId);
  const list = Array.isArray(sections) ? [...sections].sort((a, b) => a.order - b.order || a.id - b.id) : [];
  return (
    <View style={styles.tree} testID="syllabus-tree">
      {list.map((section) => (
        <View key={section.id} style={[styles.section, { borderColor: colors.border }]}>
          <Text style={[styles.title, { color: colors.text }]}>{section.title}</Text>
          {sessionsOf(section).map((session) => (
            <Pressable
              key={session.id}
              testID={`session-row-${session.id}`}
              accessibilityRole="button"
              disabled={!session.accessible}
              onPress={() => openSession(session.id)}
            >
              <Text style={[styles.session, { color: session.accessible ? colors.text : colors.muted }]}>{session.title}</Text>
            </Pressable>
          ))}
        </View>
      ))}
    </View>
  );
}

const styles = StyleSheet.create({
  tree: { gap: 8 },
  section: { borderWidth: 1, borderRadius: 12, padding: 12, gap: 8 },
  title: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  session: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
});
