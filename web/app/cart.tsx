import { PersianOnly } from '@/components/PersianOnly';
import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function CartScreenRoute() {
  return (
    <PersianOnly>
      <PlaceholderScreen name="CartScreen" />
    </PersianOnly>
  );
}
