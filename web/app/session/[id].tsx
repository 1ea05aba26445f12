import { useLocalSearchParams } from 'expo-router';

import { PersianOnly } from '@/components/PersianOnly';
import { SessionScreen } from '@/screens/learning/SessionScreen';
import { parseRouteId } from '@/screens/learning/sessionRules';

export default function SessionScreenRoute() {
  const { id, courseId } = useLocalSearchParams<{ id?: string | string[]; courseId?: string | string[] }>();
  const given = (value: unknown) => value !== undefined && value !== '' && !(Array.isArray(value) && value.length === 0);
  return (
    <PersianOnly>
      <SessionScreen
        sessionId={parseRouteId(id)}
        courseId={parseRouteId(courseId)}
        hasSessionParam={given(id)}
      />
    </PersianOnly>
  );
}
