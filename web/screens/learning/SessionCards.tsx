import { SPINNER_IN_CONTROL } from '@/components/a11y/spinnerName';
import { Ionicons } from '@/components/icons';
import { OwnDirection } from '@/components/OwnDirection';
import { ActivityIndicator, Pressable, StyleSheet, Text, View } from 'react-native';

import { AppButton } from '@/components/AppButton';
import { choiceProps } from '@/components/a11y/choiceState';
import { saveBlob } from '@/components/saveBlob';
import { toPersianDigits } from '@/format/digits';
import { useAudio } from '@/providers/AudioProvider';
import { apiError } from '@/services/api';
import type { SessionResource } from '@/services/sessionRecords';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';
import { fetchSessionFile } from './saveFile';
import {
  completionCounts,
  KIND_LABELS,
  sessionFileName,
  sessionResourceKind,
  wrapRtlTitle,
  type ResourceKind,
} from './sessionRules';

type IconName = keyof typeof Ionicons.glyphMap;

export function HeaderCard({
  resource,
  title,
  completed,
  resourceCount,
}: {
  resource: SessionResource | null;
  title: string;
  completed: boolean;
  resourceCount: number;
}) {
  const { colors } = useTheme();
  const kind = KIND_LABELS[sessionResourceKind(resource?.resource_type)];
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]}>
      <View style={styles.headerRow}>
        <View style={[styles.iconBox, { backgroundColor: colors.primarySoft }]}>
          <Ionicons name={kind.icon as IconName} size={24} color={colors.primaryDark} />
        </View>
        <View style={styles.flex}>
          <Text style={[styles.title, { color: colors.text }]} testID="session-title">
            {wrapRtlTitle(title)}
          </Text>
          <View style={styles.metaRow}>
            <Text style={[styles.badge, { backgroundColor: colors.primarySoft, color: colors.primaryDark }]}>{kind.label}</Text>
            {completed ? (
              <View style={[styles.badgeRow, { backgroundColor: colors.primarySoft }]}>
                <Ionicons name="checkmark-circle" size={14} color={colors.primaryDark} />
                <Text style={[styles.badgeText, { color: colors.primaryDark }]}>تکمیل شده</Text>
              </View>
            ) : null}
            {resourceCount > 1 ? (
              <Text style={[styles.meta, { color: colors.muted }]}>{`${toPersianDigits(resourceCount)} فایل`}</Text>
            ) : null}
          </View>
        </View>
      </View>
    </View>
  );
}

export function ResourcePicker({
  resources,
  currentId,
  onSelect,
}: {
  resources: SessionResource[];
  currentId: number | null;
  onSelect: (id: number) => void;
}) {
  const { colors } = useTheme();
  if (resources.length <= 1) return null;
  return (
    <View style={styles.section}>
      <Text style={[styles.sectionTitle, { color: colors.text }]}>فایلهای این جلسه</Text>
      <View style={styles.chips}>
        {resources.map((resource) => {
          const selected = resource.id === currentId;
          const icon = resource.is_viewed === true ? 'checkmark-circle' : KIND_LABELS[sessionResourceKind(resource.resource_type)].icon;
          const tint = selected ? colors.onPrimary : colors.text;
          return (
            <Pressable
              key={resource.id}
              {...choiceProps('toggle', selected)}
              testID={`resource-chip-${resource.id}`}
              onPress={() => onSelect(resource.id)}
              style={[
                styles.chip,
                { borderColor: selected ? colors.primary : colors.border, backgroundColor: selected ? colors.primary : colors.surface },
              ]}
            >
              <Ionicons name={icon as IconName} size={16} color={tint} />
              <Text numberOfLines={1} style={[styles.chipText, { color: tint }]}>
                {wrapRtlTitle(resource.title)}
              </Text>
            </Pressable>
          );
        })}
      </View>
    </View>
  );
}

