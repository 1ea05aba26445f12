import { Ionicons } from '@/components/icons';
import { Image } from 'expo-image';
import { memo, useEffect, useMemo, useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import type { CourseSection, SessionSummary } from '@/services/courseRecords';
import { resolveMediaUrl } from '@/services/media';
import { toPersianDigits } from '@/format';
import { fonts, useTheme } from '@/theme';
import { isolateRtl, nodeMetaLine, sortByOrder, syllabusEntries } from './syllabusOrder';
import { useSessionOpener } from './useSessionOpener';

const faCount = (n: number) => n.toLocaleString('fa-IR');

type OpenSession = (sessionId: number) => void;

export function SyllabusTree({
  sections,
  courseId,
  enrolled,
}: {
  sections?: CourseSection[] | null;
  courseId: number;
  enrolled: boolean;
}) {
  const openSession = useSessionOpener(courseId);
  const nodes = useMemo(() => sortByOrder<CourseSection>(sections), [sections]);
  return (
    <View style={styles.tree} testID="syllabus-tree">
      {nodes.map((node) => (
        <SyllabusNode key={node.id} node={node} depth={0} startExpanded={enrolled} onOpenSession={openSession} />
      ))}
    </View>
  );
}

interface NodeProps {
  node: CourseSection;
  depth: number;
  startExpanded: boolean;
  onOpenSession: OpenSession;
}

const SyllabusNode = memo(function SyllabusNode({ node, depth, startExpanded, onOpenSession }: NodeProps) {
  const { colors } = useTheme();
  const [expanded, setExpanded] = useState(startExpanded);
  // A later enrolment opens the card; nothing ever closes it but the user.
  useEffect(() => {
    if (startExpanded) setExpanded(true);
  }, [startExpanded]);
  const entries = useMemo(
    () => syllabusEntries(node),
    [node.children, node.sessions, node.items],
  );
  const description = typeof node.description === 'string' ? node.description : '';

  return (
    <View
      testID={`syllabus-node-${node.id}`}
      style={[
        styles.card,
        { borderColor: colors.border, backgroundColor: depth > 0 ? colors.surfaceSoft : colors.surface },
      ]}
    >
      <Pressable
        accessibilityRole="button"
        aria-expanded={expanded}
        onPress={() => setExpanded((value) => !value)}
        style={styles.header}
        testID={`syllabus-node-${node.id}-header`}
      >
        <View style={styles.headerText}>
          <Text style={[styles.nodeTitle, { color: colors.text }]}>{isolateRtl(node.title)}</Text>
          <Text style={[styles.meta, { color: colors.muted }]}>{nodeMetaLine(node.node_type, entries.length, faCount)}</Text>
        </View>
        <Ionicons name={expanded ? 'chevron-up' : 'chevron-down'} size={18} color={colors.muted} />
      </Pressable>
      {expanded ? (
        <View style={styles.entries}>
          {description ? <Text style={[styles.description, { color: colors.muted }]}>{description}</Text> : null}
          {entries.map((entry) =>
            entry.kind === 'node' ? (
              <SyllabusNode
                key={`n${entry.node.id}`}
                node={entry.node}
                depth={depth + 1}
                startExpanded={startExpanded}
                onOpenSession={onOpenSession}
              />
            ) : (
              <SessionRow key={`s${entry.session.id}`} session={entry.session} onOpen={onOpenSession} />
            ),
          )}
        </View>
      ) : null}
    </View>
  );
});

function SessionRow({ session, onOpen }: { session: SessionSummary; onOpen: OpenSession }) {
  const { colors } = useTheme();
  const accessible = session.accessible === true;
  const picture = resolveMediaUrl(session.legacy_button_image);
  const resources = Number(session.resource_count);
  const icon = session.is_completed ? 'checkmark-circle' : accessible ? 'play-circle-outline' : 'lock-closed-outline';
  return (
    <Pressable
      accessibilityRole="button"
      aria-disabled={!accessible}
      disabled={!accessible}
      onPress={() => onOpen(session.id)}
      testID={`session-row-${session.id}`}
      style={({ pressed }) => [
        styles.session,
        { borderColor: colors.border },
        pressed && accessible && { backgroundColor: colors.primarySoft },
      ]}
    >
      <Ionicons name={icon} size={18} color={session.is_completed ? colors.primaryDark : colors.muted} />
      {picture ? (
        <Image
          accessibilityLabel=""
          source={{ uri: picture }}
          contentFit="cover"
          style={styles.picture}
        />
      ) : null}
      <View style={styles.sessionText}>
        <Text style={[styles.sessionTitle, { color: accessible ? colors.text : colors.muted }]}>
          {isolateRtl(session.title)}
        </Text>
        {resources > 1 ? (
          <Text style={[styles.meta, { color: colors.muted }]}>{`${toPersianDigits(resources)} فایل`}</Text>
        ) : null}
      </View>
    </Pressable>
  );
}

const styles = StyleSheet.create({
  tree: { gap: 10 },
  card: { borderWidth: 1, borderRadius: 16, padding: 12, gap: 10 },
  header: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8 },
  headerText: { flex: 1, gap: 2 },
  nodeTitle: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  meta: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
  entries: { gap: 8 },
  description: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  session: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10, borderTopWidth: 1, paddingTop: 8, borderRadius: 8 },
  picture: { width: 112, height: 70, borderRadius: 10 },
  sessionText: { flex: 1, gap: 2 },
  sessionTitle: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
});
