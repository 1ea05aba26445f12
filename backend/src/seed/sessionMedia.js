import { INTRO_SOURCES } from './courses.js';
import { mirrorOrigin } from '../lib/mirror.js';

// Session 605 (course 6, where the first sample user is enrolled) carries every kind
// of resource, for the session player and its offline copies.
export const MEDIA_KIT_SESSION_ID = 605;

// A real HLS stream (MPEG-TS segments, H.264 and AAC); its offline copy is an MP4.
const HLS_PLAYLIST = '/media/hls/intro/index.m3u8';

const base = {
  pdf_preview_url: null,
  video_sources: [],
  video_cover: null,
  offline_download_url: null,
  availability_note: '',
};

export function mediaKitResources() {
  const mirror = mirrorOrigin();
  return [
    {
      ...base,
      id: 6051,
      title: 'ویدیوی کارگاه',
      resource_type: 'video',
      order: 1,
      file_url: '/media/videos/intro-360.mp4',
      download_url: '/media/videos/intro-720.mp4',
      offline_download_url: '/media/session-files/intro-360.mp4',
      video_sources: INTRO_SOURCES,
      video_cover: '/media/covers/intro-poster.jpg',
      extension: 'mp4',
    },
    {
      ...base,
      id: 6052,
      title: 'جزوه کارگاه',
      resource_type: 'pdf',
      order: 2,
      file_url: '/media/session-files/notes.pdf',
      download_url: '/media/session-files/notes.pdf',
      pdf_preview_url: '/media/session-files/notes.pdf',
      extension: 'pdf',
    },
    {
      ...base,
      id: 6053,
      title: 'فایل صوتی کارگاه',
      resource_type: 'audio',
      order: 3,
      file_url: '/media/audio/lesson.mp3',
      download_url: '/media/session-files/lesson.mp3',
      extension: 'mp3',
    },
    {
      ...base,
      id: 6054,
      title: 'نقشه سیم‌کشی',
      resource_type: 'image',
      order: 4,
      file_url: '/media/covers/cover-1.png',
      download_url: '/media/covers/cover-1.png',
      extension: 'png',
    },
    {
      ...base,
      id: 6055,
      title: 'فایلهای تمرین/نسخه ۲',
      resource_type: 'archive',
      order: 5,
      file_url: '/media/session-files/wiring.zip',
      download_url: '/media/session-files/wiring.zip',
      extension: '',
    },
    {
      ...base,
      id: 6056,
      title: 'پخش زنده ضبط‌شده',
      resource_type: 'hls',
      order: 6,
      file_url: HLS_PLAYLIST,
      download_url: null,
      offline_download_url: `${mirror}/media/session-files/intro-720.mp4`,
      extension: '',
    },
    {
      ...base,
      id: 6057,
      title: 'پخش زنده بدون نسخه دانلودی',
      resource_type: 'hls',
      order: 7,
      file_url: HLS_PLAYLIST,
      download_url: null,
      extension: '',
    },
    {
      ...base,
      id: 6058,
      title: 'کتاب راهنمای کامل',
      resource_type: 'pdf',
      order: 8,
      file_url: '/media/session-files/manual-300.pdf',
      download_url: '/media/session-files/manual-300.pdf',
      pdf_preview_url: '/media/session-files/manual-300.pdf',
      extension: 'pdf',
    },
    {
      ...base,
      id: 6059,
      title: 'فایل صوتی AAC',
      resource_type: 'audio',
      order: 9,
      file_url: '/media/audio/lesson.m4a',
      download_url: '/media/session-files/lesson.m4a',
      extension: 'm4a',
    },
  ];
}
