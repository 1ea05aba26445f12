// Placeholder until the course files card (downloads) lands: it shows the card,
// its empty text and the file titles, but does not fetch files yet.
import { StyleSheet, Text } from 'react-native';

import type { CourseAttachment } from '@/services/courseRecords';
import { fonts, useTheme } from '@/theme';
import { DetailCard } from './DetailCard';

export function CourseAttachments({ attachments }: { attachments?: CourseAttachment[] | null; courseId: number }) {
  const { colors } = useTheme();
  const list = Array.isArray(attachments) ? attachments : [];
  return (
    <DetailCard title="فایلهای دوره" testID="course-attachments">
      {list.length === 0 ? (
        <Text style={[styles.text, { color: colors.muted }]}>برای این دوره هنوز فایل تکمیلی ثبت نشده است.</Text>
      ) : (
        list.map((file) => (
          <Text key={file.id} style={[styles.text, { color: colors.text }]}>
            {file.title}
          </Text>
        ))
      )}
    </DetailCard>
  );
}

const styles = StyleSheet.create({
  text: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
});
