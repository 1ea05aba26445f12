// Pure rules of the teachers screens.

export const TEACHER_SEARCH_WAIT_MS = 320;
export const DEFAULT_BIO =
  'آموزش تخصصی و کاربردی با تمرکز بر تجربه عملی، روشهای استاندارد عیبیابی و مهارتهای مورد نیاز بازار کار خودرو.';

/** Typed text waits before it is asked for (blanks count as text); an emptied field loads at once. */
export function listWaitMs(typed: string): number {
  return typed.length > 0 ? TEACHER_SEARCH_WAIT_MS : 0;
}

/** Whether the list is filtered, judged from the field's current text, not the last reply. */
export function teacherFilterActive(typed: string, category: string | null): boolean {
  return typed.trim().length > 0 || (category !== null && category !== '');
}

export function teacherPictureHeight({ desktop = false, featured = false, compact = false }): number {
  if (featured) return desktop ? 340 : 300;
  if (desktop) return 235;
  return compact ? 145 : 210;
}

/** A count in Persian digits; anything that is not a number counts as 0. */
export function countText(value: unknown): string {
  return (typeof value === 'number' && Number.isFinite(value) ? value : 0).toLocaleString('fa-IR');
}

/** A profile figure: a number in Persian digits, any other value as it comes. */
export function figureText(value: unknown): string {
  if (typeof value === 'number' && Number.isFinite(value)) return value.toLocaleString('fa-IR');
  if (value === null || value === undefined) return '';
  return String(value);
}

export function experienceText(value: unknown): string {
  if (value === null || value === undefined || value === '' || value === 0) return '—';
  return figureText(value);
}

export function bioText(profile: { bio?: string; short_bio?: string }): string {
  return profile.bio || profile.short_bio || DEFAULT_BIO;
}

export function nameInitial(name: string): string {
  return Array.from(name.trim())[0] ?? '';
}
