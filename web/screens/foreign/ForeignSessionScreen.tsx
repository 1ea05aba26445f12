import { Ionicons } from '@/components/icons';
import { useEffect, useMemo, useState, type ComponentProps } from 'react';
import { Modal, Pressable, StyleSheet, Text, View, useWindowDimensions } from 'react-native';
import { Screen } from '@/components/Screen';
import { mixWithWhite } from '@/components/color';
import { useChoiceGroup } from '@/components/a11y/useChoiceGroup';
import { dialogName } from '@/components/a11y/readerOnly';
import { useTheme } from '@/theme';
import { ForeignPdfViewer } from './ForeignPdfViewer';
import {
  ForeignAudioResource,
  ForeignImageResource,
  ForeignVideoResource,
  ResourcePreparingView,
} from './ForeignResources';
import { offeredKinds, pickKind, resolveLessonAddress, type ResolvedLesson, type ResourceKind } from './foreignRules';
import { FOREIGN_ACCENT, ON_ACCENT, foreignText } from './foreignStyle';
import { MediaHostImage } from './MediaHostImage';
import { resolveLessonResources, type ResolvedAddresses } from './resolveResources';
import { useRedirectWhenMissing } from './useRedirectWhenMissing';

type IoniconName = ComponentProps<typeof Ionicons>['name'];

export const RESOURCE_KINDS: Readonly<Record<ResourceKind, { label: string; icon: IoniconName }>> = {
  video: { label: 'Video lesson', icon: 'play-circle-outline' },
  pdf: { label: 'PDF handout', icon: 'document-text-outline' },
  audio: { label: 'Audio explanation', icon: 'headset-outline' },
  image: { label: 'Reference image', icon: 'image-outline' },
};

const VIEWER_BACKGROUND = '#101512';
const IMAGE_VIEWER_BACKGROUND = '#050806';

export function ForeignSessionScreen({ id }: { id: string }) {
  const lesson = useMemo(() => resolveLessonAddress(id), [id]);
  useRedirectWhenMissing(!lesson);
  if (!lesson) return null;
  return <LessonView lesson={lesson} />;
}

function LessonView({ lesson }: { lesson: ResolvedLesson }) {
  const { colors } = useTheme();
  const { height } = useWindowDimensions();
  const [kind, setKind] = useState<ResourceKind>('video');
  const [addresses, setAddresses] = useState<ResolvedAddresses>({});
  const [imageOpen, setImageOpen] = useState(false);
  const [pdfOpen, setPdfOpen] = useState(false);
  const { resources, address } = lesson;
  const kinds = useMemo(() => offeredKinds(resources), [resources]);

  useEffect(() => {
    setKind((current) => pickKind(current, kinds));
  }, [kinds]);

  // A run that ends after the page moved to another lesson, or went away, is dropped.
  useEffect(() => {
    let current = true;
    setAddresses({});
    resolveLessonResources(resources).then((resolved) => {
      if (current) setAddresses(resolved);
    });
    return () => {
      current = false;
    };
  }, [address, resources]);

  const select = (next: ResourceKind) => {
    setKind(next);
    setImageOpen(false);
    setPdfOpen(false);
  };
  const resourceTabs = useChoiceGroup({ kind: 'tab', keys: kinds, selected: kind, onChoose: select, rtl: false });

  const uri = addresses[kind] ?? '';
  const audioTitle = `Audio guide: ${lesson.lesson.title}`;

  return (
    <Screen>
      <View style={styles.blocks}>
        <View style={[styles.headerCard, { borderColor: colors.border, backgroundColor: colors.surface }]}>
          <View style={[styles.kindIcon, { backgroundColor: colors.primarySoft }]}>
            <Ionicons name={RESOURCE_KINDS[kind].icon} size={23} color={FOREIGN_ACCENT} />
          </View>
          <View style={styles.headerText}>
            <Text style={[foreignText.bold, styles.courseTitle, { color: colors.primaryDark }]}>{lesson.course.title}</Text>
            <Text role="heading" aria-level={2} style={[foreignText.bold, styles.lessonTitle, { color: colors.text }]}>
              {lesson.lesson.title}
            </Text>
            <Text style={[foreignText.regular, styles.meta, { color: colors.muted }]}>
              {`${lesson.section.title} · ${lesson.lesson.duration}`}
            </Text>
          </View>
        </View>

        <View style={[styles.pickerCard, { borderColor: colors.border, backgroundColor: colors.surface }]}>
          <Text style={[foreignText.bold, styles.pickerTitle, { color: colors.text }]}>Lesson resources</Text>
          <View style={styles.chips} {...resourceTabs.groupProps}>
            {kinds.map((option) => {
              const active = option === kind;
              return (
                <Pressable
                  key={option}
                  testID="foreign-resource-chip"
                  {...resourceTabs.itemProps(option)}
                  style={[
                    styles.chip,
                    active ? [styles.chipActive, { backgroundColor: colors.primary }] : { backgroundColor: colors.surfaceSoft },
                  ]}
                >
                  <Ionicons name={RESOURCE_KINDS[option].icon} size={16} color={active ? ON_ACCENT : colors.muted} />
                  <Text numberOfLines={1} style={[foreignText.bold, styles.chipLabel, { color: active ? ON_ACCENT : colors.text }]}>
                    {RESOURCE_KINDS[option].label}
                  </Text>
                </Pressable>
              );
            })}
          </View>
        </View>

        <View style={[styles.contentCard, { borderColor: colors.border, backgroundColor: colors.surface }]}>
          {!uri ? (
            <ResourcePreparingView />
          ) : kind === 'video' ? (
            <ForeignVideoResource uri={uri} />
          ) : kind === 'pdf' ? (
            <View style={[styles.pdfFrame, { backgroundColor: colors.surfaceSoft }]}>
              <ForeignPdfViewer uri={uri} backgroundColor={colors.surfaceSoft} fill />
              <Pressable accessibilityRole="button" onPress={() => setPdfOpen(true)} style={styles.fullscreenButton}>
                <Ionicons name="expand-outline" size={16} color={ON_ACCENT} />
                <Text style={[foreignText.bold, styles.fullscreenText]}>Fullscreen</Text>
              </Pressable>
            </View>
          ) : kind === 'audio' ? (
            <ForeignAudioResource uri={uri} title={audioTitle} />
          ) : (
            <ForeignImageResource uri={uri} onOpen={() => setImageOpen(true)} />
          )}
        </View>
      </View>
      <View style={styles.room} />

      {/* Mounted only while open: the viewers fade in and are gone at once when closed. Each is
          named by its resource, as the chip that chose it reads. */}
      {imageOpen && addresses.image ? (
        <Modal visible animationType="fade" onRequestClose={() => setImageOpen(false)} {...dialogName(RESOURCE_KINDS.image.label)}>
          <View style={styles.imageViewer} testID="foreign-image-viewer">
            <View style={[styles.viewerImage, { height: height * 0.82 }]}>
              <MediaHostImage uri={addresses.image} fit="contain" />
            </View>
            <Text style={[foreignText.regular, styles.viewerHint]}>Pinch or zoom the reference image</Text>
            <CloseButton top={45} backdrop={IMAGE_VIEWER_BACKGROUND} onPress={() => setImageOpen(false)} />
          </View>
        </Modal>
      ) : null}

      {pdfOpen && addresses.pdf ? (
        <Modal visible animationType="fade" onRequestClose={() => setPdfOpen(false)} {...dialogName(RESOURCE_KINDS.pdf.label)}>
          <View style={styles.pdfViewer} testID="foreign-pdf-viewer">
            <ForeignPdfViewer uri={addresses.pdf} backgroundColor={VIEWER_BACKGROUND} fill />
            <CloseButton top={44} backdrop={VIEWER_BACKGROUND} onPress={() => setPdfOpen(false)} />
          </View>
        </Modal>
      ) : null}
    </Screen>
  );
}

