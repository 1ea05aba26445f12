import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ForeignCoursesScreenRoute() {
  return <PlaceholderScreen name="ForeignCoursesScreen" english />;
}
