import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function MyCoursesScreenRoute() {
  return <PlaceholderScreen name="MyCoursesScreen" />;
}
