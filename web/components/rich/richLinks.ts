import { openExternalUrl } from '@/shell';

const OUTSIDE_SCHEMES = new Set(['http:', 'https:', 'mailto:', 'tel:']);
const XLINK = 'http://www.w3.org/1999/xlink';

function linkAddress(link: Element): string | null {
  return link.getAttribute('href') ?? link.getAttributeNS(XLINK, 'href');
}

// The address a link of server HTML may be opened at, or null. Only absolute
// addresses of the outside schemes qualify (root-relative ones were already made
// absolute on the API host); anything else is never followed.
export function outsideLinkTarget(address: string | null): string | null {
  if (!address) return null;
  let parsed: URL;
  try {
    parsed = new URL(address.trim());
  } catch {
    return null;
  }
  return OUTSIDE_SCHEMES.has(parsed.protocol) ? parsed.href : null;
}

// A press on a link inside rich content never moves the app's window: outside
// addresses open through the system's handler (a new tab in a browser), the rest do nothing.
export function openRichLink(event: MouseEvent, container: Element): void {
  const start = event.target instanceof Element ? event.target : null;
  const link = start?.closest('a, area');
  if (!link || !container.contains(link)) return;
  event.preventDefault();
  const target = outsideLinkTarget(linkAddress(link));
  if (target) openExternalUrl(target).catch(() => undefined);
}
