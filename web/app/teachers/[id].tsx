import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function TeacherProfileScreenRoute() {
  return <PlaceholderScreen name="TeacherProfileScreen" />;
}
