export const REVIEW_FILE_MAX_BYTES = 5 * 1024 * 1024;
export const REVIEW_FILE_TOO_LARGE = 'حجم فایل نمیتواند بیشتر از ۵ مگابایت باشد.';

/** Stars drawn for a rating: whole points, at least 0, at most 5; no number gives none. */
export function starCount(rating: unknown): number {
  const value = typeof rating === 'number' ? rating : typeof rating === 'string' && rating.trim() ? Number(rating) : NaN;
  if (!Number.isFinite(value)) return 0;
  return Math.min(5, Math.max(0, Math.floor(value)));
}

/** A picked file is refused only when its size is known and above the limit. */
export function isReviewFileTooLarge(size: unknown): boolean {
  return typeof size === 'number' && Number.isFinite(size) && size > REVIEW_FILE_MAX_BYTES;
}

export const REGISTRATION_EXISTS_TEXT = 'درخواست ثبتنام شما قبلاً ثبت شده و در حال پیگیری است.';
export const REGISTRATION_SENT_TEXT = 'درخواست ثبتنام شما با موفقیت ارسال شد. تیم ما با شما تماس میگیرد.';
export const REGISTRATION_FAILED_TEXT = 'ارسال درخواست انجام نشد. لطفاً دوباره تلاش کنید.';

export function registrationReplyText(reply: unknown): string {
  const created = reply && typeof reply === 'object' ? (reply as { created?: unknown }).created : undefined;
  return created === false ? REGISTRATION_EXISTS_TEXT : REGISTRATION_SENT_TEXT;
}

/** The server's own `detail` when it is a non-empty text, word for word; else the fallback. */
export function registrationErrorText(error: unknown): string {
  const body =
    error && typeof error === 'object' ? (error as { response?: { data?: unknown } }).response?.data : undefined;
  if (body && typeof body === 'object' && Object.prototype.hasOwnProperty.call(body, 'detail')) {
    const detail = (body as { detail?: unknown }).detail;
    if (typeof detail === 'string' && detail.trim()) return detail;
  }
  return REGISTRATION_FAILED_TEXT;
}
