import { PersianOnly } from '@/components/PersianOnly';
import { EditProfileScreen } from '@/screens/account/EditProfileScreen';

export default function EditProfileScreenRoute() {
  return (
    <PersianOnly>
      <EditProfileScreen />
    </PersianOnly>
  );
}
