// Pure rules of the home tab, kept apart from the components that draw it.
import type { EnrolledCourse } from '@/services/courseRecords';

export const BANNER_INTERVAL_MS = 5200;
export const GUEST_NAME = 'کاربر کوروان';

/** The banner the carousel shows after the next tick: the following one, from the last back to the first. */
export function nextBannerIndex(index: number, count: number): number {
  if (count <= 0) return 0;
  return (index + 1) % count;
}

/** The banner a swipe came to rest on: the nearest whole page, within the list. */
export function bannerIndexAtOffset(offset: number, width: number, count: number): number {
  if (!(width > 0) || count <= 0 || !Number.isFinite(offset)) return 0;
  return Math.min(Math.max(Math.round(offset / width), 0), count - 1);
}

/** The auto-advance runs only with two or more banners and a measured width. */
export function bannerAutoAdvances(count: number, width: number): boolean {
  return count >= 2 && width > 0;
}

export type BannerTarget = { kind: 'route'; path: string } | { kind: 'external'; url: string } | null;

/**
 * Where a banner's link leads: an in-app path is pushed as a route, a web address opens
 * outside the app, and anything else (another scheme, "//host" paths) is ignored.
 */
export function bannerLinkTarget(link: unknown): BannerTarget {
  if (typeof link !== 'string') return null;
  const trimmed = link.trim();
  if (trimmed.startsWith('/') && !trimmed.startsWith('//') && !trimmed.startsWith('/\\')) {
    return { kind: 'route', path: trimmed };
  }
  if (/^https?:\/\/[^/]/i.test(trimmed)) return { kind: 'external', url: trimmed };
  return null;
}

/** A library course's progress in whole percent, 0 … 100 (0 when absent or not a number). */
export function libraryProgress(course: Pick<EnrolledCourse, 'progress'> | null | undefined): number {
  const raw = Number((course?.progress as { percentage?: unknown } | null | undefined)?.percentage ?? 0);
  if (!Number.isFinite(raw)) return 0;
  return Math.min(Math.max(Math.round(raw), 0), 100);
}

export function shownName(user: { name?: unknown } | null | undefined): string {
  const name = typeof user?.name === 'string' ? user.name.trim() : '';
  return name || GUEST_NAME;
}

export function nameInitial(name: string): string {
  return Array.from(name)[0] ?? '';
}
