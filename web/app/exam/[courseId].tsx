import { useLocalSearchParams } from 'expo-router';

import { PersianOnly } from '@/components/PersianOnly';
import { parseRouteId } from '@/components/routeId';
import { ExamScreen } from '@/screens/exam/ExamScreen';

export default function ExamScreenRoute() {
  const { courseId } = useLocalSearchParams<{ courseId?: string }>();
  return (
    <PersianOnly>
      <ExamScreen courseId={parseRouteId(courseId)} />
    </PersianOnly>
  );
}
