import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function TeachersScreenRoute() {
  return <PlaceholderScreen name="TeachersScreen" />;
}
