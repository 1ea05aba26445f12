import { PersianOnly } from '@/components/PersianOnly';
import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function EditProfileScreenRoute() {
  return (
    <PersianOnly>
      <PlaceholderScreen name="EditProfileScreen" />
    </PersianOnly>
  );
}
