import { PersianOnly } from '@/components/PersianOnly';
import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function SessionScreenRoute() {
  return (
    <PersianOnly>
      <PlaceholderScreen name="SessionScreen" />
    </PersianOnly>
  );
}
