import type { VideoSource } from '@/services/courseRecords';

export type SessionResourceType = 'video' | 'hls' | 'audio' | 'pdf' | 'image' | 'archive' | 'other' | string;

export interface SessionResource {
  id: number;
  title: string;
  resource_type: SessionResourceType;
  order: number;
  accessible: boolean;
  is_available: boolean;
  is_viewed?: boolean;
  file_url?: string | null;
  download_url?: string | null;
  offline_download_url?: string | null;
  pdf_preview_url?: string | null;
  video_sources?: VideoSource[] | null;
  video_cover?: string | null;
  extension?: string | null;
  availability_note?: string | null;
}

export interface SessionDetail {
  id: number;
  title: string;
  description?: string | null;
  is_completed?: boolean;
  accessible?: boolean;
  asset_type?: SessionResourceType | null;
  file_url?: string | null;
  offline_download_url?: string | null;
  pdf_preview_url?: string | null;
  video_sources?: VideoSource[] | null;
  video_cover?: string | null;
  resources?: SessionResource[] | null;
}

export interface SessionViewResult {
  is_completed: boolean;
}
