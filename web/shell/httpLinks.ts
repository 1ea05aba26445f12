import { Linking } from 'react-native';

import { openExternalUrl } from '@/shell';

/**
 * The address when it is an absolute http or https address, else null. Addresses
 * from the backend (certificates, attachments, related links) are only ever opened
 * on the web; a javascript:, file: or custom-scheme address is ignored.
 */
export function httpUrlOrNull(value: unknown): string | null {
  if (typeof value !== 'string' || !value.trim()) return null;
  let parsed: URL;
  try {
    parsed = new URL(value.trim());
  } catch {
    return null;
  }
  return parsed.protocol === 'http:' || parsed.protocol === 'https:' ? parsed.href : null;
}

// Outside the host a new tab, inside it the system browser (through the bridge).
export function openHttpUrl(value: unknown): void {
  const url = httpUrlOrNull(value);
  if (!url) return;
  openExternalUrl(url).catch(() => undefined);
}

// A new browsing window: the host hands such a window's address to the system browser.
export function openHttpUrlInNewWindow(value: unknown): void {
  const url = httpUrlOrNull(value);
  if (!url) return;
  Linking.openURL(url).catch(() => undefined);
}
