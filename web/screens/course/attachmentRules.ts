import type { Ionicons } from '@/components/icons';

import type { CourseAttachment } from '@/services/courseRecords';

type IconName = keyof typeof Ionicons.glyphMap;

export const ATTACHMENT_LOCKED_TEXT = 'دسترسی پس از خرید دوره';
export const ATTACHMENT_FAILED_TEXT = 'دریافت فایل انجام نشد. دوباره تلاش کنید.';
export const ATTACHMENT_ACCESS_UNAVAILABLE = 'ATTACHMENT_ACCESS_UNAVAILABLE';

const TYPE_ICONS: Record<string, IconName> = {
  image: 'image-outline',
  video: 'videocam-outline',
  audio: 'musical-notes-outline',
  pdf: 'document-text-outline',
  zip: 'archive-outline',
};

const TYPE_LABELS: Record<string, string> = {
  image: 'تصویر',
  video: 'ویدئو',
  audio: 'صوتی',
  pdf: 'PDF',
  zip: 'ZIP',
  rar: 'RAR',
  '7z': '7Z',
};

const TYPE_EXTENSIONS: Record<string, string> = {
  image: 'jpg',
  video: 'mp4',
  audio: 'mp3',
  pdf: 'pdf',
  zip: 'zip',
  rar: 'rar',
  '7z': '7z',
};

// Own-property lookups: a file type such as "__proto__" or "constructor" is just unknown.
function lookup<T>(table: Record<string, T>, key: unknown): T | undefined {
  return typeof key === 'string' && Object.prototype.hasOwnProperty.call(table, key) ? table[key] : undefined;
}

export function isAttachmentLocked(file: Pick<CourseAttachment, 'accessible'>): boolean {
  return file.accessible === false;
}

export function attachmentIcon(file: CourseAttachment, fetching: boolean): IconName {
  if (isAttachmentLocked(file)) return 'lock-closed-outline';
  if (fetching) return 'hourglass-outline';
  return lookup(TYPE_ICONS, file.file_type) ?? 'document-outline';
}

export function attachmentTypeLine(file: CourseAttachment): string {
  if (isAttachmentLocked(file)) return ATTACHMENT_LOCKED_TEXT;
  return `${lookup(TYPE_LABELS, file.file_type) ?? 'فایل'} · دانلود`;
}

const UNSAFE_NAME_CHARS = /[\\/:*?"<>|]+/g;
const HAS_EXTENSION = /\.[A-Za-z0-9]{2,5}$/;

/** The name a downloaded course file is saved under. */
export function attachmentFileName(title: unknown, fileType: unknown): string {
  const base = typeof title === 'string' && title.trim() ? title : 'course-file';
  const name = base.replace(UNSAFE_NAME_CHARS, '-').trim();
  const extension = lookup(TYPE_EXTENSIONS, fileType);
  if (HAS_EXTENSION.test(name) || !extension) return name;
  return `${name}.${extension}`;
}
