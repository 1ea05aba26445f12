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

// How far from a page's edge a list still counts as resting on that page (rounding of the
// scroll position).
const PAGE_REST_TOLERANCE_PX = 2;

/**
 * The banner a list at rest shows, or null while it stands between two pages: a slide the
 * carousel started itself, paused by a long frame on a busy machine, has not come to rest.
 */
export function bannerAtRest(offset: number, width: number, count: number): number | null {
  const index = bannerIndexAtOffset(offset, width, count);
  if (!(width > 0) || !Number.isFinite(offset)) return index;
  return Math.abs(offset - Math.round(offset / width) * width) <= PAGE_REST_TOLERANCE_PX ? index : null;
}

/**
 * The auto-advance runs only with two or more banners and a measured width, and holds while
 * the user is inside the carousel (pointer over it or focus in it).
 */
export function bannerAutoAdvances(count: number, width: number, userInside = false): boolean {
  return count >= 2 && width > 0 && !userInside;
}

export type BannerTarget = { kind: 'route'; path: string } | { kind: 'external'; url: string } | null;

// The schemes the link opener takes; every other scheme (javascript:, data:, file:, custom
// ones) is refused here, before it reaches the router or the opener.
const OPENER_SCHEMES = new Set(['http', 'https', 'mailto', 'tel']);
const SCHEME = /^([A-Za-z][A-Za-z0-9+.-]*):/;
// Browsers drop tabs and line breaks inside an address and read a backslash as a slash, so
// such a link could turn into another scheme or another host once opened.
const ADDRESS_TRICKS = /[\u0000-\u001F\u007F\\]/;

/**
 * Where a banner's link leads: a route of the app is pushed (a relative one from the root,
 * so "course/1" is "/course/1"), and an address with a scheme the link opener takes (http,
 * https, mailto, tel) goes to the opener. Anything else leads nowhere.
 */
export function bannerLinkTarget(link: unknown): BannerTarget {
  if (typeof link !== 'string') return null;
  const trimmed = link.trim();
  if (!trimmed || ADDRESS_TRICKS.test(trimmed)) return null;
  const scheme = SCHEME.exec(trimmed)?.[1].toLowerCase();
  if (scheme !== undefined) {
    if (!OPENER_SCHEMES.has(scheme)) return null;
    // A web address needs a host; "https:/x" or "https:///x" would be read against the page.
    if ((scheme === 'http' || scheme === 'https') && !/^https?:\/\/[^/]/i.test(trimmed)) return null;
    return { kind: 'external', url: trimmed };
  }
  // "//host" is an address on another host, not a route.
  if (trimmed.startsWith('//')) return null;
  return { kind: 'route', path: trimmed.startsWith('/') ? trimmed : `/${trimmed}` };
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
