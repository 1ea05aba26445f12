import { useLocalSearchParams } from 'expo-router';

import { ErrorView } from '@/components/ErrorView';
import { PersianOnly } from '@/components/PersianOnly';
import { parseRouteId } from '@/components/routeId';
import { CourseDetailsScreen } from '@/screens/course/CourseDetailsScreen';

type Param = string | string[] | undefined;
const first = (value: Param) => (Array.isArray(value) ? value[0] : value);

export default function CourseRoute() {
  const params = useLocalSearchParams<{ id?: string; type?: string; payment_status?: string }>();
  const id = first(params.id) || undefined;
  // Course ids are whole numbers; anything else never reaches the backend.
  const valid = id === undefined || parseRouteId(id) !== null;
  return (
    <PersianOnly>
      {valid ? (
        <CourseDetailsScreen id={id} type={first(params.type)} paymentStatus={first(params.payment_status)} />
      ) : (
        <ErrorView message="شناسه دوره نامعتبر است." />
      )}
    </PersianOnly>
  );
}
