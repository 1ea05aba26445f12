import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function CourseRequestScreenRoute() {
  return <PlaceholderScreen name="CourseRequestScreen" english />;
}
