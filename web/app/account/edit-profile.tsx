import { PersianOnly } from '@/components/PersianOnly';
import { EditProfileScreen } from '@/screens/account/EditProfileScreen';

export { RouteErrorBoundary as ErrorBoundary } from '@/components/RouteErrorBoundary';

export default function EditProfileScreenRoute() {
  return (
    <PersianOnly>
      <EditProfileScreen />
    </PersianOnly>
  );
}
