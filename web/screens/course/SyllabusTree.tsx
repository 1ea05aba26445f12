// Placeholder until the syllabus tree (SyllabusNode cards and session opening) lands.
import { StyleSheet, Text, View } from 'react-native';

import type { CourseSection } from '@/services/courseRecords';
import { fonts, useTheme } from '@/theme';

export function SyllabusTree({ sections }: { sections?: CourseSection[] | null; courseId: number; enrolled: boolean }) {
  const { colors } = useTheme();
  const list = Array.isArray(sections) ? [...sections].sort((a, b) => a.order - b.order || a.id - b.id) : [];
  return (
    <View style={styles.tree} testID="syllabus-tree">
      {list.map((section) => (
        <Text key={section.id} style={[styles.title, { color: colors.text, borderColor: colors.border }]}>
          {section.title}
        </Text>
      ))}
    </View>
  );
}

const styles = StyleSheet.create({
  tree: { gap: 8 },
  title: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl', borderWidth: 1, borderRadius: 12, padding: 12 },
});
