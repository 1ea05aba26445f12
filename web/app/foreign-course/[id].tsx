import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ForeignCourseScreenRoute() {
  return <PlaceholderScreen name="ForeignCourseScreen" english />;
}
