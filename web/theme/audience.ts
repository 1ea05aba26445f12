const IRAN_TIME_ZONE = 'Asia/Tehran';

// Only an explicit region subtag counts ("fa-IR" yes, "fa" no); a tag the
// runtime cannot parse is skipped rather than failing the whole check.
function explicitRegion(tag: string): string | undefined {
  try {
    return new Intl.Locale(tag).region;
  } catch {
    return undefined;
  }
}

export function isIranianEnvironment(languages: readonly string[], timeZone: string | undefined): boolean {
  if (languages.some((tag) => explicitRegion(tag) === 'IR')) return true;
  return timeZone === IRAN_TIME_ZONE;
}

export function preferredLanguages(): string[] {
  if (typeof navigator === 'undefined') return [];
  if (Array.isArray(navigator.languages) && navigator.languages.length > 0) return [...navigator.languages];
  return navigator.language ? [navigator.language] : [];
}

export function resolvedTimeZone(): string | undefined {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone;
  } catch {
    return undefined;
  }
}

// Evaluated afresh on every call: the audience is never cached.
export function isUserIranian(): boolean {
  return isIranianEnvironment(preferredLanguages(), resolvedTimeZone());
}
