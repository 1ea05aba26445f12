import type { SessionDetail, SessionResource } from '@/services/sessionRecords';

// Pure rules of the session player: ordering, kinds, keys, addresses and names.

export type ResourceKind = 'video' | 'audio' | 'pdf' | 'image' | 'archive' | 'other';

export const KIND_LABELS: Record<ResourceKind, { label: string; icon: string }> = {
  video: { label: 'ویدیوی آموزشی', icon: 'play-circle-outline' },
  audio: { label: 'فایل صوتی', icon: 'headset-outline' },
  pdf: { label: 'فایل PDF', icon: 'document-text-outline' },
  image: { label: 'تصویر', icon: 'image-outline' },
  archive: { label: 'فایل فشرده', icon: 'archive-outline' },
  other: { label: 'محتوای آموزشی', icon: 'albums-outline' },
};

const OFFLINE_TYPES = new Set(['video', 'hls', 'audio', 'pdf', 'image']);

/** "hls" plays and reads as a video; unknown kinds count as "other". */
export function sessionResourceKind(type: unknown): ResourceKind {
  if (type === 'hls' || type === 'video') return 'video';
  if (type === 'audio' || type === 'pdf' || type === 'image' || type === 'archive') return type;
  return 'other';
}

function text(value: unknown): string {
  return typeof value === 'string' ? value : '';
}

function finiteOr(value: unknown, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : fallback;
}

function isResource(value: unknown): value is SessionResource {
  return !!value && typeof value === 'object' && typeof (value as SessionResource).id === 'number';
}

/**
 * The session's resources by order, then id; a session without a list stands as one
 * resource of its own file, with the negative session id.
 */
export function orderedSessionResources(session: SessionDetail): SessionResource[] {
  const list = Array.isArray(session.resources) ? session.resources.filter(isResource) : [];
  if (list.length > 0) {
    return [...list].sort((a, b) => finiteOr(a.order, 0) - finiteOr(b.order, 0) || a.id - b.id);
  }
  const sources = Array.isArray(session.video_sources) ? session.video_sources : [];
  return [
    {
      id: -session.id,
      title: text(session.title),
      resource_type: text(session.asset_type),
      order: 0,
      accessible: session.accessible === true,
      is_available: !!text(session.file_url) || sources.length > 0,
      file_url: session.file_url ?? null,
      offline_download_url: session.offline_download_url ?? null,
      pdf_preview_url: session.pdf_preview_url ?? null,
      video_sources: session.video_sources ?? null,
      video_cover: session.video_cover ?? null,
    },
  ];
}

export function hasResourceList(session: SessionDetail): boolean {
  return Array.isArray(session.resources) && session.resources.some(isResource);
}

const RLI = '\u2067';
const RLM = '\u200f';
const PDI = '\u2069';

export function wrapRtlTitle(title: unknown): string {
  const value = text(title);
  return value ? `${RLI}${RLM}${value}${PDI}` : '';
}

/** The image viewer's name: the title it shows, or what it is when it shows none. */
export function imageViewerName(title: unknown): string {
  return text(title).trim() || 'نمایش تصویر';
}

/** Route ids are whole numbers written with digits only; anything else is no id. */
export function parseRouteId(value: unknown): number | null {
  const raw = Array.isArray(value) ? value[0] : value;
  if (typeof raw !== 'string' || !/^\d+$/.test(raw)) return null;
  const id = Number(raw);
  return Number.isSafeInteger(id) ? id : null;
}

export function fileKeyOf(userId: number, courseId: number, sessionId: number, resourceId: number): string {
  return `${userId}:${courseId}:${sessionId}:${resourceId}`;
}

export function viewKeyOf(courseId: number, sessionId: number, resourceId: number): string {
  return `${courseId}:${sessionId}:${resourceId}`;
}

export function offersOfflineBlock(resource: SessionResource): boolean {
  return resource.accessible === true && resource.is_available === true && OFFLINE_TYPES.has(text(resource.resource_type));
}

const present = (value: unknown) => value !== null && value !== undefined;

/**
 * The unresolved address of the copy to keep offline: the first present field; an
 * empty text is present and gives none.
 */
export function offlineDownloadPath(resource: SessionResource, withResourceList: boolean): string {
  const type = text(resource.resource_type);
  let chain: unknown[];
  if (type === 'video' || type === 'hls') {
    if (withResourceList) {
      chain = type === 'video'
        ? [resource.offline_download_url, resource.download_url, resource.file_url]
        : [resource.offline_download_url];
    } else {
      chain = [resource.offline_download_url, resource.file_url];
    }
  } else {
    chain = [resource.download_url, resource.file_url];
  }
  const first = chain.find(present);
  return text(first).trim();
}

export function isOnApiOrigin(address: string, apiUrl: string): boolean {
  const match = /^(https?:\/\/[^/]+)/i.exec(apiUrl);
  if (!match) return false;
  return address.toLowerCase().startsWith(`${match[1].toLowerCase()}/`);
}

export function completionCounts(resources: SessionResource[]): { viewed: number; available: number } {
  return {
    viewed: resources.filter((r) => r.is_viewed === true).length,
    available: resources.filter((r) => r.is_available === true).length,
  };
}

/** The record after a view reply: completion and the resource marked viewed. */
export function withViewRecorded(session: SessionDetail, resourceId: number, completed: boolean): SessionDetail {
  return {
    ...session,
    is_completed: completed,
    resources: Array.isArray(session.resources)
      ? session.resources.map((r) => (isResource(r) && r.id === resourceId ? { ...r, is_viewed: true } : r))
      : session.resources,
  };
}

// ---- download names ---------------------------------------------------------------

const UNSAFE_NAME_RUNS = /[\\/:*?"<>|]+/g;
const HAS_ENDING = /\.[A-Za-z0-9]{2,8}$/;
// What no file name can hold: a path separator or a control character. Anything else
// ("tar.gz", "7z-part", Persian letters) is the backend's to choose; the host still makes
// the whole name safe when it saves it.
const NOT_IN_A_NAME = /[\\/\u0000-\u001f\u007f-\u009f]/;
const DOTS_ALONE = /^\.+$/;

/** The backend's extension without a leading "." and trimmed, unless a file name cannot hold it. */
export function archiveExtension(extension: unknown, kind: ResourceKind): string {
  const cleaned = text(extension).trim().replace(/^\./, '').trim();
  if (cleaned && !NOT_IN_A_NAME.test(cleaned) && !DOTS_ALONE.test(cleaned)) return cleaned;
  return kind === 'archive' ? 'zip' : '';
}

export function sessionFileName(resource: SessionResource, sessionTitle: unknown, kind: ResourceKind): string {
  const title = text(resource.title) || text(sessionTitle) || 'session-file';
  const base = title.replace(UNSAFE_NAME_RUNS, '-').trim() || 'session-file';
  const extension = archiveExtension(resource.extension, kind);
  if (!extension || HAS_ENDING.test(base)) return base;
  return `${base}.${extension}`;
}