export function OfflineBlock({
  hasStored,
  offlineAddress,
  downloading,
  deleting,
  anyBusy,
  progress,
  error,
  onDownload,
  onDelete,
}: {
  hasStored: boolean;
  offlineAddress: string | null;
  downloading: boolean;
  deleting: boolean;
  anyBusy: boolean;
  progress: number;
  error: string;
  onDownload: () => void;
  onDelete: () => void;
}) {
  const { colors } = useTheme();
  let body;
  if (hasStored) {
    body = (
      <>
        <View style={styles.inlineRow}>
          <Ionicons name="checkmark-circle" size={20} color={colors.primaryDark} />
          <Text style={[styles.text, { color: colors.text }]}>دانلود شده؛ آماده استفاده آفلاین</Text>
        </View>
        <Pressable
          accessibilityRole="button"
          accessibilityLabel="حذف فایل دانلودشده از دستگاه"
          disabled={anyBusy}
          onPress={onDelete}
          style={[styles.outlineButton, { borderColor: colors.danger }, anyBusy && styles.faded]}
        >
          {deleting ? (
            <>
              <ActivityIndicator size="small" color={colors.danger} {...SPINNER_IN_CONTROL} />
              <Text style={[styles.buttonText, { color: colors.danger }]}>در حال حذف...</Text>
            </>
          ) : (
            <>
              <Ionicons name="trash-outline" size={18} color={colors.danger} />
              <Text style={[styles.buttonText, { color: colors.danger }]}>حذف فایل</Text>
            </>
          )}
        </Pressable>
      </>
    );
  } else if (offlineAddress) {
    body = (
      <Pressable
        accessibilityRole="button"
        disabled={anyBusy}
        onPress={onDownload}
        testID="offline-download"
        style={[styles.outlineButton, { borderColor: colors.primary }, anyBusy && !downloading && styles.faded]}
      >
        {downloading ? (
          <>
            <ActivityIndicator size="small" color={colors.primary} {...SPINNER_IN_CONTROL} />
            <Text style={[styles.buttonText, { color: colors.primaryDark }]}>
              {`در حال دانلود: ${toPersianDigits(Math.round(progress * 100))}٪`}
            </Text>
          </>
        ) : (
          <>
            <Ionicons name="download-outline" size={18} color={colors.primaryDark} />
            <Text style={[styles.buttonText, { color: colors.primaryDark }]}>دانلود برای استفاده آفلاین</Text>
          </>
        )}
      </Pressable>
    );
  } else {
    body = <Text style={[styles.text, { color: colors.muted }]}>نسخه قابل دانلود این فایل در دسترس نیست.</Text>;
  }
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="offline-block">
      {body}
      {error ? (
        <Text style={[styles.text, { color: colors.danger }]}>
          <OwnDirection>{error}</OwnDirection>
        </Text>
      ) : null}
    </View>
  );
}

export function AudioCard({
  source,
  title,
  onPress,
}: {
  source: string;
  title: string;
  onPress: () => void;
}) {
  const { colors } = useTheme();
  const { track, playing, playAudio, toggleAudio } = useAudio();
  const mine = track?.uri === source;
  const active = mine && playing;
  return (
    <Pressable
      accessibilityRole="button"
      testID="audio-card"
      onPress={() => {
        onPress();
        if (mine) toggleAudio();
        else playAudio({ uri: source, title });
      }}
      style={[styles.card, styles.inlineRow, { backgroundColor: colors.surface, borderColor: colors.border }]}
    >
      <View style={[styles.roundIcon, { backgroundColor: colors.primary }]}>
        <Ionicons name={active ? 'pause' : 'play'} size={22} color={colors.onPrimary} />
      </View>
      <View style={styles.flex}>
        <Text style={[styles.title, { color: colors.text }]}>{active ? 'توقف پخش' : 'پخش فایل صوتی'}</Text>
        <Text style={[styles.text, { color: colors.muted }]}>
          {active ? 'فایل صوتی در حال پخش است' : 'برای شروع پخش لمس کنید'}
        </Text>
      </View>
    </Pressable>
  );
}

const FILE_FAILED = 'دریافت فایل انجام نشد. دوباره تلاش کنید.';

export function FileCard({
  resource,
  kind,
  sessionTitle,
  address,
  downloading,
  anyDownload,
  error,
  setError,
  markDownloading,
  onSaved,
}: {
  resource: SessionResource;
  kind: ResourceKind;
  sessionTitle: string;
  address: string | null;
  downloading: boolean;
  anyDownload: boolean;
  error: string;
  setError: (text: string) => void;
  /** Claims the screen's one download slot (false while another runs); null frees it. */
  markDownloading: (id: number | null) => boolean;
  onSaved: () => void;
}) {
  const { colors } = useTheme();
  const download = async () => {
    if (!address || !markDownloading(resource.id)) return;
    setError('');
    try {
      const blob = await fetchSessionFile(address);
      saveBlob(blob, sessionFileName(resource, sessionTitle, kind));
      onSaved();
    } catch (failure) {
      setError(apiError(failure, FILE_FAILED));
    } finally {
      markDownloading(null);
    }
  };
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="file-card">
      <View style={styles.inlineRow}>
        <Ionicons name={kind === 'archive' ? 'archive-outline' : 'document-outline'} size={26} color={colors.primaryDark} />
        <Text style={[styles.title, styles.flex, { color: colors.text }]}>{wrapRtlTitle(resource.title)}</Text>
      </View>
      {address ? <AppButton title="دانلود فایل" loading={downloading} disabled={anyDownload} onPress={download} /> : null}
      {error ? (
        <Text style={[styles.text, { color: colors.danger }]}>
          <OwnDirection>{error}</OwnDirection>
        </Text>
      ) : null}
    </View>
  );
}

