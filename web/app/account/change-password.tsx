import { PersianOnly } from '@/components/PersianOnly';
import { ChangePasswordScreen } from '@/screens/account/ChangePasswordScreen';

export { RouteErrorBoundary as ErrorBoundary } from '@/components/RouteErrorBoundary';

export default function ChangePasswordScreenRoute() {
  return (
    <PersianOnly>
      <ChangePasswordScreen />
    </PersianOnly>
  );
}
