import { NotificationsScreen } from '@/screens/notifications/NotificationsScreen';

export default function NotificationsScreenRoute() {
  return <NotificationsScreen />;
}
