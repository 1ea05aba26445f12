import { ProfileScreen } from '@/screens/account/ProfileScreen';

export { RouteErrorBoundary as ErrorBoundary } from '@/components/RouteErrorBoundary';

export default function ProfileScreenRoute() {
  return <ProfileScreen />;
}