export function UnavailableCard({ note }: { note: string }) {
  const { colors } = useTheme();
  return (
    <View style={[styles.card, styles.centred, { backgroundColor: colors.surface, borderColor: colors.border }]}>
      <Ionicons name="cloud-offline-outline" size={30} color={colors.muted} />
      <Text style={[styles.text, { color: colors.muted }]}>{note || 'فایل این منبع هنوز روی سرور در دسترس نیست.'}</Text>
    </View>
  );
}

export function DescriptionCard({ description }: { description: string }) {
  const { colors } = useTheme();
  if (!description) return null;
  return (
    <View style={styles.section}>
      <Text style={[styles.sectionTitle, { color: colors.text }]}>درباره جلسه</Text>
      <Text style={[styles.text, { color: colors.text }]}>{description}</Text>
    </View>
  );
}

export function CompletionCard({ completed, resources }: { completed: boolean; resources: SessionResource[] }) {
  const { colors } = useTheme();
  const { viewed, available } = completionCounts(resources);
  return (
    <View style={[styles.card, { backgroundColor: colors.surface, borderColor: colors.border }]} testID="completion-card">
      <View style={styles.inlineRow}>
        <Ionicons name={completed ? 'checkmark-done-outline' : 'flag-outline'} size={22} color={colors.primaryDark} />
        <Text style={[styles.title, { color: colors.text }]}>{completed ? 'این جلسه تکمیل شده است' : 'پایان جلسه'}</Text>
      </View>
      <Text style={[styles.text, { color: colors.muted }]}>
        {completed
          ? 'این جلسه در محاسبه پیشرفت دوره شما ثبت شده است.'
          : `با مشاهده همه فایلهای این جلسه، تکمیل آن بهصورت خودکار ثبت میشود (${toPersianDigits(viewed)} از ${toPersianDigits(available)}).`}
      </Text>
    </View>
  );
}

const styles = StyleSheet.create({
  card: { borderWidth: 1, borderRadius: 18, padding: 14, gap: 10 },
  flex: { flex: 1 },
  headerRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 12 },
  iconBox: { width: 48, height: 48, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  title: { fontFamily: fonts.bold, fontSize: 15, textAlign: 'right', writingDirection: 'rtl' },
  metaRow: { flexDirection: 'row-reverse', flexWrap: 'wrap', alignItems: 'center', gap: 6, marginTop: 6 },
  badge: { fontFamily: fonts.regular, fontSize: 12, paddingHorizontal: 8, paddingVertical: 2, borderRadius: 999, overflow: 'hidden' },
  badgeRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 4, paddingHorizontal: 8, paddingVertical: 2, borderRadius: 999 },
  badgeText: { fontFamily: fonts.regular, fontSize: 12 },
  meta: { fontFamily: fonts.regular, fontSize: 12 },
  section: { gap: 8 },
  sectionTitle: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  chips: { flexDirection: 'row-reverse', flexWrap: 'wrap', gap: 8 },
  chip: { flexDirection: 'row-reverse', alignItems: 'center', gap: 6, borderWidth: 1, borderRadius: 999, paddingHorizontal: 12, paddingVertical: 7, maxWidth: 260 },
  chipText: { fontFamily: fonts.regular, fontSize: 13 },
  inlineRow: { flexDirection: 'row-reverse', alignItems: 'center', gap: 10 },
  text: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  outlineButton: { flexDirection: 'row-reverse', alignItems: 'center', justifyContent: 'center', gap: 8, borderWidth: 1, borderRadius: 12, paddingVertical: 10 },
  buttonText: { fontFamily: fonts.bold, fontSize: 13 },
  faded: { opacity: 0.55 },
  roundIcon: { width: 46, height: 46, borderRadius: 23, alignItems: 'center', justifyContent: 'center' },
  centred: { alignItems: 'center' },
});
