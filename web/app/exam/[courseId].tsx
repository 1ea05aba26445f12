import { useLocalSearchParams } from 'expo-router';

import { parseRouteId } from '@/components/routeId';
import { ExamScreen } from '@/screens/exam/ExamScreen';

// The exam reads neither the signed-in state nor the cart, so it opens for every audience.
export default function ExamScreenRoute() {
  const { courseId } = useLocalSearchParams<{ courseId?: string }>();
  return <ExamScreen courseId={parseRouteId(courseId)} />;
}
