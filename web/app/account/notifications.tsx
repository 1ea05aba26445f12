import { NotificationsScreen } from '@/screens/notifications/NotificationsScreen';

export { RouteErrorBoundary as ErrorBoundary } from '@/components/RouteErrorBoundary';

export default function NotificationsScreenRoute() {
  return <NotificationsScreen />;
}
