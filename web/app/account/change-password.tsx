import { PersianOnly } from '@/components/PersianOnly';
import { ChangePasswordScreen } from '@/screens/account/ChangePasswordScreen';

export default function ChangePasswordScreenRoute() {
  return (
    <PersianOnly>
      <ChangePasswordScreen />
    </PersianOnly>
  );
}
