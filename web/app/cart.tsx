import { PersianOnly } from '@/components/PersianOnly';
import { CartScreen } from '@/screens/cart/CartScreen';

export default function CartRoute() {
  return (
    <PersianOnly>
      <CartScreen />
    </PersianOnly>
  );
}