// White at 14 % over the viewer's backdrop, as one opaque colour: a translucent face with a
// white cross vanishes where a white PDF page or a bright picture passes under it.
function CloseButton({ top, backdrop, onPress }: { top: number; backdrop: string; onPress: () => void }) {
  return (
    <Pressable
      accessibilityRole="button"
      accessibilityLabel="Close"
      onPress={onPress}
      style={[styles.close, { top, backgroundColor: mixWithWhite(backdrop, 0.14) }]}
    >
      <Ionicons name="close" size={24} color="#FFFFFF" />
    </Pressable>
  );
}

const styles = StyleSheet.create({
  blocks: { gap: 14 },
  headerCard: { padding: 15, borderRadius: 18, borderWidth: 1, flexDirection: 'row', alignItems: 'center', gap: 11 },
  kindIcon: { width: 46, height: 46, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  headerText: { flex: 1, gap: 4 },
  courseTitle: { fontSize: 9 },
  lessonTitle: { fontSize: 20, lineHeight: 28 },
  meta: { fontSize: 10 },
  pickerCard: { padding: 13, borderRadius: 17, borderWidth: 1, gap: 9 },
  pickerTitle: { fontSize: 12 },
  chips: { flexDirection: 'row', flexWrap: 'wrap', gap: 7 },
  chip: { minHeight: 38, borderRadius: 10, paddingHorizontal: 10, flexDirection: 'row', alignItems: 'center', gap: 6 },
  chipActive: { boxShadow: '0px 0px 5px rgba(110,235,0,0.2)' },
  chipLabel: { fontSize: 10 },
  contentCard: { borderRadius: 18, borderWidth: 1, padding: 12 },
  pdfFrame: { height: 520, borderRadius: 13, overflow: 'hidden' },
  fullscreenButton: {
    position: 'absolute',
    top: 10,
    right: 10,
    minHeight: 34,
    borderRadius: 10,
    paddingHorizontal: 10,
    backgroundColor: 'rgba(110,235,0,0.92)',
    flexDirection: 'row',
    alignItems: 'center',
    gap: 6,
  },
  fullscreenText: { fontSize: 10, color: ON_ACCENT },
  imageViewer: { flex: 1, backgroundColor: IMAGE_VIEWER_BACKGROUND, padding: 14, alignItems: 'center', justifyContent: 'center' },
  viewerImage: { width: '100%' },
  viewerHint: { marginTop: 10, fontSize: 10, color: 'rgba(255,255,255,0.7)' },
  pdfViewer: { flex: 1, backgroundColor: VIEWER_BACKGROUND },
  close: {
    position: 'absolute',
    right: 18,
    width: 42,
    height: 42,
    borderRadius: 13,
    alignItems: 'center',
    justifyContent: 'center',
  },
  room: { height: 28 - 16 },
});
