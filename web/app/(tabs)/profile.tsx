import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ProfileScreenRoute() {
  return <PlaceholderScreen name="ProfileScreen" />;
}
