import { useSegments } from 'expo-router';
import { useEffect } from 'react';

import { isUserIranian } from '@/theme/audience';

export type DocumentLanguage = 'fa' | 'en';

// The English section's pages: their group and the stack pages it pushes.
export function isEnglishRoute(name: string): boolean {
  return name === '(foreign)' || name.startsWith('foreign-');
}

// The language a screen reader should speak the current screen in. The entry route and the
// not-found page belong to whichever audience is looking; every other page to its section.
export function documentLanguage(firstSegment: string | undefined, iranian: boolean): DocumentLanguage {
  if (firstSegment !== undefined && isEnglishRoute(firstSegment)) return 'en';
  if (firstSegment === undefined || firstSegment === '' || firstSegment === 'index' || firstSegment.startsWith('+')) {
    return iranian ? 'fa' : 'en';
  }
  return 'fa';
}

// Keeps the page's `lang` in step with the shown screen. Only the attribute changes: the
// pre-rendered files keep their "en" and no direction is set on the document, because a
// right-to-left document would mirror the rows that the screens already lay out from the right.
// Persian text is still read right to left: each text block carries dir="auto" from React
// Native for Web and its Persian letters resolve it to rtl.
export function useDocumentLanguage(): void {
  const segments = useSegments() as string[];
  const first = segments[0];
  useEffect(() => {
    if (typeof document === 'undefined') return;
    const language = documentLanguage(first, isUserIranian());
    if (document.documentElement.lang !== language) document.documentElement.lang = language;
  }, [first]);
}
