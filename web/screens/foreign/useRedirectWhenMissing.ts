import { useRouter, type Href } from 'expo-router';
import { useEffect } from 'react';

export const FOREIGN_COURSE_LIST = '/(foreign)/courses' as Href;

// An address that names nothing goes to the course list. The move runs in an effect: a
// navigation during render would be lost or repeated.
export function useRedirectWhenMissing(missing: boolean) {
  const router = useRouter();
  useEffect(() => {
    if (missing) router.replace(FOREIGN_COURSE_LIST);
  }, [missing, router]);
}
