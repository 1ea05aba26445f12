import { PersianOnly } from '@/components/PersianOnly';
import { SignedInOnly } from '@/components/SignedInOnly';
import { ShopOrdersScreen } from '@/screens/account/ShopOrdersScreen';

export default function ShopOrdersRoute() {
  return (
    <PersianOnly>
      <SignedInOnly>
        <ShopOrdersScreen />
      </SignedInOnly>
    </PersianOnly>
  );
}
