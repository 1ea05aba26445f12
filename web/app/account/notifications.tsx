import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function NotificationsScreenRoute() {
  return <PlaceholderScreen name="NotificationsScreen" />;
}
