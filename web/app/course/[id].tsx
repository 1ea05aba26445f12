import { useLocalSearchParams } from 'expo-router';

import { PersianOnly } from '@/components/PersianOnly';
import { CourseDetailsScreen } from '@/screens/course/CourseDetailsScreen';

type Param = string | string[] | undefined;
const first = (value: Param) => (Array.isArray(value) ? value[0] : value);

export default function CourseRoute() {
  const params = useLocalSearchParams<{ id?: string; type?: string; payment_status?: string }>();
  return (
    <PersianOnly>
      <CourseDetailsScreen
        id={first(params.id) || undefined}
        type={first(params.type)}
        paymentStatus={first(params.payment_status)}
      />
    </PersianOnly>
  );
}
