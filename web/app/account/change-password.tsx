import { PersianOnly } from '@/components/PersianOnly';
import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ChangePasswordScreenRoute() {
  return (
    <PersianOnly>
      <PlaceholderScreen name="ChangePasswordScreen" />
    </PersianOnly>
  );
}
