import { OwnDirection } from '@/components/OwnDirection';
import { Ionicons } from '@/components/icons';
import { useState } from 'react';
import { Pressable, StyleSheet, Text, View } from 'react-native';

import { saveBlob } from '@/components/saveBlob';
import { apiError } from '@/services/api';
import { getAttachment, type CourseAttachment } from '@/services/courses';
import { getFile } from '@/services/fileTransfer';
import { resolveMediaUrl } from '@/services/media';
import { httpUrlOrNull } from '@/shell/httpLinks';
import { fonts, useTheme } from '@/theme';
import {
  ATTACHMENT_ACCESS_UNAVAILABLE,
  ATTACHMENT_FAILED_TEXT,
  attachmentFileName,
  attachmentIcon,
  attachmentTypeLine,
  isAttachmentLocked,
} from './attachmentRules';
import { DetailCard } from './DetailCard';

async function downloadAttachment(file: CourseAttachment): Promise<void> {
  const access = await getAttachment(file.id);
  const raw = typeof access?.download_url === 'string' ? access.download_url.trim() : '';
  const url = httpUrlOrNull(resolveMediaUrl(raw));
  if (!url) throw new Error(ATTACHMENT_ACCESS_UNAVAILABLE);
  // Course files can be large: they fail on silence, not on their total time.
  const data = await getFile(url, 'blob');
  saveBlob(data, attachmentFileName(file.title, file.file_type));
}

export function CourseAttachments({ attachments }: { attachments?: CourseAttachment[] | null; courseId: number }) {
  const { colors } = useTheme();
  const [fetchingId, setFetchingId] = useState<number | null>(null);
  const [message, setMessage] = useState('');
  const list = Array.isArray(attachments) ? attachments.filter((file) => file && typeof file === 'object') : [];

  const press = async (file: CourseAttachment) => {
    setFetchingId(file.id);
    setMessage('');
    try {
      await downloadAttachment(file);
    } catch (error) {
      setMessage(apiError(error, ATTACHMENT_FAILED_TEXT));
    } finally {
      setFetchingId(null);
    }
  };

  return (
    <DetailCard title="فایلهای دوره" testID="course-attachments">
      {list.length === 0 ? (
        <Text style={[styles.text, { color: colors.muted }]}>برای این دوره هنوز فایل تکمیلی ثبت نشده است.</Text>
      ) : (
        <>
          {message ? (
            <Text style={[styles.message, { color: colors.danger }]} testID="attachment-message">
              <OwnDirection>{message}</OwnDirection>
            </Text>
          ) : null}
          {list.map((file, index) => {
            const locked = isAttachmentLocked(file);
            const disabled = locked || fetchingId !== null;
            return (
              <Pressable
                key={`${file.id}-${index}`}
                accessibilityRole="button"
                aria-disabled={disabled}
                disabled={disabled}
                onPress={() => void press(file)}
                testID={`attachment-${file.id}`}
                style={({ pressed }) => [
                  styles.row,
                  { borderColor: colors.border, backgroundColor: colors.surfaceSoft },
                  pressed && !disabled && styles.pressed,
                ]}
              >
                <Ionicons
                  name={attachmentIcon(file, fetchingId === file.id)}
                  size={28}
                  color={locked ? colors.muted : colors.primaryDark}
                />
                <View style={styles.body}>
                  <Text numberOfLines={1} style={[styles.title, { color: colors.text }]}>
                    {typeof file.title === 'string' ? file.title : ''}
                  </Text>
                  <Text style={[styles.type, { color: colors.muted }]}>{attachmentTypeLine(file)}</Text>
                </View>
              </Pressable>
            );
          })}
        </>
      )}
    </DetailCard>
  );
}

const styles = StyleSheet.create({
  text: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  message: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  row: { flexDirection: 'row-reverse', alignItems: 'center', gap: 12, borderWidth: 1, borderRadius: 14, padding: 12 },
  pressed: { opacity: 0.85 },
  body: { flex: 1, gap: 2 },
  title: { fontFamily: fonts.bold, fontSize: 14, textAlign: 'right', writingDirection: 'rtl' },
  type: { fontFamily: fonts.regular, fontSize: 12, textAlign: 'right', writingDirection: 'rtl' },
});
