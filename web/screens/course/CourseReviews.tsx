import { Ionicons } from '@/components/icons';
import * as DocumentPicker from 'expo-document-picker';
import { useRouter } from 'expo-router';
import { useCallback, useEffect, useState } from 'react';
import { Pressable, StyleSheet, Text, TextInput, View } from 'react-native';

import { useChoiceGroup } from '@/components/a11y/useChoiceGroup';
import { OwnDirection } from '@/components/OwnDirection';
import { PressableLink } from '@/components/PressableLink';
import { formatPersianNumber } from '@/format';
import { useAuth } from '@/providers/AuthProvider';
import { apiError } from '@/services/api';
import {
  getCourseReviews,
  getInPersonCourseReviews,
  submitCourseReview,
  submitInPersonCourseReview,
  type CourseReview,
  type PickedFile,
} from '@/services/courses';
import { resolveMediaUrl } from '@/services/media';
import { textOr } from '@/services/replyShapes';
import { openHttpUrlInNewWindow } from '@/shell/httpLinks';
import { fonts, useTheme } from '@/theme';
import { DetailCard } from './DetailCard';
import { REVIEW_FILE_TOO_LARGE, isReviewFileTooLarge, starCount } from './reviewRules';

const LOAD_FAILED_TEXT = 'دریافت نظرات انجام نشد.';
const SEND_FAILED_TEXT = 'ارسال نظر انجام نشد. لطفاً دوباره تلاش کنید.';
const SENT_TEXT = 'نظر شما برای بررسی ارسال شد.';
const RATINGS = [1, 2, 3, 4, 5];

export function CourseReviews({ courseId, inPerson }: { courseId: number; inPerson: boolean }) {
  const { colors } = useTheme();
  const { user } = useAuth();
  const router = useRouter();
  const [reviews, setReviews] = useState<CourseReview[]>([]);
  const [rating, setRating] = useState(5);
  const stars = useChoiceGroup({ kind: 'radio', keys: RATINGS, selected: rating, onChoose: setRating });
  const [comment, setComment] = useState('');
  const [file, setFile] = useState<PickedFile | null>(null);
  const [message, setMessage] = useState('');
  const [sending, setSending] = useState(false);

  const fetchList = useCallback(
    (signal?: AbortSignal) => (inPerson ? getInPersonCourseReviews(courseId, signal) : getCourseReviews(courseId, signal)),
    [courseId, inPerson],
  );

  useEffect(() => {
    const controller = new AbortController();
    fetchList(controller.signal).then(
      (list) => {
        if (!controller.signal.aborted) setReviews(Array.isArray(list) ? list : []);
      },
      () => {
        if (!controller.signal.aborted) setMessage(LOAD_FAILED_TEXT);
      },
    );
    return () => controller.abort();
  }, [fetchList]);

  const pickFile = async () => {
    const result = await DocumentPicker.getDocumentAsync({ type: '*/*', multiple: false, copyToCacheDirectory: true });
    if (result.canceled || !result.assets?.length) return;
    const asset = result.assets[0];
    if (isReviewFileTooLarge(asset.size)) {
      setMessage(REVIEW_FILE_TOO_LARGE);
      return;
    }
    setFile({ uri: asset.uri, name: asset.name, mimeType: asset.mimeType, size: asset.size, file: asset.file ?? null });
  };

  const send = async () => {
    if (!user) {
      router.push('/auth/sign-in');
      return;
    }
    const trimmed = comment.trim();
    if (!trimmed) {
      setMessage('متن نظر را وارد کنید.');
      return;
    }
    setSending(true);
    try {
      await (inPerson ? submitInPersonCourseReview : submitCourseReview)(courseId, rating, trimmed, file);
      setComment('');
      setFile(null);
      setMessage(SENT_TEXT);
      fetchList().then(
        (list) => setReviews(Array.isArray(list) ? list : []),
        () => setMessage(LOAD_FAILED_TEXT),
      );
    } catch (error) {
      setMessage(apiError(error, SEND_FAILED_TEXT));
    } finally {
      setSending(false);
    }
  };

  const list = reviews.filter((review) => review && typeof review === 'object');

  return (
    <View style={styles.section} testID="course-reviews">
      <Text style={[styles.heading, { color: colors.text }]}>نظرات</Text>
      {list.length === 0 ? (
        <Text style={[styles.muted, { color: colors.muted }]}>هنوز نظری ثبت نشده است.</Text>
      ) : (
        list.map((review, index) => (
          <ReviewCard key={`${review.id}-${index}`} review={review} />
        ))
      )}
      <DetailCard title="نظر شما" testID="review-form">
        <View style={styles.stars} {...stars.groupProps} accessibilityLabel="امتیاز">
          {RATINGS.map((value) => (
            <Pressable
              key={value}
              {...stars.itemProps(value)}
              accessibilityLabel={`امتیاز ${value}`}
              testID={`review-star-${value}`}
            >
              <Text style={[styles.star, { color: value <= rating ? colors.primaryDark : colors.muted }]}>★</Text>
            </Pressable>
          ))}
        </View>
        <TextInput
          value={comment}
          onChangeText={setComment}
          placeholder="نظر خود را بنویسید"
          placeholderTextColor={colors.muted}
          multiline
          accessibilityLabel="نظر خود را بنویسید"
          style={[styles.input, { color: colors.text, borderColor: colors.border, backgroundColor: colors.surfaceSoft }]}
        />
        <Pressable
          accessibilityRole="button"
          testID="review-file"
          onPress={() => void pickFile()}
          style={[styles.fileButton, { borderColor: colors.border }]}
        >
          <Ionicons name="attach-outline" size={18} color={colors.primaryDark} />
          <Text numberOfLines={1} style={[styles.fileText, { color: colors.text }]}>
            {file ? textOr(file.name) || 'review-file' : 'افزودن فایل (حداکثر ۵ مگابایت)'}
          </Text>
        </Pressable>
        <Pressable
          accessibilityRole="button"
          aria-disabled={sending}
          disabled={sending}
          testID="review-send"
          onPress={() => void send()}
          style={[styles.send, { backgroundColor: colors.primary, opacity: sending ? 0.55 : 1 }]}
        >
          <Text style={[styles.sendText, { color: colors.onPrimary }]}>{user ? 'ارسال نظر' : 'ورود و ارسال نظر'}</Text>
        </Pressable>
        {message ? (
          <Text style={[styles.message, { color: colors.primaryDark }]} testID="review-message">
            <OwnDirection>{message}</OwnDirection>
          </Text>
        ) : null}
      </DetailCard>
    </View>
  );
}

