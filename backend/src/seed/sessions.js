import { INTRO_SOURCES } from './courses.js';
import { MEDIA_KIT_SESSION_ID, mediaKitResources } from './sessionMedia.js';

const VIDEO = '/media/videos/intro-360.mp4';
const VIDEO_HD = '/media/videos/intro-720.mp4';
const PDF = '/media/files/handout.pdf';

const video = (id, title, order = 1) => ({
  id,
  title,
  resource_type: 'video',
  order,
  file_url: VIDEO,
  download_url: VIDEO_HD,
  offline_download_url: VIDEO,
  pdf_preview_url: null,
  video_sources: INTRO_SOURCES,
  video_cover: '/media/covers/intro-poster.jpg',
  extension: 'mp4',
  availability_note: '',
});

// Resources by session id. Sessions without an entry carry one video; session 103 has
// none and stands on its own file; session 102 shows every kind of resource.
export const SESSION_RESOURCES = {
  101: [
    video(1011, 'ویدیوی جلسه'),
    {
      id: 1012,
      title: 'جزوه جلسه',
      resource_type: 'pdf',
      order: 2,
      file_url: PDF,
      download_url: PDF,
      offline_download_url: null,
      pdf_preview_url: PDF,
      video_cover: null,
      extension: 'pdf',
      availability_note: '',
    },
  ],
  102: [
    // Listed out of order on purpose: the client sorts by order, then id.
    {
      id: 1022,
      title: 'فایل صوتی مرور',
      resource_type: 'audio',
      order: 2,
      file_url: '/media/audio/lesson.mp3',
      download_url: '/media/audio/lesson.mp3',
      offline_download_url: null,
      pdf_preview_url: null,
      video_cover: null,
      extension: '.mp3',
      availability_note: '',
    },
    video(1021, 'ویدیوی جلسه'),
    {
      id: 1023,
      title: 'نقشه پایه‌ها',
      resource_type: 'image',
      order: 3,
      file_url: '/media/covers/cover-1.png',
      download_url: '/media/covers/cover-1.png',
      offline_download_url: null,
      pdf_preview_url: null,
      video_cover: null,
      extension: 'png',
      availability_note: '',
    },
    {
      id: 1024,
      title: 'فایل‌های تمرین',
      resource_type: 'archive',
      order: 4,
      file_url: '/media/files/wiring.zip',
      download_url: '/media/files/wiring.zip',
      offline_download_url: null,
      pdf_preview_url: null,
      video_cover: null,
      extension: 'zip',
      availability_note: '',
    },
    {
      id: 1025,
      title: 'ویدیوی تکمیلی',
      resource_type: 'video',
      order: 5,
      file_url: null,
      download_url: null,
      offline_download_url: null,
      pdf_preview_url: null,
      video_cover: null,
      extension: '',
      availability_note: 'این فایل هنوز بارگذاری نشده است.',
      missing: true,
    },
  ],
  103: [],
  [MEDIA_KIT_SESSION_ID]: mediaKitResources(),
};

export const STANDALONE = {
  103: { asset_type: 'video', file_url: VIDEO_HD, video_sources: INTRO_SOURCES, video_cover: '/media/covers/cover-4.jpg' },
};

export function resourcesOf(session) {
  if (session.id in SESSION_RESOURCES) return SESSION_RESOURCES[session.id];
  return [video(session.id * 10 + 1, `ویدیوی ${session.title}`)];
}
