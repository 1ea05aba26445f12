import { PersianOnly } from '@/components/PersianOnly';
import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function CheckoutScreenRoute() {
  return (
    <PersianOnly>
      <PlaceholderScreen name="CheckoutScreen" />
    </PersianOnly>
  );
}