// Read as a score ("۴ از ۵") instead of a row of star characters; no stars, nothing to read.
function starsName(stars: number): object {
  return stars > 0 ? { role: 'img', 'aria-label': `${formatPersianNumber(stars)} از ۵` } : {};
}

function ReviewCard({ review }: { review: CourseReview }) {
  const { colors } = useTheme();
  const stars = starCount(review.rating);
  const reply = textOr(review.admin_reply);
  const attachment = textOr(review.attachment_url);
  return (
    <View
      style={[styles.review, { backgroundColor: colors.surface, borderColor: colors.border }]}
      testID={`review-${review.id}`}
    >
      <View style={styles.reviewHead}>
        <Text style={[styles.name, { color: colors.text }]}>{textOr(review.student_name) || 'کاربر'}</Text>
        <Text
          style={[styles.reviewStars, { color: colors.primaryDark }]}
          testID={`review-${review.id}-stars`}
          {...starsName(stars)}
        >
          {'★'.repeat(stars)}
        </Text>
      </View>
      <Text style={[styles.comment, { color: colors.text }]}>{textOr(review.comment)}</Text>
      {attachment ? (
        <PressableLink onPress={() => openHttpUrlInNewWindow(resolveMediaUrl(attachment))}>
          <Text style={[styles.link, { color: colors.primaryDark }]}>مشاهده فایل پیوست</Text>
        </PressableLink>
      ) : null}
      {reply ? (
        <View style={[styles.reply, { backgroundColor: colors.surfaceSoft, borderRightColor: colors.primary }]}>
          <Text style={[styles.replyTitle, { color: colors.primaryDark }]}>پاسخ مدیر</Text>
          <Text style={[styles.comment, { color: colors.text }]}>{reply}</Text>
        </View>
      ) : null}
    </View>
  );
}

const styles = StyleSheet.create({
  section: { gap: 12 },
  heading: { fontFamily: fonts.bold, fontSize: 17, textAlign: 'right', writingDirection: 'rtl' },
  muted: { fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  review: { borderWidth: 1, borderRadius: 16, padding: 12, gap: 8 },
  reviewHead: { flexDirection: 'row-reverse', justifyContent: 'space-between', alignItems: 'center' },
  name: { fontFamily: fonts.bold, fontSize: 14, writingDirection: 'rtl' },
  reviewStars: { fontSize: 14, letterSpacing: 1 },
  comment: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
  link: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'right', textDecorationLine: 'underline' },
  reply: { borderRightWidth: 3, borderRadius: 10, padding: 10, gap: 4 },
  replyTitle: { fontFamily: fonts.bold, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  stars: { flexDirection: 'row-reverse', gap: 6 },
  star: { fontSize: 26 },
  input: {
    minHeight: 96,
    borderWidth: 1,
    borderRadius: 12,
    padding: 12,
    fontFamily: fonts.regular,
    fontSize: 14,
    textAlign: 'right',
    writingDirection: 'rtl',
    textAlignVertical: 'top',
  },
  fileButton: { flexDirection: 'row-reverse', alignItems: 'center', gap: 8, borderWidth: 1, borderStyle: 'dashed', borderRadius: 12, padding: 12 },
  fileText: { flex: 1, fontFamily: fonts.regular, fontSize: 13, textAlign: 'right', writingDirection: 'rtl' },
  send: { minHeight: 46, borderRadius: 14, alignItems: 'center', justifyContent: 'center' },
  sendText: { fontFamily: fonts.bold, fontSize: 15 },
  message: { fontFamily: fonts.regular, fontSize: 13, lineHeight: 22, textAlign: 'right', writingDirection: 'rtl' },
});
